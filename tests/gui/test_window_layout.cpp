/*
 * Checks the built window against its design: position, size, font and caption of the controls,
 * then tab order, menus, frame and painting. The per-control rows come from DesignTable(), whose
 * design pixels Scaled() turns into logical ones; other tests hold fixed numbers or strings.
 * init() shows and activates a new window for each row, since focus and painting can't be checked
 * on a hidden or inactive one, and cleanup() deletes it. Expected sizes are in logical pixels,
 * except where a grabbed picture is measured in device pixels.
 */
#include <QAbstractItemView>
#include <QFrame>
#include <QMenuBar>
#include <QTest>

#include "design_table.h"
#include "expected_scale.h"
#include "scripted_calculator.h"

namespace {

// Design pixels are at 120 ppi; logical pixels at 96.
int Scaled(int design)
{
    // The factor is 96 / 120 = 0.8, rounded to the nearest pixel: 25 becomes 20, and 18 becomes
    // 14.4 and so 14.
    return qRound(design * 0.8);
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void scaledExamples();
    void tabOrderFollowsTheTable();
    void displaysAreReadOnlyAndSkippedByTab();
    void selectorOffersTheFourWidths();
    void windowFrame();
    void menuTree();
    void shapeLiesBeneathTheDigitKeys();

private:
    ScriptedCalculator* window_ = nullptr;
};

void WindowLayoutTest::init()
{
    window_ = new ScriptedCalculator;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // On X11 without a window manager nothing else gives it the focus.
    window_->activateWindow();
    // The Tab test reads QApplication::focusWidget(), which is null while no window of the
    // application is active.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void WindowLayoutTest::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void WindowLayoutTest::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontPx");  // design pixels; 18 is the window's own

    // The control's name serves both as the row's tag and as the object name to look up, so names
    // in the table have to be unique.
    for (const DesignControl& control : DesignTable()) {
        QTest::newRow(control.name)
            << control.kind << control.design << control.caption << control.fontPx;
    }
}

void WindowLayoutTest::controls()
{
    QFETCH(QString, kind);
    QFETCH(QRect, design);
    QFETCH(QString, caption);
    QFETCH(int, fontPx);
    const char* name = QTest::currentDataTag();
    auto* control = ControlOf<QWidget>(*window_, name);
    // The exact class name is compared, so a subclass with its own Q_OBJECT would fail even though
    // it behaves the same.
    QCOMPARE(control->metaObject()->className(), kind);
    // geometry() is relative to the parent, so the next check means something only once the parent
    // is known to be the central widget.
    QCOMPARE(control->parentWidget(), window_->centralWidget());
    // Position and size are each rounded on their own, so the right edge may differ by a pixel
    // from a scaled right edge.
    QCOMPARE(control->geometry(), QRect(Scaled(design.x()), Scaled(design.y()),
                                        Scaled(design.width()), Scaled(design.height())));
    QCOMPARE(control->font().pixelSize(), Scaled(fontPx));
    // The casts choose the caption check by type; a control that is none of the three has no
    // caption compared.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->autoDefault());  // Return must not press a key by itself
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        QCOMPARE(list->currentText(), caption);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->text(), caption);
    }
}

void WindowLayoutTest::scaledExamples()
{
    // Written as plain numbers and not through Scaled(), so a wrong factor shared by the helper
    // and the window would still show.
    QCOMPARE(ControlOf<QWidget>(*window_, "btN1")->geometry(), QRect(13, 454, 40, 40));
    QCOMPARE(ControlOf<QWidget>(*window_, "edDisplay")->geometry(), QRect(13, 77, 246, 25));
    QCOMPARE(ControlOf<QWidget>(*window_, "btAdd")->font().pixelSize(), 20);
    QCOMPARE(ControlOf<QWidget>(*window_, "edDisplayHex")->font().pixelSize(), 12);
    QCOMPARE(window_->centralWidget()->size(), QSize(266, 563));
    QCOMPARE(window_->pos(), QPoint(364, 63));
    // The menu bar keeps the system font; the keys' font is the window's own.
    QCOMPARE(window_->menuBar()->font(), QApplication::font(window_->menuBar()));
    auto* list = ControlOf<QComboBox>(*window_, "cobSize");
    const QModelIndex first = list->model()->index(0, 0);
    // Asks the delegate for the row height directly, so the list need not be opened.
    QCOMPARE(list->view()->itemDelegate()->sizeHint(QStyleOptionViewItem(), first).height(), 20);
}

void WindowLayoutTest::tabOrderFollowsTheTable()
{
    const QStringList order = {
        "btN1",     "btN2",  "btN3",       "btN4",       "btN5",         "btN6",
        "btN7",     "btN8",  "btN9",       "btN10",      "btN11",        "btN12",
        "btN13",    "btN14", "btN15",      "btN0",       "btMR",         "btMS",
        "btResult", "btDiv", "btMultiply", "btSubtract", "btAdd",        "cobSize",
        "btClear",  "btMC",  "btMod",      "edDisplay",  "edDisplayDec", "edDisplayHex"};
    auto* widget = ControlOf<QWidget>(*window_, "btN1");
    for (const QString& expected : order) {
        QCOMPARE(widget->objectName(), expected);
        // The focus chain is a ring that also holds widgets which take no focus, so those are
        // stepped over. Stopping at the window keeps a broken chain from turning this into an
        // endless loop. The displays take focus by click, so they stay in the walk although Tab
        // passes them by.
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus && widget != window_);
    }
}

void WindowLayoutTest::displaysAreReadOnlyAndSkippedByTab()
{
    for (const char* name : {"edDisplay", "edDisplayHex", "edDisplayDec"}) {
        auto* edit = ControlOf<QLineEdit>(*window_, name);
        QVERIFY2(edit->isReadOnly(), name);
        // Click focus lets the user select and copy the text while Tab skips the field.
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        QVERIFY2(edit->alignment() & Qt::AlignRight, name);
    }
    // Tabbing all the way round never lands on a display.
    ControlOf<QWidget>(*window_, "btN1")->setFocus();
    // 27 of the 30 controls in the tab order are not displays, so 40 steps go all the way round
    // and on into a second lap.
    for (int i = 0; i < 40; ++i) {
        // The focus moves with every press, so the receiver is looked up afresh each time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
    }
}

void WindowLayoutTest::selectorOffersTheFourWidths()
{
    auto* list = ControlOf<QComboBox>(*window_, "cobSize");
    // The order matters beyond the labels: the window command tests pick widths by these
    // positions.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->itemText(0), QString("Byte"));
    QCOMPARE(list->itemText(1), QString("Word"));
    QCOMPARE(list->itemText(2), QString("Double word"));
    QCOMPARE(list->itemText(3), QString("Quad word"));
    QCOMPARE(list->currentIndex(), 1);
    QVERIFY(!list->isEditable());
}

void WindowLayoutTest::windowFrame()
{
    QCOMPARE(window_->windowTitle(), QString("Hex Calculator"));
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // The window is its client area under the menu bar, with no band to the
    // right or below, at the scale the screen asks for (CTest runs this at
    // 1, 2 and 1.25, offscreen and on X11: HEXCALC_EXPECTED_SCALE).
    const double scale = ExpectedScale();
    QCOMPARE(window_->devicePixelRatioF(), scale);
    // The bar's height follows the system font, so it is measured rather than fixed, and the
    // expected window height is built on it.
    const int bar = window_->menuBar()->height();
    QVERIFY(bar > 0);
    QCOMPARE(window_->size(), QSize(266, 563 + bar));
    QCOMPARE(window_->centralWidget()->mapTo(window_, QPoint(0, 0)), QPoint(0, bar));
    const QPixmap drawn = window_->grab();
    // The picture is in device pixels: at scale 1.25 the width is 266 x 1.25 = 332.5, rounded to
    // 333.
    QCOMPARE(drawn.size(), QSize(qRound(266 * scale), qRound((563 + bar) * scale)));

    // Resizable, and the controls stay at the top left of the window.
    auto* key = ControlOf<QWidget>(*window_, "btN1");
    const QPoint place = key->mapTo(window_, QPoint(0, 0));
    window_->resize(window_->width() + 100, window_->height() + 100);
    // 266 + 100. A window system may apply the resize later, so this waits; the key's place is
    // compared after the new size has taken effect.
    QTRY_COMPARE(window_->width(), 366);
    QCOMPARE(key->mapTo(window_, QPoint(0, 0)), place);
}

void WindowLayoutTest::menuTree()
{
    QMenuBar* bar = window_->menuBar();
    QCOMPARE(bar->objectName(), QString("mMenu"));
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 3);
    // The four lists run in parallel: entry i of each describes menu i and its single item.
    const QStringList titles = {"File", "Options", "Help"};
    const QStringList menuNames = {"mFile", "mOptions", "mHelp"};
    const QStringList items = {"Exit", "Turn messages off", "About"};
    const QStringList itemNames = {"mFileExit", "mOptionsMessOff", "mHelpAbout"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(menus[i]->text(), titles[i]);
        QCOMPARE(menus[i]->menu()->objectName(), menuNames[i]);
        const QList<QAction*> entries = menus[i]->menu()->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0]->text(), items[i]);
        QCOMPARE(entries[0]->objectName(), itemNames[i]);
        // An action's shortcut would work throughout the window, beside the calculator's keys, so
        // none may be set.
        QVERIFY(entries[0]->shortcut().isEmpty());
    }
    auto* messOff = window_->findChild<QAction*>("mOptionsMessOff");
    QVERIFY(messOff->isCheckable());
    QVERIFY(!messOff->isChecked());
}

void WindowLayoutTest::shapeLiesBeneathTheDigitKeys()
{
    auto* shape = ControlOf<QFrame>(*window_, "Shape1");
    QCOMPARE(shape->frameShape(), QFrame::Box);
    QCOMPARE(shape->lineWidth(), 1);
    const QList<QObject*> siblings = window_->centralWidget()->children();
    // children() lists siblings in stacking order, so the shape must come before the keys or it
    // would be painted over them.
    const auto shapeAt = siblings.indexOf(shape);
    for (int digit = 0; digit < 16; ++digit) {
        auto* key = ControlOf<QWidget>(*window_, qPrintable(QString("btN%1").arg(digit)));
        QVERIFY(shape->geometry().contains(key->geometry()));
        QVERIFY(siblings.indexOf(key) > shapeAt);  // later siblings are drawn on top
    }
    const QImage picture = window_->grab().toImage();
    const auto pixel = [&](QPoint at) {
        // mapTo() gives logical coordinates, while the grabbed picture is in device pixels, so the
        // point is multiplied by the ratio: at scale 2, (3, 3) reads the pixel at (6, 6).
        return picture.pixelColor(shape->mapTo(window_, at) * picture.devicePixelRatio());
    };
    // Three pixels in lies past the one-pixel border and shows the white fill; the next point lies
    // on the left border itself, halfway down, and must be black.
    QCOMPARE(pixel(QPoint(3, 3)), QColor(Qt::white));
    QCOMPARE(pixel(QPoint(0, shape->height() / 2)), QColor(Qt::black));
}

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
