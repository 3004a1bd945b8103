#include "EvenWavenumberScreen.h"
#include "EvenWavenumberLines.h"
#include "IntensityFactors.h"
#include "LightSources.h"
#include "ScreenField.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TVectorWidth)

namespace {

constexpr std::size_t Channels = MaxScreenChannels;
using TSums = std::array<double, Channels>;

// Three channels of white light, each weighting the lines differently, the second and the
// third down to 0 at one end: the power, the power rising with n, the power falling with n.
std::vector<TSums> ChannelWeights(const std::vector<TSpectralLine> &lines) {
    std::vector<TSums> weights;
    const double last = static_cast<double>(lines.size() - 1);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double f = static_cast<double>(n) / last;
        weights.push_back(
            {lines[n].weight, lines[n].weight * f, lines[n].weight * (1.0 - f) * (1.0 - f)});
    }
    return weights;
}

// One line's intensity at the screen point (x, y), written out from the physics in long
// double: r = |(x, y, D)|, direction cosines u = x/r and v = y/r, each side of the square
// aperture diffracting as a slit, sin(a)/a with a = k p u / 2 and the same in v, the array
// factor sin(M h) / sin(h) with h = k d u / 2 (M where sin(h) is 0), the 1/r^2 fall-off.
long double FarField(const TSetup &s, long double k, long double x, long double y) {
    const long double r = std::sqrt((long double)s.D * s.D + x * x + y * y);
    const long double u = x / r, v = y / r;
    const auto slit = [&](long double w) {
        const long double a = k * s.p * w / 2;
        return a == 0 ? 1.0L : std::sin(a) / a;
    };
    const long double h = k * s.d * u / 2;
    const long double array = std::sin(h) == 0 ? s.M : std::sin(s.M * h) / std::sin(h);
    const long double amplitude = slit(u) * slit(v) * array / r;
    return amplitude * amplitude;
}

std::vector<double> Positions(double from, double to, int count) {
    std::vector<double> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(from + (to - from) * i / (count - 1));
    return positions;
}

// The kernel's sums at the row of height y.
std::vector<TSums> KernelRow(TVectorWidth width, const TSetup &setup, const TEvenScreenLines &even,
                             const std::vector<double> &x, double y) {
    std::vector<double> xSquared;
    for (double xi : x)
        xSquared.push_back(xi * xi);
    std::vector<double> sums[Channels];
    TScreenRun run{x.data(), xSquared.data(), y, setup.D * setup.D + y * y, x.size(), {}};
    for (std::size_t c = 0; c < Channels; ++c) {
        sums[c].assign(x.size(), 0.0);
        run.sums[c] = sums[c].data();
    }
    AddEvenWavenumberScreenIntensities(width, run, {setup.M, setup.d, setup.p}, even, Channels);
    std::vector<TSums> row(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t c = 0; c < Channels; ++c)
            row[i][c] = sums[c][i];
    return row;
}

} // namespace

class EvenWavenumberScreenTest : public QObject {
    Q_OBJECT
private slots:
    // White light's 165 lines through the screen's recurrences, three channels: the weighted
    // sum of each line's far field at the program's k, at pixels on and off both axes (the
    // columns include x = 0, the rows y = 0), at both vector widths, relative to the channel's
    // largest value. Up to five apertures G is a sum of cosines: the recurrences' roundings,
    // a few 1e-15 of each phase, stay below 1e-13 (measured: 5e-15). From six on G is the
    // quotient of two sequences, whose roundings near a principal maximum divide by a sine
    // close to 0 and grow with M, as on the curve: M * 1e-13, never less than 1e-11 (measured:
    // 4e-12 for six apertures, 1.1e-11 for 1000, 2e-13 for 9999, whose narrow maxima these
    // pixels mostly miss). The sequence along y, of a phase below k p / 2, adds no more than
    // the one along x.
    void whiteLightIsTheSumOfItsLines_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<double>("halfWidthMm"); // columns from -halfWidthMm to halfWidthMm
        QTest::addColumn<double>("heightMm");    // rows from 0 to heightMm
        QTest::addColumn<TVectorWidth>("width");
        struct TRow {
            const char *name;
            TSetup setup;
            double halfWidthMm, heightMm;
        };
        // clang-format off
        const TRow rows[] = {
            {"one aperture", {2.0, 1.0, 0.1e-3, 0.0, 10e-6}, 30, 30},
            {"start-up, two apertures", {2.0, 2.0, 0.1e-3, 0.0, 10e-6}, 30, 15},
            {"three apertures", {2.0, 3.0, 0.1e-3, 0.0, 10e-6}, 30, 15},
            {"five apertures, large angles", {0.1, 5.0, 20e-6, 0.0, 5e-6}, 500, 300},
            {"six apertures", {1.0, 6.0, 30e-6, 0.0, 8e-6}, 100, 50},
            {"grating of 1000", {1.0, 1000.0, 5e-6, 0.0, 2e-6}, 150, 50},
            {"grating of 9999", {2.0, 9999.0, 0.1e-3, 0.0, 10e-6}, 30, 10},
        };
        // clang-format on
        for (TVectorWidth width : {TVectorWidth::Two, TVectorWidth::Four}) {
            if (!CanUseVectorWidth(width))
                continue;
            const char *wide = width == TVectorWidth::Two ? "two-wide" : "four-wide";
            for (const TRow &row : rows)
                QTest::addRow("%s, %s", row.name, wide)
                    << row.setup << row.halfWidthMm << row.heightMm << width;
        }
    }
    void whiteLightIsTheSumOfItsLines() {
        QFETCH(TSetup, setup);
        QFETCH(double, halfWidthMm);
        QFETCH(double, heightMm);
        QFETCH(TVectorWidth, width);
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Incandescent, 546.0);
        const std::vector<TSums> weights = ChannelWeights(lines);
        std::vector<TScreenLine> screen;
        for (std::size_t n = 0; n < lines.size(); ++n)
            screen.push_back(ScreenLine(setup, lines[n].wavelengthNm, weights[n]));
        const std::optional<TEvenWavenumbers> even = EvenWavenumbers(lines);
        QVERIFY(even);
        const TEvenScreenLines kernelLines =
            EvenScreenLines(even->firstK, even->stepK, screen, setup.M);
        // 299 columns, x = 0 the middle one, the last vector of each row a partial one.
        const std::vector<double> x = Positions(-halfWidthMm * 1e-3, halfWidthMm * 1e-3, 299);
        const std::vector<double> y = Positions(0.0, heightMm * 1e-3, 4);
        std::vector<std::vector<TSums>> kernel, direct;
        TSums largest{};
        for (double yj : y) {
            kernel.push_back(KernelRow(width, setup, kernelLines, x, yj));
            direct.emplace_back(x.size(), TSums{});
            for (std::size_t i = 0; i < x.size(); ++i)
                for (std::size_t n = 0; n < lines.size(); ++n) {
                    const double k = TwoPi / (lines[n].wavelengthNm * 1e-9);
                    const long double I = FarField(setup, k, x[i], yj);
                    for (std::size_t c = 0; c < Channels; ++c)
                        direct.back()[i][c] += static_cast<double>(weights[n][c] * I);
                }
            for (const TSums &sums : direct.back())
                for (std::size_t c = 0; c < Channels; ++c)
                    largest[c] = std::max(largest[c], sums[c]);
        }
        const double tolerance = setup.M <= 5.0 ? 1e-13 : std::max(1e-11, setup.M * 1e-13);
        for (std::size_t c = 0; c < Channels; ++c) {
            double worst = 0.0;
            std::size_t atRow = 0, atColumn = 0;
            for (std::size_t j = 0; j < y.size(); ++j)
                for (std::size_t i = 0; i < x.size(); ++i) {
                    const double error = std::abs(kernel[j][i][c] - direct[j][i][c]) / largest[c];
                    if (!(error <= worst)) {
                        worst = error;
                        atRow = j;
                        atColumn = i;
                    }
                }
            QVERIFY2(worst <= tolerance, qPrintable(QString("channel %1: %2 at x = %3 m, y = %4 m")
                                                        .arg(c)
                                                        .arg(worst)
                                                        .arg(x[atColumn])
                                                        .arg(y[atRow])));
        }
    }
};

REGISTER_TEST(EvenWavenumberScreenTest);
#include "EvenWavenumberScreenTest.moc"
