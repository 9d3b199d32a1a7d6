// Prints where the calculator window's controls and menu items are, so that
// scripts and benchmarks click and crop by the window's own layout rather
// than by numbers copied from it.
//
//   window_geometry [SCALE]
//
// The window is made as the program makes it, on the offscreen platform
// unless QT_QPA_PLATFORM names another, at QT_SCALE_FACTOR SCALE if given.
// One line each, "NAME X Y WIDTH HEIGHT FONT_PX", in device pixels from the
// top-left corner of the window without its frame (the font's pixel height
// in logical pixels): "window", "client" (below the menu bar), "menubar",
// every control by its name, each menu title by the menu's name and each
// menu item by its action's name, as the item stands with its menu open.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <cmath>

#include "startup.h"
#include "tf_calculator.h"

namespace {

class Printer {
public:
    Printer(const QWidget& window, double ratio) : window_(window), ratio_(ratio) {}

    // A rectangle of widget's, in the window's device pixels; through global
    // coordinates, as an open menu is a window of its own.
    void Print(const QString& name, const QWidget& widget, const QRect& rect)
    {
        const QRect logical(window_.mapFromGlobal(widget.mapToGlobal(rect.topLeft())), rect.size());
        out_ << name << ' ' << Scaled(logical.x()) << ' ' << Scaled(logical.y()) << ' '
             << Scaled(logical.width()) << ' ' << Scaled(logical.height()) << ' '
             << QFontInfo(widget.font()).pixelSize() << '\n';
    }

private:
    [[nodiscard]] long Scaled(int logical) const { return std::lround(logical * ratio_); }

    const QWidget& window_;
    double ratio_;
    QTextStream out_{stdout};
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1) {
        qputenv("QT_SCALE_FACTOR", argv[1]);
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareApplication();
    const QApplication application(argc, argv);
    ConfigureApplication();

    TfCalculator calculator;
    calculator.show();
    QApplication::processEvents();

    Printer printer(calculator, calculator.devicePixelRatioF());
    printer.Print(QStringLiteral("window"), calculator, calculator.rect());
    QWidget& client = *calculator.centralWidget();
    printer.Print(QStringLiteral("client"), client, client.rect());
    QMenuBar& menuBar = *calculator.menuBar();
    printer.Print(QStringLiteral("menubar"), menuBar, menuBar.rect());
    for (const QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        printer.Print(control->objectName(), *control, control->rect());
    }
    for (QAction* title : menuBar.actions()) {
        QMenu* menu = title->menu();
        if (menu == nullptr) {
            continue;
        }
        const QRect titleRect = menuBar.actionGeometry(title);
        printer.Print(menu->objectName(), menuBar, titleRect);
        // Opened where the menu bar opens it: under its title.
        menu->popup(menuBar.mapToGlobal(titleRect.bottomLeft() + QPoint(0, 1)));
        QApplication::processEvents();
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator()) {
                printer.Print(item->objectName(), *menu, menu->actionGeometry(item));
            }
        }
        menu->hide();
    }
    return 0;
}
