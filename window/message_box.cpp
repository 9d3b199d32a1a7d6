/*
 * Shows a modal message box and returns the user's choice as a MessageAnswer. Show builds a new
 * QMessageBox on each call, but takes its pixmap and button icons from members that are filled at
 * first use. Small translators map the program's own enums to Qt's and back.
 */
#include "message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStyle>

#include "qt_text.h"

namespace {

QMessageBox::Icon IconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButton ButtonFor(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::None:
        break;
    }
    return QMessageBox::NoButton;
}

// Takes an int because exec() returns one. A result other than OK, Yes or No counts as Cancel.
MessageAnswer AnswerFor(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

}  // namespace

QPixmap MessageBoxes::KindPixmap(const QWidget& box, MessageKind kind)
{
    QStyle* style = box.style();
    QStyle::StandardPixmap standard = QStyle::SP_MessageBoxInformation;
    switch (IconFor(kind)) {
    case QMessageBox::Critical:
        standard = QStyle::SP_MessageBoxCritical;
        break;
    case QMessageBox::Question:
        standard = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        break;
    }
    // The style's size is in logical pixels and the ratio is applied on top: 32 at a ratio of 2
    // asks for 64 device pixels.
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    return style->standardIcon(standard, nullptr, &box)
        .pixmap(QSize(size, size), box.devicePixelRatioF());
}

const QPixmap& MessageBoxes::PixmapFor(const QWidget& box, MessageKind kind)
{
    // The enum's value is the index, so the kinds must stay within 0 to 2; beyond that, at()
    // throws.
    QPixmap& pixmap = kindPixmaps_.at(static_cast<std::size_t>(kind));
    // Made again only when the screen's pixel density changed.
    if (pixmap.isNull() || pixmap.devicePixelRatio() != box.devicePixelRatioF()) {
        pixmap = KindPixmap(box, kind);
    }
    return pixmap;
}

const QIcon& MessageBoxes::ButtonIcon(const QWidget& box, QMessageBox::StandardButton button)
{
    // A button that is neither Yes nor No shares the OK icon.
    QIcon& icon = button == QMessageBox::Yes  ? yesIcon_
                  : button == QMessageBox::No ? noIcon_
                                              : okIcon_;
    // Unlike the pixmaps, this is not made again for a new pixel density: a QIcon picks its pixmap
    // when it is drawn.
    if (icon.isNull()) {
        const QStyle::StandardPixmap standard =
            button == QMessageBox::Yes  ? QStyle::SP_DialogYesButton
            : button == QMessageBox::No ? QStyle::SP_DialogNoButton
                                        : QStyle::SP_DialogOkButton;
        icon = box.style()->standardIcon(standard, nullptr, &box);
    }
    return icon;
}

MessageAnswer MessageBoxes::Show(std::string_view caption, std::string_view text, MessageKind kind,
                                 MessageButtons buttons, MessageAnswer defaultButton)
{
    const bool yesNo = buttons == MessageButtons::YesNo;
    QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_);
    // Left to detect the format, Qt could take a text with tags in it for rich text.
    box.setTextFormat(Qt::PlainText);
    // The box was built with NoIcon, so it makes no icon of its own before this one is set.
    box.setIconPixmap(PixmapFor(box, kind));
    for (QAbstractButton* button : box.buttons()) {
        if (!button->icon().isNull()) {  // only where the style gives buttons icons
            button->setIcon(ButtonIcon(box, box.standardButton(button)));
        }
    }
    box.setEscapeButton(yesNo ? QMessageBox::No : QMessageBox::Ok);
    // For None, QMessageBox picks the default button itself.
    if (defaultButton != MessageAnswer::None) {
        box.setDefaultButton(ButtonFor(defaultButton));
    }
    // exec() runs a nested event loop, so other events of the program are still handled before it
    // returns.
    return AnswerFor(box.exec());
}
