/*
 * Draws curves through a ToolsFixture and compares the lines of the charts' facts box with Czech
 * literals. FactsLines makes one draw and returns the lines both charts agree on; if they differ
 * it returns a single line that no expected text equals, so the comparison fails. The table-driven
 * test draws twice, with the row's values and with the start-up values, to show a statement
 * present in the one and absent in the other. The literals hold decimal commas, so they depend on
 * the global separator that init sets.
 */
#include "Chart.h"
#include "CornerNote.h"
#include "FormatSettings.h"
#include "PatternFactsBox.h"
#include "TestRegistry.h"
#include "ToolsFixture.h"

#include <QTest>

Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TLightSource)

namespace {

// The fields are D, the number of apertures, d, the wavelength and p, lengths in metres. This is
// the baseline against which the absence of each statement is checked, so changing it can
// invalidate the absentAtStartUp prefixes.
const TSetup StartUp{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};

// These hold UTF-8 bytes and pass through QString::fromUtf8 where used. Each serves both as the
// whole expected line and as the prefix that must be absent at the start-up values.
const char *const Undersampled = "křivka je podvzorkovaná: zapněte Přesná maxima nebo zvyšte Kroků";
const char *const Overlap = "otvory se překrývají (p > d)";
const char *const NearWavelength = "p je srovnatelné s λ: výsledek je jen přibližný";

QStringList FactsLines(const TSetup &setup, TLightSource source = TLightSource::Slider) {
    ToolsFixture f(setup);
    f.document.SetSource(source);
    // The tool is on before the draw, so no ShowTools call is needed here, unlike in
    // resolvingPowerMovesIntoTheBox, which changes the tools after its draw.
    f.SetTools({TTool::PatternFacts});
    f.Draw(-30, 30, 1500);
    const QString shown = f.chart1.Facts().Text();
    if (shown != f.chart2.Facts().Text())
        return {"the charts differ"};
    return shown.split('\n');
}

// A match on the beginning is stricter than equality when absence is checked: the statement counts
// as present even if the numbers after the prefix differ.
bool HasLineStarting(const QStringList &lines, const QString &start) {
    for (const QString &line : lines)
        if (line.startsWith(start))
            return true;
    return false;
}

} // namespace

class PatternFactsBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, and cleanup after it even
    // when it failed, so the comma does not leak into other test classes.
    void init() { FormatSettings.DecimalSeparator = ','; }
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    // The start-up values: the fringes, the highest order and the Fresnel number, no warning.
    void startUpShowsTheFactsAlone() {
        // By hand: λD/d = 546 nm · 2 m / 0.1 mm = 10.92 mm; d/λ = 183.15, so the highest whole
        // order is 183; half the total width is (0.1 + 0.01) / 2 = 0.055 mm, and its square over
        // λD gives 0.00277.
        const QStringList expected{
            QString::fromUtf8("Proužky po λD/d = 10,9 mm, 1. řád v x = 10,9 mm"),
            QString::fromUtf8("Nejvyšší řád m = 183 (m < d/λ)"),
            QString::fromUtf8("N_F = 0,00277: Fraunhoferova aproximace platí")};
        QCOMPARE(FactsLines(StartUp), expected);
    }

    // Each statement where it must appear, and not at the start-up values.
    void statementWhereItApplies_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("absentAtStartUp"); // how no line at the start-up values begins
        const auto slider = TLightSource::Slider;
        // clang-format off
        QTest::newRow("missing orders, d/p = 3") << TSetup{2.0, 5.0, 0.3e-3, 546e-9, 0.1e-3} << slider
            << QString::fromUtf8("Chybí řády ±3, ±6 (d/p = 3)") << QString::fromUtf8("Chybí");
        // Half the total width is (5 + 1) / 2 = 3 mm, and 9e-6 / (546e-9 · 0.1) = 164.8, shown as
        // 165. The absent prefix includes the number because the start-up box has an N_F line too.
        QTest::newRow("far field fails at 0,1 m") << TSetup{0.1, 2.0, 5e-3, 546e-9, 1e-3} << slider
            << QString::fromUtf8("N_F = 165: Fraunhoferova aproximace neplatí, viz Blízké pole (Fresnel)")
            << QString::fromUtf8("N_F = 165");
        QTest::newRow("far field for tiny apertures far away") << TSetup{10.0, 1.0, 0.1e-3, 546e-9, 0.5e-6} << slider
            << QString::fromUtf8("N_F = 1,1·10⁻⁸: Fraunhoferova aproximace platí") << QString::fromUtf8("N_F = 1,1·10");
        QTest::newRow("far field roughly") << TSetup{2.0, 2.0, 1e-3, 546e-9, 0.5e-3} << slider
            << QString::fromUtf8("N_F = 0,515: Fraunhoferova aproximace platí přibližně, viz Blízké pole (Fresnel)")
            << QString::fromUtf8("N_F = 0,515");
        // 1500 steps over 60 mm lie 0.04 mm apart, while the main maxima are only about λD/(Md) =
        // 10.92 mm / 1000 = 0.011 mm wide, so the samples can miss them.
        QTest::newRow("undersampled at M = 1000") << TSetup{2.0, 1000.0, 0.1e-3, 546e-9, 10e-6} << slider
            << QString::fromUtf8(Undersampled) << QString::fromUtf8(Undersampled);
        QTest::newRow("overlapping apertures") << TSetup{2.0, 2.0, 10e-6, 546e-9, 20e-6} << slider
            << QString::fromUtf8(Overlap) << QString::fromUtf8(Overlap);
        // p/λ is 2000 / 546, about 3.7.
        QTest::newRow("aperture of a few wavelengths") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 2e-6} << slider
            << QString::fromUtf8(NearWavelength) << QString::fromUtf8(NearWavelength);
        // The first minimum of a single aperture lies at sin θ = λ/p = 546e-9 / 50e-6 = 0.01092,
        // which 2 m away is x = 21.8 mm.
        QTest::newRow("one aperture: its first minimum") << TSetup{2.0, 1.0, 0.1e-3, 546e-9, 50e-6} << slider
            << QString::fromUtf8("Jeden otvor: 1. minimum v x = 21,8 mm")
            << QString::fromUtf8("Jeden otvor");
        // The needed value is the mean of the two wavelengths over their difference: 589.2935 /
        // 0.597 = 987.1.
        QTest::newRow("sodium doublet: the resolving power") << TSetup{2.0, 500.0, 0.1e-3, 589e-9, 10e-6}
            << TLightSource::SodiumLamp << QString::fromUtf8("Čáry 588,995 a 589,592 nm: potřeba λ/Δλ = 987,1")
            << QString::fromUtf8("Čáry");
        // The ends come from 380 nm and 780 nm: 380e-9 · 2 / 0.1e-3 = 7.60 mm and 780e-9 · 2 /
        // 0.1e-3 = 15.6 mm. The setup is the start-up one, so only the light source makes the
        // difference.
        QTest::newRow("white light: the span of the lines") << StartUp << TLightSource::Incandescent
            << QString::fromUtf8("Proužky po λD/d = 7,60 až 15,6 mm, 1. řád v x = 7,60 mm až 15,6 mm")
            << QString::fromUtf8("Proužky po λD/d = 7,60");
        // The longest wavelength gives the smaller limit: 0.1 mm / 780 nm = 128.2 and 0.1 mm / 380
        // nm = 263.2, both cut down to whole orders.
        QTest::newRow("white light: the highest orders") << StartUp << TLightSource::Incandescent
            << QString::fromUtf8("Nejvyšší řád m = 128 až 263 (m < d/λ)")
            << QString::fromUtf8("Nejvyšší řád m = 128");
        // clang-format on
    }
    void statementWhereItApplies() {
        QFETCH(TSetup, setup);
        QFETCH(TLightSource, source);
        QFETCH(QString, line);
        const QStringList lines = FactsLines(setup, source);
        QVERIFY2(lines.contains(line), qPrintable(lines.join(" | ")));
        QFETCH(QString, absentAtStartUp);
        // This second draw uses the slider as its source, also for the lamp rows.
        QVERIFY(!HasLineStarting(FactsLines(StartUp), absentAtStartUp));
    }

    // With the box on it carries the resolving power, the corner note does not; with it off
    // the note does again, and the box is gone.
    void resolvingPowerMovesIntoTheBox() {
        ToolsFixture f(TSetup{2.0, 500.0, 0.1e-3, 589e-9, 10e-6});
        f.document.SetSource(TLightSource::SodiumLamp);
        f.SetTools({TTool::PatternFacts});
        f.Draw(-30, 30, 1500);
        QVERIFY(f.chart1.Note().Text().isEmpty());
        // The resolving power of order m is m times the number of apertures, here 1 · 500.
        QVERIFY(f.chart1.Facts().Text().contains(QString::fromUtf8("1. řád: R = 500")));
        f.SetTools({});
        // Nothing is drawn again after the tools change, so the charts take the new state from
        // this call.
        f.views.ShowTools(f.document);
        QVERIFY(f.chart1.Note().Text().startsWith(QString::fromUtf8("Čáry 588,995")));
        QVERIFY(f.chart1.Facts().Text().isEmpty());
    }
};

REGISTER_TEST(PatternFactsBoxTest);
#include "PatternFactsBoxTest.moc"
