#include "message_box.h"

#include <QMessageBox>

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

MessageAnswer ShowModalMessageBox(QWidget* parent, std::string_view caption, std::string_view text,
                                  MessageKind kind, MessageButtons buttons,
                                  MessageAnswer defaultButton)
{
    const bool yesNo = buttons == MessageButtons::YesNo;
    QMessageBox box(IconFor(kind), ToQString(caption), ToQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(yesNo ? QMessageBox::No : QMessageBox::Ok);
    if (defaultButton != MessageAnswer::None) {
        box.setDefaultButton(ButtonFor(defaultButton));
    }
    return AnswerFor(box.exec());
}
