#include "LightSources.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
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

    // White light: from 380 to 780 nm, evenly spaced in wavenumber, as few samples as keep
    // every step within 5 nm, in ascending wavelength.
    void whiteLightSamples() {
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Incandescent, 546.0);
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.front().wavelengthNm, 380.0);
        QCOMPARE(lines.back().wavelengthNm, 780.0);
        const long double firstK = 1.0L / 380, lastK = 1.0L / 780; // 1/nm
        const long double stepK = (lastK - firstK) / (lines.size() - 1);
        double widest = 0.0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const long double k = 1.0L / lines[i].wavelengthNm;
            QVERIFY2(std::abs(k - (firstK + i * stepK)) <= 1e-15L * k,
                     qPrintable(QString::number(i)));
            if (i > 0)
                widest = std::max(widest, lines[i].wavelengthNm - lines[i - 1].wavelengthNm);
        }
        QVERIFY2(widest <= 5.0, qPrintable(QString::number(widest)));
        // one step fewer: the last step, to 780 nm, would be wider than 5 nm
        const long double fewerStepK = (lastK - firstK) / (lines.size() - 2);
        QVERIFY(780.0L - 1.0L / (lastK - fewerStepK) > 5.0L);
    }

    // A white sample's weight is the light of its band: Planck's radiance per wavelength,
    // written here with the second radiation constant, times the band's width in wavelength,
    // lambda^2 times the even wavenumber step.
    void whiteLightWeightsAreTheLightOfTheirBands() {
        constexpr double SecondRadiation = 1.4387768775039338e-2; // hc / k, m K (CODATA 2018)
        const auto band = [](double nm) {
            const double lambda = nm * 1e-9;
            const double exponent = SecondRadiation / (lambda * 2856.0);
            return std::pow(lambda, -5) / std::expm1(exponent) * lambda * lambda;
        };
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Incandescent, 546.0);
        const double ratio = lines.front().weight / band(lines.front().wavelengthNm);
        for (const TSpectralLine &line : lines)
            QVERIFY2(std::abs(line.weight / band(line.wavelengthNm) / ratio - 1.0) < 1e-12,
                     qPrintable(QString::number(line.wavelengthNm)));
    }

    // The white source is CIE illuminant A: its published relative power per wavelength is
    // 9,7951 at 380 nm and 241,675 at 780 nm (CIE 15), the weights over lambda^2 stand in that
    // ratio.
    void whiteLightIsIlluminantA() {
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Incandescent, 546.0);
        const auto power = [](const TSpectralLine &line) {
            return line.weight / (line.wavelengthNm * line.wavelengthNm);
        };
        const double ratio = power(lines.back()) / power(lines.front());
        QVERIFY2(std::abs(ratio / (241.675 / 9.7951) - 1) < 0.005,
                 qPrintable(QString::number(ratio)));
    }
};

REGISTER_TEST(LightSourcesTest);
#include "LightSourcesTest.moc"
