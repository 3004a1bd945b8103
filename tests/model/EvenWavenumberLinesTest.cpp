/*
 * Checks which lists of spectral lines EvenWavenumbers accepts as having one constant wavenumber
 * step, and the first k and step it then reports. Rejected lists must give an empty optional. Both
 * tests build lists with the same helpers, and moving one middle line brackets the tolerance: a
 * single rounding passes, 1e-12 does not.
 */
#include "EvenWavenumberLines.h"
#include "IntensityFactors.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

// Lets QTest columns and QFETCH carry the vector; the macro has to stand at global scope.
Q_DECLARE_METATYPE(std::vector<TSpectralLine>)

namespace {

// n lines from 400 nm on, a wavenumber step of -1e-5 / nm from each to the next.
std::vector<TSpectralLine> EvenlySpacedLines(std::size_t n) {
    std::vector<TSpectralLine> lines;
    // For i = 1 this gives 1 / 0.00249, about 401.6 nm. The divisor reaches 0 at i = 250, so n
    // must stay below that.
    for (std::size_t i = 0; i < n; ++i)
        lines.push_back({1.0 / (1.0 / 400.0 - 1e-5 * double(i)), 1.0});
    return lines;
}

std::vector<TSpectralLine> WithMiddleLineAt(std::vector<TSpectralLine> lines, double factor) {
    lines[lines.size() / 2].wavelengthNm *= factor;
    return lines;
}

} // namespace

class EvenWavenumberLinesTest : public QObject {
    Q_OBJECT
private slots:
    // Lines found even, with their first k and step at the program's k = TwoPi / lambda.
    void even_data() {
        QTest::addColumn<std::vector<TSpectralLine>>("lines");
        QTest::addColumn<double>("firstK");
        QTest::addColumn<double>("stepK");
        const std::size_t fewest = EvenWavenumberMinimumLines;
        const std::vector<TSpectralLine> white = SourceLines(TLightSource::Incandescent, 546.0);
        const double whiteStep = (TwoPi / 780e-9 - TwoPi / 380e-9) / double(white.size() - 1);
        QTest::newRow("white light") << white << TwoPi / 380e-9 << whiteStep;
        // A step of -1e-5 per nm is -1e4 per metre, times TwoPi for k.
        QTest::newRow("the fewest lines")
            << EvenlySpacedLines(fewest) << TwoPi / 400e-9 << -TwoPi * 1e4;
        // 1 + 2.3e-16 rounds to the next double above 1.
        QTest::newRow("a line a rounding off")
            << WithMiddleLineAt(EvenlySpacedLines(fewest), 1 + 2.3e-16) << TwoPi / 400e-9
            << -TwoPi * 1e4;
    }
    void even() {
        QFETCH(std::vector<TSpectralLine>, lines);
        QFETCH(double, firstK);
        QFETCH(double, stepK);
        const std::optional<TEvenWavenumbers> even = EvenWavenumbers(lines);
        QVERIFY(even);
        QVERIFY2(std::abs(even->firstK / firstK - 1) < 1e-15,
                 qPrintable(QString::number(even->firstK)));
        // The step is a small difference between much larger wavenumbers, so rounding costs it
        // more digits than firstK and its tolerance is wider.
        QVERIFY2(std::abs(even->stepK / stepK - 1) < 1e-12,
                 qPrintable(QString::number(even->stepK)));
    }

    // Lamps' and lasers' lines, too few lines, a line off the step and lines even in
    // wavelength go through the line sum.
    void notEven_data() {
        QTest::addColumn<std::vector<TSpectralLine>>("lines");
        const std::size_t fewest = EvenWavenumberMinimumLines;
        QTest::newRow("sodium") << SourceLines(TLightSource::SodiumLamp, 546.0);
        QTest::newRow("mercury") << SourceLines(TLightSource::MercuryLamp, 546.0);
        QTest::newRow("slider") << SourceLines(TLightSource::Slider, 546.0);
        // Evenly spaced all the same, so only the count can reject it.
        QTest::newRow("one line too few") << EvenlySpacedLines(fewest - 1);
        QTest::newRow("a line 1e-12 off") << WithMiddleLineAt(EvenlySpacedLines(fewest), 1 + 1e-12);
        std::vector<TSpectralLine> everyFiveNm;
        for (int i = 0; i <= 80; ++i)
            everyFiveNm.push_back({380.0 + 5.0 * i, 1.0});
        QTest::newRow("every 5 nm") << everyFiveNm;
    }
    void notEven() {
        QFETCH(std::vector<TSpectralLine>, lines);
        QVERIFY(!EvenWavenumbers(lines));
    }
};

REGISTER_TEST(EvenWavenumberLinesTest);
#include "EvenWavenumberLinesTest.moc"
