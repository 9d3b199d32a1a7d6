/*
 * Opens message boxes through MessageBoxes::Show and checks what the user would see: caption,
 * text, icon, buttons and default button. Show does not return before the box is closed, so a
 * BoxAnswerer built beforehand runs a callback on the open box, which copies out what it shows and
 * presses Return. The checks come after Show, on the local variables the callback filled. Expected
 * icons are drawn from the box's own style at the same size, so the comparison is image against
 * image.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <array>

#include "box_answerer.h"
#include "button_icon_style.h"
#include "message_box.h"

// Test columns travel through QVariant, so each of these enums needs a metatype before addColumn
// and QFETCH can carry it.
Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

// The real QMessageBox of each kind: its icon, buttons and default button.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void eachKindLooksAsItShould_data();
    void eachKindLooksAsItShould();
    void kindsInTurnKeepTheirOwnIcons();
};

namespace {

// Size is in logical pixels and ratio turns it into device pixels: 32 at ratio 2 asks for 64 by
// 64. The widget goes along so that its own style, and not the application's, picks the icon.
QImage StandardImage(const QWidget& widget, QStyle::StandardPixmap standard, int size,
                     qreal ratio = 1)
{
    return widget.style()
        ->standardIcon(standard, nullptr, &widget)
        .pixmap(QSize(size, size), ratio)
        .toImage();
}

// Whatever is neither Yes nor No is taken for OK, so a box with a further kind of button needs a
// case here or it is compared with the OK icon.
QStyle::StandardPixmap ButtonPixmap(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return QStyle::SP_DialogYesButton;
    case QMessageBox::No:
        return QStyle::SP_DialogNoButton;
    default:
        return QStyle::SP_DialogOkButton;
    }
}

}  // namespace

void MessageBoxesTest::eachKindLooksAsItShould_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("defaultButton");
    // Held as an int; the test casts it back to QStyle::StandardPixmap before asking the style.
    QTest::addColumn<int>("standardIcon");
    QTest::addColumn<QStringList>("buttonTexts");
    QTest::addColumn<QString>("defaultText");
    // With None as the default button, the last column is not compared: the test skips that check.
    QTest::newRow("input error") << MessageKind::Error << MessageButtons::Ok << MessageAnswer::None
                                 << int(QStyle::SP_MessageBoxCritical) << QStringList{"OK"} << "OK";
    // The ampersands belong to the expected text, because text() returns a button's caption with
    // its mnemonic mark.
    QTest::newRow("width change") << MessageKind::Confirmation << MessageButtons::YesNo
                                  << MessageAnswer::Yes << int(QStyle::SP_MessageBoxQuestion)
                                  << QStringList{"&Yes", "&No"} << "&Yes";
    QTest::newRow("about") << MessageKind::Information << MessageButtons::Ok << MessageAnswer::None
                           << int(QStyle::SP_MessageBoxInformation) << QStringList{"OK"} << "OK";
}

void MessageBoxesTest::eachKindLooksAsItShould()
{
    QFETCH(MessageKind, kind);
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, defaultButton);
    QFETCH(int, standardIcon);
    QFETCH(QStringList, buttonTexts);
    QFETCH(QString, defaultText);

    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    MessageBoxes boxes(&parent);

    // The callback fills these by reference while Show runs, so they have to be declared before
    // the answerer and read after Show.
    QImage icon, expectedIcon;
    QStringList texts;
    QString defaultShown, title, body;
    BoxAnswerer answerer([&](QMessageBox& box) {
        title = box.windowTitle();
        body = box.text();
        icon = box.iconPixmap().toImage();
        // The style's own message-box icon size, with the box's pixel ratio below; at another size
        // or ratio the images would differ even for the right icon.
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        expectedIcon = box.style()
                           ->standardIcon(QStyle::StandardPixmap(standardIcon), nullptr, &box)
                           .pixmap(QSize(size, size), box.devicePixelRatioF())
                           .toImage();
        for (QAbstractButton* button : box.buttons()) {
            texts << button->text();
        }
        // Sorted here, and the expected list below, so that the order in which the style or
        // platform lays out buttons plays no part.
        texts.sort();
        if (box.defaultButton() != nullptr) {
            defaultShown = box.defaultButton()->text();
        }
        // Return takes the default button; Escape would take the escape button.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    const MessageAnswer answer = boxes.Show("Caption", "Text", kind, buttons, defaultButton);
    // Comes first: had the callback not run, the strings would be empty and the later failures
    // would mislead.
    QVERIFY2(answerer.Answered(), "no box came, or it did not close");
    QCOMPARE(title, QString("Caption"));
    QCOMPARE(body, QString("Text"));
    // Two null images compare equal, so a missing icon has to be ruled out before the comparison.
    QVERIFY(!icon.isNull());
    QVERIFY2(icon == expectedIcon, "the box shows another kind's icon");
    buttonTexts.sort();
    QCOMPARE(texts, buttonTexts);
    if (defaultButton != MessageAnswer::None) {
        QCOMPARE(defaultShown, defaultText);
    }
    // Return must give Yes in the two-button box and Ok in the others, although those name no
    // default button.
    QCOMPARE(answer, buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok);
}

// One window's one message-box layer shows the kinds in turn, as a session
// does: the icons it makes once and shares are each kind's own, and where
// the style puts icons on dialog buttons, Yes, No and OK carry their own.
// (Last of the tests here: it changes the application's style.)
void MessageBoxesTest::kindsInTurnKeepTheirOwnIcons()
{
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new ButtonIconStyle);
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    MessageBoxes boxes(&parent);

    struct Turn {
        const char* name;
        MessageKind kind;
        MessageButtons buttons;
        QStyle::StandardPixmap icon;
    };
    const auto makeTurn = [](const char* name, MessageKind kind, MessageButtons buttons,
                             QStyle::StandardPixmap icon) {
        return Turn{.name = name, .kind = kind, .buttons = buttons, .icon = icon};
    };
    // Error comes first and last, and Confirmation returns after Information, so an icon replaced
    // while another kind was shown is caught on the repeat.
    const std::array<Turn, 5> turns{
        makeTurn("input error", MessageKind::Error, MessageButtons::Ok,
                 QStyle::SP_MessageBoxCritical),
        makeTurn("width change", MessageKind::Confirmation, MessageButtons::YesNo,
                 QStyle::SP_MessageBoxQuestion),
        makeTurn("about", MessageKind::Information, MessageButtons::Ok,
                 QStyle::SP_MessageBoxInformation),
        makeTurn("width change again", MessageKind::Confirmation, MessageButtons::YesNo,
                 QStyle::SP_MessageBoxQuestion),
        makeTurn("input error again", MessageKind::Error, MessageButtons::Ok,
                 QStyle::SP_MessageBoxCritical),
    };
    for (const Turn& turn : turns) {
        // A failed check inside the callback would leave the lambda and not the test, so findings
        // are gathered here and judged after Show.
        bool iconRight = false;
        QStringList wrongButtons;
        int buttonCount = 0;
        BoxAnswerer answerer([&](QMessageBox& box) {
            const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
            iconRight = box.iconPixmap().toImage() ==
                        StandardImage(box, turn.icon, size, box.devicePixelRatioF());
            // Compared at the largest size, which every icon loads from its
            // file; smaller ones are scaled from whatever was drawn before.
            for (QAbstractButton* button : box.buttons()) {
                ++buttonCount;
                const QImage shown = button->icon().pixmap(QSize(128, 128)).toImage();
                // An icon that is null counts as wrong by itself, since its empty image could
                // match an empty expected one.
                if (button->icon().isNull() ||
                    shown != StandardImage(box, ButtonPixmap(box.standardButton(button)), 128)) {
                    wrongButtons << button->text();
                }
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
        // YesNo turns name Yes as the default, so that Return has a button to take.
        boxes.Show(
            "Caption", "Text", turn.kind, turn.buttons,
            turn.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::None);
        QVERIFY2(answerer.Answered(), turn.name);
        QVERIFY2(iconRight, qPrintable(QString("%1: another kind's icon").arg(turn.name)));
        // Without this count a box with no buttons would pass, as wrongButtons would stay empty.
        QCOMPARE(buttonCount, turn.buttons == MessageButtons::YesNo ? 2 : 1);
        QVERIFY2(
            wrongButtons.isEmpty(),
            qPrintable(QString("%1: wrong icon on %2").arg(turn.name, wrongButtons.join(", "))));
    }
}

QTEST_MAIN(MessageBoxesTest)
#include "test_message_boxes.moc"
