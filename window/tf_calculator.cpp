/*
 * Connects the main window's widgets to the calculator's state and rules. Key clicks arrive
 * through the connections made in ConnectHandlers and go on to DigitKey or OperatorKey, which hand
 * fields of state_ to EnterDigit and ApplyOperator. In the other direction, the SetDisplay methods
 * write text to the three displays, and a change of the main one is also announced to a screen
 * reader. The constructor's steps depend on their order.
 */
#include "tf_calculator.h"

#include <QAccessible>

#include "design_scaling.h"
#include "display_accessible.h"
#include "display_announcer.h"
#include "message_box.h"
#include "qt_text.h"
#include "spoken_display.h"
#include "ui_tf_calculator.h"

TfCalculator::TfCalculator(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TfCalculator>()), messageBoxes_(this)
{
    // Set first, so that it already names this window while the rest of the constructor runs. A
    // window made later takes it over.
    fCalculator = this;
    // Comes before setupUi creates the displays, so that the first request for one of them already
    // meets the factory.
    InstallDisplayAccessibility();
    ui_->setupUi(this);
    // The announcer's widget is a child of the window, not of the central widget, so the scaling
    // below, which walks the central widget's children, leaves it without an area.
    announcer_ = std::make_unique<DisplayAnnouncer>(*this);
    // Close and minimise, but no maximise: the keys do not re-flow.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Must run once only, after setupUi: it scales the geometry it finds, so a width of 100
    // becomes 80, and a second call would make it 64.
    ApplyDesignScaling(*this);

    // Starts from the widget's own palette, so that the roles not set here keep their colours.
    QPalette shape = ui_->Shape1->palette();
    shape.setColor(QPalette::Window, Qt::white);
    shape.setColor(QPalette::WindowText, Qt::black);
    ui_->Shape1->setPalette(shape);

    ConnectHandlers();
    FormCreate();
}

TfCalculator::~TfCalculator()
{
    // Only this window's own reference: a newer window may hold it now.
    if (fCalculator == this) {
        fCalculator = nullptr;
    }
}

// Called once, from the constructor, after setupUi has made the senders. A second call would
// connect everything twice, and one click would then enter a digit twice.
void TfCalculator::ConnectHandlers()
{
    connect(ui_->mFileExit, &QAction::triggered, this, &TfCalculator::mFileExitClick);
    connect(ui_->mOptionsMessOff, &QAction::triggered, this, &TfCalculator::mOptionsMessOffClick);
    connect(ui_->mHelpAbout, &QAction::triggered, this, &TfCalculator::mHelpAboutClick);
    // activated, not currentIndexChanged: only a pick by the user counts.
    connect(ui_->cobSize, &QComboBox::activated, this, &TfCalculator::cobSizeChange);
    connect(ui_->btMR, &QPushButton::clicked, this, &TfCalculator::btMRClick);
    connect(ui_->btMS, &QPushButton::clicked, this, &TfCalculator::btMSClick);
    connect(ui_->btMC, &QPushButton::clicked, this, &TfCalculator::btMCClick);
    connect(ui_->btClear, &QPushButton::clicked, this, &TfCalculator::btClearClick);
    // The digit keys are numbered by value, so btN10 enters A and btN15 enters F.
    connect(ui_->btN0, &QPushButton::clicked, this, &TfCalculator::btN0Click);
    connect(ui_->btN1, &QPushButton::clicked, this, &TfCalculator::btN1Click);
    connect(ui_->btN2, &QPushButton::clicked, this, &TfCalculator::btN2Click);
    connect(ui_->btN3, &QPushButton::clicked, this, &TfCalculator::btN3Click);
    connect(ui_->btN4, &QPushButton::clicked, this, &TfCalculator::btN4Click);
    connect(ui_->btN5, &QPushButton::clicked, this, &TfCalculator::btN5Click);
    connect(ui_->btN6, &QPushButton::clicked, this, &TfCalculator::btN6Click);
    connect(ui_->btN7, &QPushButton::clicked, this, &TfCalculator::btN7Click);
    connect(ui_->btN8, &QPushButton::clicked, this, &TfCalculator::btN8Click);
    connect(ui_->btN9, &QPushButton::clicked, this, &TfCalculator::btN9Click);
    connect(ui_->btN10, &QPushButton::clicked, this, &TfCalculator::btN10Click);
    connect(ui_->btN11, &QPushButton::clicked, this, &TfCalculator::btN11Click);
    connect(ui_->btN12, &QPushButton::clicked, this, &TfCalculator::btN12Click);
    connect(ui_->btN13, &QPushButton::clicked, this, &TfCalculator::btN13Click);
    connect(ui_->btN14, &QPushButton::clicked, this, &TfCalculator::btN14Click);
    connect(ui_->btN15, &QPushButton::clicked, this, &TfCalculator::btN15Click);
    connect(ui_->btAdd, &QPushButton::clicked, this, &TfCalculator::btAddClick);
    connect(ui_->btSubtract, &QPushButton::clicked, this, &TfCalculator::btSubtractClick);
    connect(ui_->btMultiply, &QPushButton::clicked, this, &TfCalculator::btMultiplyClick);
    connect(ui_->btDiv, &QPushButton::clicked, this, &TfCalculator::btDivClick);
    connect(ui_->btMod, &QPushButton::clicked, this, &TfCalculator::btModClick);
    connect(ui_->btResult, &QPushButton::clicked, this, &TfCalculator::btResultClick);
}

void TfCalculator::FormCreate()
{
    // Replaces the whole state by its initial values; the displays are not written here.
    state_ = CalculatorState{};
}

// --- what the engine asks of the window ---

namespace {

// A display is written only when its text changes: setText lays the text
// out and repaints the edit even when it is the same.
void Show(QLineEdit& display, std::string_view text)
{
    const QString shown = ToQString(text);
    if (display.text() != shown) {
        display.setText(shown);
    }
}

}  // namespace

void TfCalculator::SetDisplayText(std::string_view text)
{
    const QString shown = ToQString(text);
    // Does not go through Show, because it must know whether the text changed: an unchanged one is
    // neither laid out nor announced again.
    if (ui_->edDisplay->text() == shown) {
        return;
    }
    ui_->edDisplay->setText(shown);
    // Nothing else follows a display's change for a listener: the keys keep
    // the focus, and a screen reader speaks only what has it.
    if (AssistiveTechnologyActive()) {
        // The width is read from state_ at this moment, and it decides whether the decimal value
        // is spoken. A caller that changes both must therefore store the new NumberSize before it
        // sets the text.
        announcer_->Announce(ToQString(SpokenDisplay(text, state_.NumberSize)));
    }
}

void TfCalculator::SetDisplayHexText(std::string_view text)
{
    Show(*ui_->edDisplayHex, text);
}

void TfCalculator::SetDisplayDecText(std::string_view text)
{
    Show(*ui_->edDisplayDec, text);
}

bool TfCalculator::AssistiveTechnologyActive() const
{
    // Spares building the spoken text while no assistive technology is in use.
    return QAccessible::isActive();
}

bool TfCalculator::MessagesOff() const
{
    // The menu item's check mark is the setting itself; no copy is kept that could differ from it.
    return ui_->mOptionsMessOff->isChecked();
}

MessageAnswer TfCalculator::ShowMessageBox(std::string_view caption, std::string_view text,
                                           MessageKind kind, MessageButtons buttons,
                                           MessageAnswer defaultButton)
{
    // Returns only when the box has been answered.
    return messageBoxes_.Show(caption, text, kind, buttons, defaultButton);
}

// Brings the displays in line with state_. Each setter skips a text that is already shown, so
// calling this without a change costs little and announces nothing.
void TfCalculator::RefreshDisplays()
{
    SetDisplayText(state_.DisplayText);
    SetDisplayHexText(state_.HexLineText);
    SetDisplayDecText(state_.DecLineText);
}

// --- digit and operator keys ---

void TfCalculator::DigitKey(char digit)
{
    // All sixteen digit keys end here and differ only in the character they pass; what a digit
    // does to the entry is up to EnterDigit.
    EnterDigit(digit, state_.EntryText, state_.DisplayText, state_.KeyState, state_.NumberSize);
}

void TfCalculator::OperatorKey(char op)
{
    // The operator just pressed is stored apart from PendingOperator, so that ApplyOperator is
    // given both.
    state_.KeyOperator = op;
    ApplyOperator(state_.KeyOperator, state_.PendingOperator, state_.EntryText,
                  state_.AccumulatorText, state_.DisplayText, state_.HexLineText,
                  state_.DecLineText, state_.OperandValue, state_.ResultValue, state_.KeyState,
                  state_.NumberSize);
}

void TfCalculator::btN0Click()
{
    DigitKey('0');
}
void TfCalculator::btN1Click()
{
    DigitKey('1');
}
void TfCalculator::btN2Click()
{
    DigitKey('2');
}
void TfCalculator::btN3Click()
{
    DigitKey('3');
}
void TfCalculator::btN4Click()
{
    DigitKey('4');
}
void TfCalculator::btN5Click()
{
    DigitKey('5');
}
void TfCalculator::btN6Click()
{
    DigitKey('6');
}
void TfCalculator::btN7Click()
{
    DigitKey('7');
}
void TfCalculator::btN8Click()
{
    DigitKey('8');
}
void TfCalculator::btN9Click()
{
    DigitKey('9');
}
void TfCalculator::btN10Click()
{
    // From here on the digits are letters, passed in upper case.
    DigitKey('A');
}
void TfCalculator::btN11Click()
{
    DigitKey('B');
}
void TfCalculator::btN12Click()
{
    DigitKey('C');
}
void TfCalculator::btN13Click()
{
    DigitKey('D');
}
void TfCalculator::btN14Click()
{
    DigitKey('E');
}
void TfCalculator::btN15Click()
{
    DigitKey('F');
}

void TfCalculator::btAddClick()
{
    OperatorKey('+');
}
void TfCalculator::btSubtractClick()
{
    OperatorKey('-');
}
void TfCalculator::btMultiplyClick()
{
    // A plain letter x stands for multiplication, as × does not fit in one char in UTF-8.
    // ApplyOperator has to know the key by this same character.
    OperatorKey('x');
}  // the key shows ×
void TfCalculator::btDivClick()
{
    OperatorKey('/');
}
void TfCalculator::btModClick()
{
    OperatorKey('%');
}
void TfCalculator::btResultClick()
{
    // The equals key takes the same path as the arithmetic keys, with '=' as its operator.
    OperatorKey('=');
}
