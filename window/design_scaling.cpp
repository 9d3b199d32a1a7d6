#include "design_scaling.h"

#include <QComboBox>
#include <QMainWindow>
#include <QStyledItemDelegate>
#include <QtMath>

namespace {

// Gives every entry of a drop-down list the same height.
class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height)
    {
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

void ScaleFont(QWidget& widget)
{
    const QVariant px = widget.property("designFontPx");
    if (px.isValid()) {
        QFont font = widget.font();
        font.setPixelSize(FromDesign(px.toInt()));
        widget.setFont(font);
    }
}

void ScaleItemHeight(QComboBox& list)
{
    const QVariant height = list.property("designItemHeight");
    if (height.isValid()) {
        list.setItemDelegate(new FixedHeightDelegate(FromDesign(height.toInt()), &list));
    }
}

}  // namespace

int FromDesign(int designPixels)
{
    return qRound(designPixels * kDesignToLogical);
}

void ApplyDesignScaling(QMainWindow& window)
{
    QWidget& central = *window.centralWidget();
    ScaleFont(central);
    for (QWidget* control : central.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect design = control->geometry();
        control->setGeometry(FromDesign(design.x()), FromDesign(design.y()),
                             FromDesign(design.width()), FromDesign(design.height()));
        ScaleFont(*control);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            ScaleItemHeight(*list);
        }
    }

    const QPoint position = central.property("designPosition").toPoint();
    const QSize client = central.property("designClientSize").toSize();
    window.move(FromDesign(position.x()), FromDesign(position.y()));
    // The client area has the design's size, and the window's layout adds
    // the menu bar's real height to it, whatever the platform's fonts make of
    // that height once the window is shown.
    central.setFixedSize(FromDesign(client.width()), FromDesign(client.height()));
    window.adjustSize();
}
