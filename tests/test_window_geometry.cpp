// The geometry tool that scripts click and crop by must give the layout's
// own places in device pixels at every scale: the table in design pixels,
// brought to logical pixels and multiplied by the scale, rounded to the
// nearest pixel. At 1.25 a truncating tool is off by one pixel, and one that
// ignores the device pixel ratio is off everywhere.
#include <QDir>
#include <QProcess>
#include <QTest>
#include <cmath>

#include "design_scaling.h"
#include "design_table.h"
#include "places.h"

namespace {

using Places = QMap<QString, Place>;

// The tool's places at the scale, by name.
Places PlacesAt(const QString& scale)
{
    // A bare name is the tool beside this test, as the Windows build has it.
    const QString tool = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(qEnvironmentVariable("HEXCALC_GEOMETRY_TOOL"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    process.setProcessEnvironment(environment);
    process.start(tool, {scale});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << tool << "failed:" << process.readAllStandardError();
        return {};
    }
    return ParsePlaces(process.readAllStandardOutput());
}

int Device(int logical, double scale)
{
    return static_cast<int>(std::lround(logical * scale));
}

QRect Device(const QRect& logical, double scale)
{
    return {Device(logical.x(), scale), Device(logical.y(), scale), Device(logical.width(), scale),
            Device(logical.height(), scale)};
}

}  // namespace

class WindowGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placesAtTheScale_data();
    void placesAtTheScale();

private:
    int menuBarHeight_ = 0;  // logical pixels, from the tool at scale 1
};

void WindowGeometryTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("HEXCALC_GEOMETRY_TOOL"), "no HEXCALC_GEOMETRY_TOOL");
    const Places plain = PlacesAt(QStringLiteral("1"));
    QVERIFY(plain.contains(QStringLiteral("menubar")));
    menuBarHeight_ = plain.value(QStringLiteral("menubar")).rect.height();
    QVERIFY(menuBarHeight_ > 0);
}

void WindowGeometryTest::placesAtTheScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::newRow("1") << "1";
    QTest::newRow("1.25") << "1.25";
    QTest::newRow("1.5") << "1.5";
    QTest::newRow("2") << "2";
}

void WindowGeometryTest::placesAtTheScale()
{
    QFETCH(QString, scale);
    const double factor = scale.toDouble();
    const Places places = PlacesAt(scale);
    QVERIFY(!places.isEmpty());

    // The client area of 266 x 563 logical pixels under the menu bar.
    const QSize client(266, 563);
    QCOMPARE(places.value(QStringLiteral("window")).rect,
             Device(QRect(QPoint(0, 0), client + QSize(0, menuBarHeight_)), factor));
    QCOMPARE(places.value(QStringLiteral("client")).rect,
             Device(QRect(QPoint(0, menuBarHeight_), client), factor));
    for (const DesignControl& control : DesignTable()) {
        const QRect& design = control.design;
        const QRect logical(FromDesign(design.x()), FromDesign(design.y()),
                            FromDesign(design.width()), FromDesign(design.height()));
        const QRect expected = Device(logical.translated(0, menuBarHeight_), factor);
        QVERIFY2(places.value(QString::fromUtf8(control.name)).rect == expected,
                 qPrintable(QStringLiteral("%1 at %2: %3, expected %4")
                                .arg(QString::fromUtf8(control.name), scale,
                                     QDebug::toString(places.value(control.name).rect),
                                     QDebug::toString(expected))));
    }
}

QTEST_GUILESS_MAIN(WindowGeometryTest)
#include "test_window_geometry.moc"
