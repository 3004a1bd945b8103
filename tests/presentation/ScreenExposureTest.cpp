#include "ScreenExposure.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TExposureMode)

class ScreenExposureTest : public QObject {
    Q_OBJECT
private slots:
    // The table's level is the exposure's to one step of 255, from far below the darkest
    // level to far above full brightness, at every brightness of the slider.
    void tableGivesTheExposedLevel_data() {
        QTest::addColumn<TExposureMode>("mode");
        QTest::addColumn<int>("decades");
        QTest::newRow("Lineární") << TExposureMode::Linear << 3;
        QTest::newRow("Jako oko") << TExposureMode::EyeLike << 3;
        QTest::newRow("Logaritmická, 1 decade") << TExposureMode::Logarithmic << 1;
        QTest::newRow("Logaritmická, 6 decades") << TExposureMode::Logarithmic << 6;
    }
    void tableGivesTheExposedLevel() {
        QFETCH(TExposureMode, mode);
        QFETCH(int, decades);
        for (double brightness : {1.0 / 32, 1.0, 32.0}) {
            const TExposure exposure{mode, decades, brightness};
            const TExposureLevels levels(exposure);
            for (double I = 1e-14; I < 1e4; I *= 1.0137) {
                const double expected = 255 * ExposedLevel(exposure, I);
                QVERIFY2(std::abs(levels(static_cast<float>(I)) - expected) <= 0.75,
                         qPrintable(QString("%1: %2 for %3")
                                        .arg(I)
                                        .arg(levels(static_cast<float>(I)))
                                        .arg(expected)));
            }
        }
    }

    // Nothing, a negative value and NaN are dark; full brightness saturates.
    void darkAndSaturated() {
        const TExposureLevels levels(TExposure{TExposureMode::Logarithmic, 6, 32.0});
        QCOMPARE(int(levels(0.0f)), 0);
        QCOMPARE(int(levels(-1.0f)), 0);
        QCOMPARE(int(levels(std::nanf(""))), 0);
        QCOMPARE(int(levels(1.0f)), 255);
        QCOMPARE(int(levels(INFINITY)), 255);
    }
};

REGISTER_TEST(ScreenExposureTest);
#include "ScreenExposureTest.moc"
