#include "ScreenField.h"
#include "FuzzyCompare.h"
#include "Intensity.h"
#include "LightSources.h"
#include "MixedLightIntensity.h"
#include "PointWorkers.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TLightSource)
Q_DECLARE_METATYPE(TVectorWidth)

namespace {

const TSetup StartUp{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};

// One channel: each line with its own weight.
std::vector<TScreenLine> IntensityLines(const TSetup &setup,
                                        const std::vector<TSpectralLine> &lines) {
    std::vector<TScreenLine> screen;
    for (const TSpectralLine &line : lines)
        screen.push_back(ScreenLine(setup, line.wavelengthNm, {line.weight, 0.0, 0.0}));
    return screen;
}

TScreenField Field(const TSetup &setup, const std::vector<TScreenLine> &lines,
                   const TScreenGrid &grid, TPointWorkers *workers = nullptr,
                   std::optional<TVectorWidth> width = std::nullopt) {
    TScreenField field;
    ComputeScreenField(setup, lines, 1, grid, field, workers, width);
    return field;
}

// Positions from `from` to `to` (m), `count` of them, evenly spaced.
std::vector<double> Positions(double from, double to, int count) {
    std::vector<double> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(from + (to - from) * i / (count - 1));
    return positions;
}

// The far field of M square apertures at the screen point (x, y), written out from the
// physics: r = |(x, y, D)|, direction cosines u = x/r and v = y/r, each side of the aperture
// diffracting as a slit, (sin(pi p u / lambda) / (pi p u / lambda))^2 and the same in v, the
// array factor (sin(M pi d u / lambda) / sin(pi d u / lambda))^2 along x, the 1/r^2 fall-off.
long double FarField(const TSetup &s, long double x, long double y) {
    const long double pi = 3.14159265358979323846264338327950288L;
    const long double r = std::sqrt((long double)s.D * s.D + x * x + y * y);
    const long double u = x / r, v = y / r;
    const auto slit = [&](long double w) {
        const long double a = pi * s.p * w / s.lambda;
        return a == 0 ? 1.0L : std::sin(a) / a;
    };
    const long double half = pi * s.d * u / s.lambda;
    const long double array =
        std::abs(std::sin(half)) < 1e-300L ? s.M : std::sin(s.M * half) / std::sin(half);
    const long double amplitude = slit(u) * slit(v) * array / r;
    return amplitude * amplitude;
}

// Local maxima above half the largest value along a row, as column indices.
std::vector<std::size_t> Spots(const TScreenField &field, std::size_t row) {
    std::vector<std::size_t> spots;
    float largest = 0;
    for (std::size_t c = 0; c < field.columns; ++c)
        largest = std::max(largest, field.At(row, 0, c));
    for (std::size_t c = 1; c + 1 < field.columns; ++c) {
        const float here = field.At(row, 0, c);
        if (here > 0.5f * largest && here >= field.At(row, 0, c - 1) &&
            here > field.At(row, 0, c + 1))
            spots.push_back(c);
    }
    return spots;
}

} // namespace

class ScreenFieldTest : public QObject {
    Q_OBJECT
private slots:
    // On the line y = 0 the pattern is the curve: normalised at the curve's largest point,
    // it has the curve's values at the curve's points, for one wavelength and for several, at
    // both vector widths.
    void rowThroughTheAxisIsTheCurve_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<TVectorWidth>("width");
        // clang-format off
        QTest::newRow("start-up, four wide") << StartUp << TLightSource::Slider << TVectorWidth::Four;
        QTest::newRow("start-up, two wide") << StartUp << TLightSource::Slider << TVectorWidth::Two;
        QTest::newRow("grating of 1000") << TSetup{1.0, 1000.0, 5e-6, 632.8e-9, 2e-6} << TLightSource::Slider << TVectorWidth::Four;
        QTest::newRow("one aperture") << TSetup{2.0, 1.0, 0.1e-3, 546e-9, 10e-6} << TLightSource::Slider << TVectorWidth::Four;
        QTest::newRow("sodium doublet") << TSetup{1.0, 50.0, 0.02e-3, 589e-9, 5e-6} << TLightSource::SodiumLamp << TVectorWidth::Four;
        QTest::newRow("white light, two wide") << StartUp << TLightSource::Incandescent << TVectorWidth::Two;
        QTest::newRow("white light, four wide") << StartUp << TLightSource::Incandescent << TVectorWidth::Four;
        QTest::newRow("white light, grating of 1000") << TSetup{1.0, 1000.0, 5e-6, 0.0, 2e-6} << TLightSource::Incandescent << TVectorWidth::Four;
        // clang-format on
    }
    void rowThroughTheAxisIsTheCurve() {
        QFETCH(TSetup, setup);
        QFETCH(TLightSource, source);
        QFETCH(TVectorWidth, width);
        if (!CanUseVectorWidth(width))
            QSKIP("the processor has no AVX2 and FMA");
        const std::vector<TSpectralLine> lines = SourceLines(source, setup.lambda * 1e9);
        auto curve = std::make_unique<TIntensityTable>();
        const TScreenRange range{-0.03, 0.03, 1500, 0.06 / 1500};
        if (source == TLightSource::Slider)
            ComputeIntensity(setup, range, *curve);
        else
            ComputeMixedLightIntensity(setup, lines, range, *curve);
        TScreenGrid grid;
        grid.x.assign(curve->x.begin(), curve->x.begin() + curve->count);
        grid.y = {0.0};
        const std::size_t largest =
            std::max_element(curve->I.begin(), curve->I.begin() + curve->count) - curve->I.begin();
        std::vector<TScreenLine> screen = IntensityLines(setup, lines);
        NormaliseScreenLines(setup, screen, 1, 0, curve->x[largest]);
        const TScreenField field = Field(setup, screen, grid, nullptr, width);
        QCOMPARE(field.columns, curve->count);
        for (std::size_t i = 0; i < curve->count; ++i)
            QVERIFY_NEAR(field.At(0, 0, i), curve->I[i], 1e-6);
    }

    // Anywhere on the screen, the far field as the physics gives it: to a millionth, and near
    // the dark lines to 1e-11 of the central peak (the program's 2 pi has ten digits, which
    // moves a phase of a hundred radians by 1e-8).
    void offTheAxisIsTheFarField_data() {
        QTest::addColumn<TSetup>("setup");
        // clang-format off
        QTest::newRow("start-up") << StartUp;
        QTest::newRow("one aperture, wide") << TSetup{0.5, 1.0, 0.1e-3, 400e-9, 3e-6};
        QTest::newRow("grating of five") << TSetup{1.0, 5.0, 20e-6, 650e-9, 4e-6};
        // clang-format on
    }
    void offTheAxisIsTheFarField() {
        QFETCH(TSetup, setup);
        TScreenGrid grid{Positions(-0.4, 0.3, 71), Positions(0.0, 0.35, 36)};
        const std::vector<TScreenLine> lines{
            ScreenLine(setup, setup.lambda * 1e9, {1.0, 0.0, 0.0})};
        const TScreenField field = Field(setup, lines, grid);
        const long double onAxis = FarField(setup, 0, 0);
        for (std::size_t row = 0; row < field.rows; ++row)
            for (std::size_t c = 0; c < field.columns; ++c) {
                const auto expected =
                    static_cast<double>(FarField(setup, grid.x[c], grid.y[row]) / onAxis);
                QVERIFY_NEAR_REL(field.At(row, 0, c) / double(onAxis), expected, 1e-6, 1e-5);
            }
    }

    // One aperture: a cross along the axes, whose vertical arm is dark first where the side p
    // spans one wavelength, sin(theta) = lambda / p, at y = D tan(asin(lambda / p)).
    void oneApertureCrossFirstDarkAtLambdaOverP() {
        const TSetup setup{2.0, 1.0, 0.1e-3, 546e-9, 10e-6};
        const double pixel = 0.2e-3;
        TScreenGrid grid{{0.0}, {}};
        for (int row = 0; row < 1000; ++row)
            grid.y.push_back(row * pixel);
        const TScreenField field = Field(setup, {ScreenLine(setup, 546, {1.0, 0.0, 0.0})}, grid);
        std::size_t firstDark = 1;
        while (firstDark + 1 < field.rows &&
               field.At(firstDark + 1, 0, 0) < field.At(firstDark, 0, 0))
            ++firstDark;
        const double expected = setup.D * std::tan(std::asin(setup.lambda / setup.p));
        QVERIFY_NEAR(grid.y[firstDark], expected, pixel);
        // Along the arms the pattern is bright, off them dark: at the arm's own first side
        // maximum the diagonal has fallen by that maximum once more.
        const std::vector<TScreenLine> line{ScreenLine(setup, 546, {1.0, 0.0, 0.0})};
        const double side = 1.43 * setup.lambda / setup.p * setup.D;
        const double arm = ScreenPointSums(setup, line, 1, 0.0, side)[0];
        const double diagonal = ScreenPointSums(setup, line, 1, side, side)[0];
        const double centre = ScreenPointSums(setup, line, 1, 0.0, 0.0)[0];
        QVERIFY(arm / centre > 0.03 && arm / centre < 0.06);
        QVERIFY_NEAR_REL(diagonal / centre, (arm / centre) * (arm / centre), 0.05, 0.0);
    }

    // A grating's bright spots along y = 0 lie at its principal maxima, d sin(theta) = m lambda.
    void gratingSpotsAtThePrincipalMaxima() {
        const TSetup setup{2.0, 5.0, 0.1e-3, 546e-9, 10e-6};
        const double pixel = 0.05e-3;
        TScreenGrid grid{Positions(-0.03, 0.03, 1201), {0.0}};
        const TScreenField field = Field(setup, {ScreenLine(setup, 546, {1.0, 0.0, 0.0})}, grid);
        const std::vector<std::size_t> spots = Spots(field, 0);
        QCOMPARE(spots.size(), std::size_t(5));
        for (int m = -2; m <= 2; ++m) {
            const double expected = setup.D * std::tan(std::asin(m * setup.lambda / setup.d));
            QVERIFY_NEAR(grid.x[spots[std::size_t(m + 2)]], expected, pixel);
        }
    }

    // Rows at -y have the values of the rows at y: the picture may mirror the upper half.
    void evenInY() {
        const TSetup setup{1.0, 7.0, 30e-6, 500e-9, 8e-6};
        const std::vector<double> heights = Positions(0.0, 0.2, 41);
        TScreenGrid upper{Positions(-0.3, 0.25, 57), heights}, lower{upper.x, {}};
        for (double y : heights)
            lower.y.push_back(-y);
        const std::vector<TScreenLine> lines{ScreenLine(setup, 500, {1.0, 0.0, 0.0})};
        QCOMPARE(Field(setup, lines, lower).values, Field(setup, lines, upper).values);
    }

    // Each channel sums its own weights: X, Y, Z of two lines are the lines' intensities times
    // their weights per channel.
    void channelsSumTheirOwnWeights() {
        const TSetup setup = StartUp;
        const std::vector<TScreenLine> lines{ScreenLine(setup, 450, {1.0, 0.5, 0.0}),
                                             ScreenLine(setup, 650, {0.0, 2.0, 3.0})};
        TScreenGrid grid{Positions(-0.02, 0.02, 9), Positions(0.0, 0.01, 3)};
        TScreenField xyz;
        ComputeScreenField(setup, lines, 3, grid, xyz);
        const TScreenField blue = Field(setup, {ScreenLine(setup, 450, {1.0, 0.0, 0.0})}, grid);
        const TScreenField red = Field(setup, {ScreenLine(setup, 650, {1.0, 0.0, 0.0})}, grid);
        for (std::size_t row = 0; row < grid.y.size(); ++row)
            for (std::size_t c = 0; c < grid.x.size(); ++c) {
                const double b = blue.At(row, 0, c), r = red.At(row, 0, c);
                QVERIFY_NEAR_REL(xyz.At(row, 0, c), b, 1e-6, 1e-12);
                QVERIFY_NEAR_REL(xyz.At(row, 1, c), 0.5 * b + 2.0 * r, 1e-6, 1e-12);
                QVERIFY_NEAR_REL(xyz.At(row, 2, c), 3.0 * r, 1e-6, 1e-12);
            }
    }

    // The workers share the pixels out in blocks, rows cut anywhere: the field is the same,
    // bit for bit, as on one thread.
    void workersGiveTheSameField() {
        TPointWorkers workers(3);
        const TSetup setup = StartUp;
        TScreenGrid grid{Positions(-0.03, 0.03, 613), Positions(0.0, 0.015, 157)};
        const std::vector<TScreenLine> lines{ScreenLine(setup, 546, {1.0, 0.0, 0.0})};
        QCOMPARE(Field(setup, lines, grid, &workers).values, Field(setup, lines, grid).values);
    }
};

REGISTER_TEST(ScreenFieldTest);
#include "ScreenFieldTest.moc"
