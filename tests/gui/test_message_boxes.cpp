#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "box_answerer.h"
#include "message_box.h"

Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

// The real QMessageBox of each kind: its icon, buttons and default button.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void eachKindLooksAsItShould_data();
    void eachKindLooksAsItShould();
};

void MessageBoxesTest::eachKindLooksAsItShould_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("defaultButton");
    QTest::addColumn<int>("standardIcon");
    QTest::addColumn<QStringList>("buttonTexts");
    QTest::addColumn<QString>("defaultText");
    QTest::newRow("input error") << MessageKind::Error << MessageButtons::Ok << MessageAnswer::None
                                 << int(QStyle::SP_MessageBoxCritical) << QStringList{"OK"} << "OK";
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

    QImage icon, expectedIcon;
    QStringList texts;
    QString defaultShown, title, body;
    BoxAnswerer answerer([&](QMessageBox& box) {
        title = box.windowTitle();
        body = box.text();
        icon = box.iconPixmap().toImage();
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        expectedIcon = box.style()
                           ->standardIcon(QStyle::StandardPixmap(standardIcon), nullptr, &box)
                           .pixmap(QSize(size, size), box.devicePixelRatioF())
                           .toImage();
        for (QAbstractButton* button : box.buttons()) {
            texts << button->text();
        }
        texts.sort();
        if (box.defaultButton() != nullptr) {
            defaultShown = box.defaultButton()->text();
        }
        // Return takes the default button; Escape would take the escape button.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    const MessageAnswer answer = boxes.Show("Caption", "Text", kind, buttons, defaultButton);
    QVERIFY2(answerer.Answered(), "no box came, or it did not close");
    QCOMPARE(title, QString("Caption"));
    QCOMPARE(body, QString("Text"));
    QVERIFY(!icon.isNull());
    QVERIFY2(icon == expectedIcon, "the box shows another kind's icon");
    buttonTexts.sort();
    QCOMPARE(texts, buttonTexts);
    if (defaultButton != MessageAnswer::None) {
        QCOMPARE(defaultShown, defaultText);
    }
    QCOMPARE(answer, buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok);
}

QTEST_MAIN(MessageBoxesTest)
#include "test_message_boxes.moc"
