#include "LightSources.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TLightSource)
Q_DECLARE_METATYPE(std::vector<TSpectralLine>)

namespace {

constexpr double StefanBoltzmann = 5.670374419e-8; // W / (m^2 K^4), CODATA 2018
constexpr double WienDisplacement = 2.897771955e-3; // m K, CODATA 2018

// pi times the radiance integrated over all wavelengths (trapezoids on a logarithmic grid
// from 10 nm to 1 mm): the black body's exitance.
double Exitance(double kelvin) {
    const int steps = 200000;
    const double first = std::log(10.0), last = std::log(1e6); // nm
    double sum = 0.0, previous = 0.0, previousNm = 0.0;
    for (int i = 0; i <= steps; ++i) {
        const double nm = std::exp(first + (last - first) * i / steps);
        const double value = PlanckRadiance(nm, kelvin);
        if (i > 0)
            sum += (value + previous) / 2.0 * (nm - previousNm) * 1e-9;
        previous = value;
        previousNm = nm;
    }
    return M_PI * sum;
}

} // namespace

class LightSourcesTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<std::vector<TSpectralLine>>("lines");
        // clang-format off
        QTest::newRow("slider") << TLightSource::Slider << std::vector<TSpectralLine>{{546.0, 1.0}};
        QTest::newRow("He-Ne") << TLightSource::HeNeLaser << std::vector<TSpectralLine>{{632.8, 1.0}};
        QTest::newRow("green laser") << TLightSource::GreenLaser << std::vector<TSpectralLine>{{532.0, 1.0}};
        QTest::newRow("violet laser") << TLightSource::VioletLaser << std::vector<TSpectralLine>{{405.0, 1.0}};
        QTest::newRow("sodium 2 : 1") << TLightSource::SodiumLamp << std::vector<TSpectralLine>{{588.995, 2.0}, {589.592, 1.0}};
        QTest::newRow("mercury") << TLightSource::MercuryLamp << std::vector<TSpectralLine>{{404.66, 1800.0}, {435.83, 4000.0}, {546.07, 1100.0}, {576.96, 240.0}, {579.07, 280.0}};
        QTest::newRow("hydrogen") << TLightSource::HydrogenLamp << std::vector<TSpectralLine>{{410.17, 15000.0}, {434.05, 30000.0}, {486.13, 80000.0}, {656.28, 180000.0}};
        // clang-format on
    }
    void lines() {
        QFETCH(TLightSource, source);
        QFETCH(std::vector<TSpectralLine>, lines);
        const std::vector<TSpectralLine> given = SourceLines(source, 546.0);
        QCOMPARE(given.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(given[i].wavelengthNm, lines[i].wavelengthNm);
            QCOMPARE(given[i].weight, lines[i].weight);
        }
    }

    // Planck's law integrates to the Stefan-Boltzmann law and peaks where Wien's law says.
    void planckAgreesWithTheBlackBodyLaws_data() {
        QTest::addColumn<double>("kelvin");
        QTest::newRow("incandescent lamp") << 2856.0;
        QTest::newRow("the sun's surface") << 5772.0;
    }
    void planckAgreesWithTheBlackBodyLaws() {
        QFETCH(double, kelvin);
        const double exitance = StefanBoltzmann * std::pow(kelvin, 4);
        QVERIFY2(std::abs(Exitance(kelvin) / exitance - 1.0) < 1e-5,
                 qPrintable(QString::number(Exitance(kelvin) / exitance)));
        const double peakNm = WienDisplacement / kelvin * 1e9;
        for (double off : {-0.01, 0.01})
            QVERIFY(PlanckRadiance(peakNm, kelvin) > PlanckRadiance(peakNm * (1 + off), kelvin));
    }

    // White light: 380 to 780 nm every 5 nm, shaped like CIE illuminant A, whose published
    // relative power is 9,7951 at 380 nm and 241,675 at 780 nm, 100 at 560 nm (CIE 15).
    void whiteLightIsIlluminantA() {
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Incandescent, 546.0);
        QCOMPARE(lines.size(), std::size_t(81));
        QCOMPARE(lines.front().wavelengthNm, 380.0);
        QCOMPARE(lines.back().wavelengthNm, 780.0);
        const auto relative = [&lines](double nm) {
            const double at560 = lines[std::size_t((560 - 380) / 5)].weight;
            return lines[std::size_t(std::lround((nm - 380) / 5))].weight / at560 * 100.0;
        };
        QVERIFY2(std::abs(relative(380) / 9.7951 - 1) < 0.005, qPrintable(QString::number(relative(380))));
        QVERIFY2(std::abs(relative(780) / 241.675 - 1) < 0.005, qPrintable(QString::number(relative(780))));
        for (std::size_t i = 1; i < lines.size(); ++i)
            QCOMPARE(lines[i].wavelengthNm - lines[i - 1].wavelengthNm, 5.0);
    }
};

REGISTER_TEST(LightSourcesTest);
#include "LightSourcesTest.moc"
