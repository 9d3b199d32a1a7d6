#include <QImageReader>
#include <QTest>

#include "startup.h"

// Windows shows two icons of ours: the title bar's, from the Qt resources,
// and Explorer's, the MAINICON of the resource script. They must be the
// same pictures.
class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void explorerIconMatchesTheWindowIcon();
};

void IconsTest::explorerIconMatchesTheWindowIcon()
{
    QImageReader ico(QStringLiteral(HEXCALC_ICO), "ico");
    QVERIFY2(ico.canRead(), qPrintable(ico.errorString()));
    const QIcon window = ApplicationIcon();
    QList<int> compared;
    for (int index = 0; index < ico.imageCount(); ++index) {
        QVERIFY(ico.jumpToImage(index));
        const QImage explorer = ico.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!explorer.isNull());
        const int size = explorer.width();
        QImage expected;
        if (window.availableSizes().contains(QSize(size, size))) {
            expected = window.pixmap(size).toImage();
        } else {  // the other renderings of the same picture
            expected = QImage(QStringLiteral(HEXCALC_ICONS_DIR "/hexcalc-%1.png").arg(size));
            if (expected.isNull()) {
                expected =
                    QImage(QStringLiteral(HEXCALC_WINDOWS_ICONS_DIR "/hexcalc-%1.png").arg(size));
            }
        }
        QVERIFY2(!expected.isNull(), qPrintable(QString("no %1 px rendering").arg(size)));
        QVERIFY2(explorer == expected.convertToFormat(QImage::Format_ARGB32),
                 qPrintable(QString("the %1 px images differ").arg(size)));
        compared << size;
    }
    // Explorer's small, medium and large views and its extra-large one, at
    // 100 %, 125 % and 150 %: a size the shell draws and the icon lacks is
    // scaled from another, blurred.
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        QVERIFY2(compared.contains(size), qPrintable(QString("no %1 px picture").arg(size)));
    }
}

QTEST_MAIN(IconsTest)
#include "test_icons.moc"
