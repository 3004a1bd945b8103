/*
 * Drives a real, shown main window through its own widgets and checks what a user would see: label
 * texts, curves, swatch colour, layout, focus and message boxes. Qt Test calls init() and
 * cleanup() around each test function and each of its data rows, so a test starts from a new
 * window, an empty message record and the decimal comma. Most tests look controls up by object
 * name, type a range or move a slider, draw, and then compare the charts and the recorded
 * messages. The draw button draws before the click returns, so its result can be read at once; a
 * slider move may leave its draw to the event loop.
 */
#include "Application.h"
#include "Chart.h"
#include "ColorConversion.h"
#include "Colors.h"
#include "FormatSettings.h"
#include "FuzzyCompare.h"
#include "Intensity.h"
#include "MainWindowFixture.h"
#include "MessageRecorder.h"
#include "Shape.h"
#include "TestRegistry.h"
#include "LatestDraw.h"
#include "zakladni1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <map>
#include <memory>

namespace {

// The tests compare these texts whole with what the message box received, so a change of wording
// in the program has to be repeated here.
const QString Reversed = QStringLiteral("Minimální hodnota na ose x větší nebo rovna maximální.");
const QString TooFew = QStringLiteral("Příliš malý počet kroků");
const QString TooMany = QStringLiteral("Příliš velký počet kroků, maximálně 9 999");

// What a chart holds, to tell whether a draw touched it.
struct TChartContents {
    // The point counts of series 0 and series 1.
    int count0, count1;
    // The x values at both ends of series 0, or 0.0 for an empty series. No y value is held: two
    // draws over the same range with the same step count compare equal wherever the sliders stand.
    double first0, last0;
    // Comparing the doubles exactly is right here, because a chart that no draw has touched still
    // holds the very same bits.
    bool operator==(const TChartContents &) const = default;
};

// The count is tested before either x value is read, so an empty chart gives {0, 0, 0.0, 0.0},
// which startupState() expects, and index 0 or Count() - 1 is not asked of an empty series.
TChartContents ContentsOf(TChart &chart) {
    TLineSeries &s0 = chart.Series(0);
    return {s0.Count(), chart.Series(1).Count(), s0.Count() ? s0.XValue(0) : 0.0,
            s0.Count() ? s0.XValue(s0.Count() - 1) : 0.0};
}

// Shows each message as a real application-modal dialog that stays open for a while, as a
// user reading it would keep it, and records it.
class ModalPresenter : public TMessagePresenter {
public:
    // Keeps a reference to the caller's counter, so that variable has to outlive the presenter.
    explicit ModalPresenter(int &shown) : shown_(shown) {}
    int Show(const TMessageBoxCall &) override {
        // Counted before the dialog opens, so a second message raised while the first is still on
        // screen is counted as well.
        ++shown_;
        QDialog box;
        box.setWindowModality(Qt::ApplicationModal);
        // The box is the timer's context object, so the timer dies with it. The 700 ms outlast the
        // half second that Qt by default waits before it repeats a held scroll bar arrow, which
        // gives a repeat the chance to show itself.
        QTimer::singleShot(700, &box, &QDialog::accept);
        box.exec();
        return IDOK;
    }

private:
    int &shown_;
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;
    // These two are references to the fixture's pointers and not to the objects, so they follow
    // along when Start() creates a new recorder and window and Stop() destroys them.
    std::unique_ptr<MessageRecorder> &messages = fixture.messages;
    std::unique_ptr<Tzakladni> &window = fixture.window;

    // Finds a control by object name and type. A missing one ends the whole run through qFatal,
    // because QVERIFY expands to a plain return and cannot be used in a function that returns a
    // value.
    template <typename T> T *Child(const char *name) {
        T *child = window->findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QString Text(const char *labelName) { return Child<QLabel>(labelName)->text(); }
    // A control's rectangle as designed: in its group, or in the client area for a control
    // placed on it directly (the right-hand column's controls included).
    QRect DesignRect(const QWidget *control) {
        // The column's controls sit in the scroll area's content widget, so their own geometry
        // starts at that widget's corner. At the design size the column begins at x = 616, and a
        // control at x = 0 in it is therefore reported at 616. The mapping also includes any
        // scrolling.
        const QWidget *column = Child<QScrollArea>("RightColumn")->widget();
        if (control->parentWidget() != column)
            return control->geometry();
        return control->geometry().translated(column->mapTo(window->centralWidget(), QPoint()));
    }
    // Puts the texts in as given, valid or not, and does not draw; a test follows it with
    // ClickDraw() or a slider move.
    void SetRange(const QString &from, const QString &to, const QString &steps) {
        Child<QLineEdit>("Edit1")->setText(from);
        Child<QLineEdit>("Edit2")->setText(to);
        Child<QLineEdit>("Edit3")->setText(steps);
    }
    void ClickDraw() { QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton); }
    // The texts of the messages since init(), oldest first. The recorder is new for each test, so
    // nothing has to be cleared beforehand.
    QStringList MessageTexts() {
        QStringList texts;
        for (const TMessageBoxCall &call : messages->Calls())
            texts << QString::fromStdString(call.text);
        return texts;
    }

private slots:
    // When this check fails, Qt Test skips the test function, so no test runs on a window that was
    // not exposed.
    void init() { QVERIFY(fixture.Start()); }
    // Also puts the decimal point back, which matters to whatever runs later in the same process,
    // since FormatSettings is global.
    void cleanup() { fixture.Stop(); }

    void startupState() {
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Pruhovka na čtvercovém otvoru a lineární mřížce"));
        // The client area is measured, not the window, whose height also includes the menu bar.
        QCOMPARE(window->centralWidget()->size(), QSize(745, 537));
        // The units stand in labels of their own, and that of p is split over two, "µ" and "m".
        // The number texts follow from the slider positions checked at the end of this test.
        const std::pair<const char *, const char *> labels[] = {
            {"Label4", " D ="}, {"Label1", "2"},      {"Label15", "m"},  {"Label5", "M= "},
            {"Label2", "2"},    {"Label6", "d ="},    {"Label3", "0,1"}, {"Label17", "mm"},
            {"Label7", "λ ="},  {"Label8", "546"},    {"Label18", "nm"}, {"Label14", "p ="},
            {"Label13", "10"},  {"Label9", "µ"},      {"Label19", "m"},  {"Label10", "Od:"},
            {"Label11", "Do:"}, {"Label12", "Kroků:"}};
        for (const auto &[name, text] : labels)
            QCOMPARE(Text(name), QString::fromUtf8(text));
        QCOMPARE(Child<QLineEdit>("Edit1")->text(), QStringLiteral("-30"));
        QCOMPARE(Child<QLineEdit>("Edit2")->text(), QStringLiteral("30"));
        QCOMPARE(Child<QLineEdit>("Edit3")->text(), QStringLiteral("1500"));
        QCOMPARE(Child<QLineEdit>("Edit4")->text(), QStringLiteral("0"));
        QVERIFY(Child<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(Child<QCheckBox>("CheckBox2")->isEnabled());
        // Both stay disabled until a draw has been accepted; drawWithStartupValues() checks the
        // other half.
        for (const char *name : {"CheckBox1", "CheckBox3"}) {
            QVERIFY(!Child<QCheckBox>(name)->isChecked());
            QVERIFY(!Child<QCheckBox>(name)->isEnabled());
        }
        // The two charts share one rectangle, as designGeometry() shows, so one has to be hidden.
        // Chart1 belongs to the ticked item "Poloze".
        QVERIFY(window->Chart1->isVisible());
        QVERIFY(!window->Chart2->isVisible());
        // "Auto" is ticked from the start, yet opening the window draws nothing.
        for (TChart *chart : {window->Chart1, window->Chart2})
            QCOMPARE(ContentsOf(*chart), (TChartContents{0, 0, 0.0, 0.0}));
        QCOMPARE(window->Shape1->BrushColor(), clLime);
        // Positions are whole numbers and the labels show them scaled: 2000 reads as 2 m, 100 on
        // the third slider as 0,1 mm, and 100 on the fifth as 10 µm.
        const int starts[] = {2000, 2, 100, 546, 100};
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(window->ScrollBar(n)->value(), starts[n - 1]);
    }

    void designGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Coordinates are relative to the group or panel for a control inside one: Edit1 lies at
        // (48, 16) within GroupBox1, Button1 at (8, 8) within Panel1. Bevel1 starts 24 pixels
        // outside the client area, and its 769 pixels end at -24 + 769 = 745, the client width.
        const std::pair<const char *, QRect> rows[] = {
            {"GroupBox2", {8, 4, 730, 140}},     {"Chart1", {8, 150, 601, 379}},
            {"Chart2", {8, 150, 601, 379}},      {"Shape1", {616, 150, 121, 17}},
            {"Panel1", {616, 174, 121, 91}},     {"Button1", {8, 8, 105, 33}},
            {"Button4", {8, 48, 105, 33}},       {"GroupBox1", {616, 268, 121, 94}},
            {"Edit1", {48, 16, 41, 21}},         {"Edit2", {48, 40, 41, 21}},
            {"Edit3", {48, 64, 41, 21}},         {"RadioGroup1", {616, 366, 121, 59}},
            {"GroupBox3", {616, 429, 121, 100}}, {"Edit4", {8, 20, 105, 21}},
            {"CheckBox3", {8, 48, 105, 17}},     {"CheckBox1", {8, 72, 49, 17}},
            {"CheckBox2", {64, 72, 49, 17}},     {"ScrollBar1", {88, 16, 634, 17}},
            {"ScrollBar5", {88, 112, 634, 17}},  {"Bevel1", {-24, 0, 769, 1}}};
        for (const auto &[name, geometry] : rows)
            // clang-format off
            QTest::newRow(name) << QString::fromLatin1(name) << geometry;
            // clang-format on
    }
    void designGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // Looking the control up as a QWidget accepts any class, so one table serves charts,
        // buttons, edits and group boxes alike.
        QCOMPARE(DesignRect(Child<QWidget>(qPrintable(name))), geometry);
    }

    void captionsAndFonts() {
        QCOMPARE(Child<QGroupBox>("GroupBox2")->title(), QStringLiteral("Parametry"));
        QCOMPARE(Child<QGroupBox>("GroupBox1")->title(), QStringLiteral("Graf"));
        QCOMPARE(Child<QGroupBox>("RadioGroup1")->title(), QStringLiteral("Závislost na"));
        QCOMPARE(Child<QGroupBox>("GroupBox3")->title(), QStringLiteral("Další"));
        // The ids in this button group are the item positions, 0 for "Poloze" and 1 for "Úhlu";
        // the keyboard tests rely on the same numbering.
        QCOMPARE(window->RadioGroup1Items->button(0)->text(), QStringLiteral("Poloze"));
        QCOMPARE(window->RadioGroup1Items->button(1)->text(), QStringLiteral("Úhlu"));
        QVERIFY(window->RadioGroup1Items->button(0)->isChecked());
        QCOMPARE(window->Npovda1->text(), QStringLiteral("Nápověda"));
        // The trailing space belongs to the caption.
        QCOMPARE(window->Oprogramu1->text(), QStringLiteral("O programu "));
        QCOMPARE(Child<QCheckBox>("CheckBox1")->text(), QStringLiteral("Fixuj"));
        QCOMPARE(Child<QCheckBox>("CheckBox2")->text(), QStringLiteral("Auto"));
        QCOMPARE(Child<QCheckBox>("CheckBox3")->text(), QStringLiteral("Jen černě"));
        for (const auto &[name, text] : {std::pair{"Button1", "Vykresli"}, {"Button4", "Konec"}}) {
            QPushButton *button = Child<QPushButton>(name);
            QCOMPARE(button->text(), QString::fromUtf8(text));
            QVERIFY(button->font().bold());
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        }
        QVERIFY(window->Edit4->font().bold());
        // A size in pixels does not change with the screen's resolution, as one in points would.
        QCOMPARE(window->Edit4->font().pixelSize(), 16);
    }

    // Each row names a slider twice, by number and by TSliderRow, and the test requires both ways
    // to lead to the same scroll bar.
    void sliderRanges_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<TSliderRow>("row");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        // clang-format off
        QTest::newRow("D") << 1 << TSliderRow::ScreenDistance << 100 << 10000 << 2000;
        QTest::newRow("M") << 2 << TSliderRow::ApertureCount << 1 << 1000 << 2;
        QTest::newRow("d") << 3 << TSliderRow::Spacing << 1 << 5000 << 100;
        QTest::newRow("lambda") << 4 << TSliderRow::Wavelength << 10 << 1000 << 546;
        QTest::newRow("p") << 5 << TSliderRow::ApertureSize << 1 << 10000 << 100;
        // clang-format on
    }
    void sliderRanges() {
        QFETCH(int, slider);
        QFETCH(TSliderRow, row);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QScrollBar *bar = window->ScrollBar(slider);
        QCOMPARE(window->ScrollBar(row), bar);
        QCOMPARE(bar->minimum(), min);
        QCOMPARE(bar->maximum(), max);
        QCOMPARE(bar->value(), start);
        // The page step equals the single step, so a click in the trough moves a slider as little
        // as a click on its arrow.
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 1);
        // Other tests find the sliders by these names through Child(), so renaming one breaks more
        // than this check.
        QCOMPARE(bar->objectName(), QStringLiteral("ScrollBar%1").arg(slider));
    }

    // RadioGroup1 is one stop, its ticked item.
    void tabOrder() {
        // Chart2 is hidden at this point but keeps its place, because the focus chain also runs
        // through hidden widgets.
        const QList<QWidget *> expected = {
            window->Chart1,       window->RadioGroup1Items->checkedButton(),
            window->Chart2,       window->Edit1,
            window->Edit2,        window->Edit3,
            window->ScrollBar(1), window->ScrollBar(2),
            window->ScrollBar(3), window->ScrollBar(4),
            window->ScrollBar(5), window->Button1,
            window->Button4,      window->CheckBox2,
            window->Edit4,        window->CheckBox1,
            window->CheckBox3};
        QList<QWidget *> chain;
        QWidget *widget = window->Chart1;
        // The chain is a ring, so the walk ends when it is back at Chart1. Widgets that are not in
        // the list, such as labels and containers, are passed over; only the relative order of the
        // listed ones counts.
        do {
            if (expected.contains(widget))
                chain << widget;
            widget = widget->nextInFocusChain();
        } while (widget != window->Chart1);
        QCOMPARE(chain, expected);
        // A place in the chain is not enough: Tab stops at a widget only if its focus policy
        // includes TabFocus.
        for (QWidget *stop : expected)
            QVERIFY2(stop->focusPolicy() & Qt::TabFocus, qPrintable(stop->objectName()));
        QVERIFY(!(window->RadioGroup1Items->button(1)->focusPolicy() & Qt::TabFocus));
    }

    // Tab and Shift+Tab reach the ticked item and pass over the other; Space on it keeps the
    // view; the arrow keys move the choice, and the view with it. After the group comes the
    // angle chart when it is shown, else the range fields.
    void radioGroupIsOneTabStop_data() {
        // The two "stays" rows are the ends of the group: an arrow that points beyond the first or
        // last item does not wrap round to the other end.
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("choiceAfterArrow");
        // clang-format off
        QTest::newRow("Poloze ticked, down") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("Poloze ticked, right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("Poloze ticked, up stays") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("Úhlu ticked, up") << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("Úhlu ticked, left") << 1 << int(Qt::Key_Left) << 0;
        QTest::newRow("Úhlu ticked, down stays") << 1 << int(Qt::Key_Down) << 1;
        // clang-format on
    }
    void radioGroupIsOneTabStop() {
        QFETCH(int, ticked);
        QFETCH(int, arrow);
        QFETCH(int, choiceAfterArrow);
        // QApplication::focusWidget() follows the active window, so the focus checks below mean
        // nothing before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QButtonGroup *items = window->RadioGroup1Items;
        // The click also switches the view, which decides the tab stop that follows the group.
        items->button(ticked)->click();
        // Chart2 comes after the group in the tab order but is skipped while hidden, so with
        // "Poloze" ticked the next stop is Edit1. The cast gives both branches of the conditional
        // one common type.
        const auto stopAfterGroup = [this](int choice) -> QWidget * {
            return choice == 1 ? static_cast<QWidget *>(window->Chart2) : window->Edit1;
        };
        QWidget *after = stopAfterGroup(ticked);
        // The group is entered from behind with Shift+Tab and left again with Tab, so one pass
        // tests both directions.
        after->setFocus(Qt::TabFocusReason);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), items->button(ticked));
        // In an exclusive group, Space on the ticked item must not untick it.
        QTest::keyClick(items->button(ticked), Qt::Key_Space);
        QCOMPARE(items->checkedId(), ticked);
        QTest::keyClick(items->button(ticked), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        // Back into the group, since the arrow key has to go to the item that holds the focus.
        QTest::keyClick(after, Qt::Key_Backtab);

        QTest::keyClick(items->button(ticked), Qt::Key(arrow));
        QCOMPARE(items->checkedId(), choiceAfterArrow);
        QCOMPARE(QApplication::focusWidget(), items->button(choiceAfterArrow));
        QCOMPARE(window->Chart1->isVisible(), choiceAfterArrow == 0);
        QCOMPARE(window->Chart2->isVisible(), choiceAfterArrow == 1);
        QTest::keyClick(items->button(choiceAfterArrow), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stopAfterGroup(choiceAfterArrow));
    }

    // Each slider looks different while it has the keyboard focus, and as before once the
    // focus has moved on.
    void focusedSliderShowsTheFocus() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Edit3 is the stop just before the first slider, so five presses of Tab visit sliders 1
        // to 5 in order. The reference images are taken while the focus is here and no slider has
        // it.
        window->Edit3->setFocus(Qt::TabFocusReason);
        QList<QImage> unfocused;
        for (int n = 1; n <= 5; ++n)
            unfocused << window->ScrollBar(n)->grab().toImage();
        for (int n = 1; n <= 5; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QScrollBar *slider = window->ScrollBar(n);
            QCOMPARE(QApplication::focusWidget(), slider);
            QVERIFY2(slider->grab().toImage() != unfocused[n - 1],
                     qPrintable(slider->objectName()));
            // The slider just left must look as it did before, pixel for pixel. The list counts
            // from 0 and the sliders from 1: at n = 3 it is slider 2 that is compared, with image
            // 1.
            if (n > 1)
                QCOMPARE(window->ScrollBar(n - 1)->grab().toImage(), unfocused[n - 2]);
        }
    }

    void keyboardMovesASlider() {
        window->ScrollBar(TSliderRow::ApertureCount)->setFocus();
        QTest::keyClick(window->ScrollBar(TSliderRow::ApertureCount), Qt::Key_Right);
        QCOMPARE(Text("Label2"), QStringLiteral("3"));
    }

    void drawWithStartupValues() {
        ClickDraw();
        QVERIFY(messages->Calls().empty());
        // One draw fills both charts, although only Chart1 is on view.
        for (TChart *chart : {window->Chart1, window->Chart2}) {
            QCOMPARE(chart->Series(0).Count(), 1500);
            QCOMPARE(chart->Series(0).SeriesColor(), clLime);
            QCOMPARE(chart->Series(1).Count(), 0);
        }
        // The curve starts one step inside the left edge: a step is 0.06 / 1500 = 0.00004 m, so
        // the first point lies at -0.03 + 0.00004 = -0.02996 m, which the chart holds as -29.96
        // mm.
        QCOMPARE(window->Chart1->Series(0).XValue(0), (-0.03 + 0.06 / 1500) * 1000);
        QVERIFY(Child<QCheckBox>("CheckBox1")->isEnabled());
        QVERIFY(Child<QCheckBox>("CheckBox3")->isEnabled());
    }

    // Each slider feeds its own parameter with its own scale: one slider moved, a draw, and
    // the position chart holds ComputeIntensity of the setup that the labels show, read with
    // their units.
    void eachSliderFeedsItsParameter_data() {
        // The row names give the value that the position stands for: 3700 is 3,7 m on the first
        // slider, and 370 is 37 µm on the fifth.
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("position");
        // clang-format off
        QTest::newRow("D 3,7 m") << 1 << 3700;
        QTest::newRow("M 5") << 2 << 5;
        QTest::newRow("d 0,25 mm") << 3 << 250;
        QTest::newRow("lambda 650 nm") << 4 << 650;
        QTest::newRow("p 37 um") << 5 << 370;
        // clang-format on
    }
    void eachSliderFeedsItsParameter() {
        QFETCH(int, slider);
        QFETCH(int, position);
        window->ScrollBar(slider)->setValue(position);
        ClickDraw();
        QVERIFY(messages->Calls().empty());

        const auto shown = [this](const char *value, const QString &unit) {
            const std::map<QString, double> metres{
                {"m", 1.0}, {"mm", 1e-3}, {"nm", 1e-9}, {QString::fromUtf8("µm"), 1e-6}, {"", 1.0}};
            return Text(value).replace(',', '.').toDouble() * metres.at(unit);
        };
        // The values are given by position, so their order must match the fields of TSetup. The
        // second is a plain count, and its empty unit multiplies by 1.
        const TSetup setup{shown("Label1", Text("Label15")), shown("Label2", ""),
                           shown("Label3", Text("Label17")), shown("Label8", Text("Label18")),
                           shown("Label13", Text("Label9") + Text("Label19"))};
        // The range fields keep their starting texts in this test, -30 to 30 mm in 1500 steps,
        // here converted to metres.
        const double xmin = -30 * 0.001, xmax = 30 * 0.001;
        auto table = std::make_unique<TIntensityTable>();
        ComputeIntensity(setup, TScreenRange{xmin, xmax, 1500, (xmax - xmin) / 1500}, *table);

        TLineSeries &curve = window->Chart1->Series(0);
        QCOMPARE(curve.Count(), 1500);
        for (int i = 0; i < curve.Count(); ++i) {
            // The table is read from row 1, so point 0 of the curve belongs to row 1 and point
            // 1499 to row 1500.
            const auto row = static_cast<std::size_t>(i) + 1;
            // The table holds metres and the chart millimetres.
            QCOMPARE(curve.XValue(i), table->x[row] * 1000);
            // A label's value in its unit (10 µm) is not the slider's scale of its position
            // (100 * 1e-7 m) in the last bits: the curves agree to about 1e-12.
            QVERIFY_NEAR(curve.YValue(i), table->I[row], 1e-9);
        }
    }

    // Equal bounds count as reversed. The range is checked before the steps, so 30 to -30 with 5
    // steps reports only the range. The step counts 10 and 10000 lie just outside the accepted
    // ones.
    void checkMessagesLeaveChartsAlone_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("reversed") << "30" << "30" << "1500" << Reversed;
        QTest::newRow("reversed before too few") << "30" << "-30" << "5" << Reversed;
        QTest::newRow("too few") << "-30" << "30" << "10" << TooFew;
        QTest::newRow("too many") << "-30" << "30" << "10000" << TooMany;
        // clang-format on
    }
    void checkMessagesLeaveChartsAlone() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, steps);
        QFETCH(QString, message);
        // A good draw comes first, so the charts hold 1500 points that a refused draw could spoil;
        // with empty charts the comparison would prove little.
        ClickDraw();
        const TChartContents before1 = ContentsOf(*window->Chart1);
        const TChartContents before2 = ContentsOf(*window->Chart2);
        SetRange(from, to, steps);
        ClickDraw();
        // Comparing the whole list also proves that only one message appeared.
        QCOMPARE(MessageTexts(), QStringList{message});
        QCOMPARE(messages->Calls()[0].caption, std::string("CHYBA"));
        QCOMPARE(messages->Calls()[0].flags, MB_OK | MB_ICONERROR);
        QCOMPARE(ContentsOf(*window->Chart1), before1);
        QCOMPARE(ContentsOf(*window->Chart2), before2);
    }

    // "Fixuj" and "Jen černě" wait for the first accepted draw: a refused one, or one whose
    // text is not a number, leaves them disabled; the next accepted one enables them.
    void boxesWaitForTheFirstAcceptedDraw_data() {
        // Only the lower bound and the step count vary, while the upper bound stays at 30. The
        // rows fail at different stages, yet each has to give exactly one message and leave the
        // boxes disabled.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("steps");
        // clang-format off
        QTest::newRow("reversed") << "30" << "1500";
        QTest::newRow("too few steps") << "-30" << "10";
        QTest::newRow("not a number") << "abc" << "1500";
        QTest::newRow("range the charts cannot show") << "-1e300" << "1500";
        // clang-format on
    }
    void boxesWaitForTheFirstAcceptedDraw() {
        QFETCH(QString, from);
        QFETCH(QString, steps);
        SetRange(from, "30", steps);
        ClickDraw();
        QCOMPARE(messages->Calls().size(), std::size_t(1));
        QVERIFY(!window->CheckBox1->isEnabled());
        QVERIFY(!window->CheckBox3->isEnabled());
        // The same window is used again, which shows that a refused draw does not block the next
        // one.
        SetRange("-30", "30", "1500");
        ClickDraw();
        QVERIFY(window->CheckBox1->isEnabled());
        QVERIFY(window->CheckBox3->isEnabled());
    }

    void badRangeTextReachesTheErrorBox() {
        SetRange("abc", "30", "1500");
        ClickDraw();
        QCOMPARE(MessageTexts(), QStringList{"'abc' is not a valid floating point value."});
        // Text that is not a number is reported under the application's title, unlike the range
        // and step checks, whose caption is "CHYBA".
        QCOMPARE(messages->Calls()[0].caption, Application->Title());
        QCOMPARE(window->Chart1->Series(0).Count(), 0);
        // The program goes on: a corrected text draws.
        SetRange("-30", "30", "10,5");
        // The step count may be a fraction: 10,5 is accepted where 10 is refused, and it gives 11
        // points. The comma is read as the decimal sign because the fixture sets it.
        ClickDraw();
        // Still the one message from "abc"; the corrected draw added none.
        QCOMPARE(messages->Calls().size(), std::size_t(1));
        QCOMPARE(window->Chart1->Series(0).Count(), 11);
    }

    void sliderRedrawsOnlyWithAuto() {
        ClickDraw();
        // The y value of one point stands for the whole curve. The x values would not do, as they
        // do not depend on the number of apertures.
        const double before = window->Chart1->Series(0).YValue(100);
        window->ScrollBar(TSliderRow::ApertureCount)->setValue(3);
        QCOMPARE(Text("Label2"), QStringLiteral("3"));
        // Read straight after the move, with no turn of the event loop, so the draw has to happen
        // within setValue().
        const double afterAuto = window->Chart1->Series(0).YValue(100);
        QVERIFY(afterAuto != before);

        // With "Auto" off, the label still follows the slider, but the curve waits for the button.
        Child<QCheckBox>("CheckBox2")->setChecked(false);
        window->ScrollBar(TSliderRow::ApertureCount)->setValue(5);
        QCOMPARE(Text("Label2"), QStringLiteral("5"));
        QCOMPARE(window->Chart1->Series(0).YValue(100), afterAuto);
        ClickDraw();
        QVERIFY(window->Chart1->Series(0).YValue(100) != afterAuto);
    }

    // Once a draw has taken longer than a frame (here any draw does), slider moves with
    // "Auto" update their labels at once and merge into one draw after the event loop's turn,
    // with the latest position: no stale position is drawn.
    void slowDrawsLetTheLatestPositionWin() {
        // With a frame of zero, any draw counts as slow. It has to be set before the click,
        // because the time that this draw takes decides how the slider moves after it are handled.
        window->Draws().SetFrame(std::chrono::nanoseconds(0));
        ClickDraw();
        const double before = window->Chart1->Series(0).YValue(100);
        for (int M : {3, 4, 5})
            window->ScrollBar(TSliderRow::ApertureCount)->setValue(M);
        QCOMPARE(Text("Label2"), QStringLiteral("5"));
        // Three moves have passed and the label shows the last, but the curve is still that of the
        // click, because the event loop has not run.
        QCOMPARE(window->Chart1->Series(0).YValue(100), before);
        QVERIFY(window->Draws().IsPending());
        // QTRY_VERIFY keeps the event loop running while it waits, and that lets the pending draw
        // happen.
        QTRY_VERIFY(!window->Draws().IsPending());
        const double latest = window->Chart1->Series(0).YValue(100);
        QVERIFY(latest != before);
        ClickDraw(); // the draw button draws the same position at once
        // Equal values show that the merged draw used position 5, not 3 or 4.
        QCOMPARE(window->Chart1->Series(0).YValue(100), latest);
    }

    // The labels drop trailing zeros (10000 on the first slider gives "10", not "10,000") and keep
    // small values exact (1 on the third gives "0,001"). A new row needs a position other than the
    // slider's starting one, because setValue() with the current value signals no change and the
    // label would not be rewritten.
    void labelTexts_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("D 2500, comma") << ',' << 1 << 2500 << "Label1" << "2,5";
        QTest::newRow("D 2500, point") << '.' << 1 << 2500 << "Label1" << "2.5";
        QTest::newRow("D at max") << ',' << 1 << 10000 << "Label1" << "10";
        QTest::newRow("M") << ',' << 2 << 1000 << "Label2" << "1000";
        QTest::newRow("d at min") << ',' << 3 << 1 << "Label3" << "0,001";
        QTest::newRow("d 1234, point") << '.' << 3 << 1234 << "Label3" << "1.234";
        QTest::newRow("lambda") << ',' << 4 << 450 << "Label8" << "450";
        QTest::newRow("p at min") << ',' << 5 << 1 << "Label13" << "0,1";
        QTest::newRow("p 3") << ',' << 5 << 3 << "Label13" << "0,3";
        // clang-format on
    }
    void labelTexts() {
        QFETCH(char, separator);
        QFETCH(int, slider);
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // Set after the window was built, so the label has to read the separator at each change
        // and not keep the one from startup.
        FormatSettings.DecimalSeparator = separator;
        window->ScrollBar(slider)->setValue(position);
        QCOMPARE(Text(qPrintable(label)), text);
    }

    // At some wavelengths the swatch keeps the colour it had, so the result can depend on the
    // path: 410 stays purple when reached from 409 but blue when reached from 411. At 450 the lime
    // of the starting 546 remains.
    void swatch_data() {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<TColor>("colour");
        // clang-format off
        QTest::newRow("450 leaves it") << QList<int>{450} << clLime;
        QTest::newRow("451 highlight") << QList<int>{451} << clHighlight;
        QTest::newRow("490 leaves it") << QList<int>{451, 490} << clHighlight;
        QTest::newRow("409 then 410 stays purple") << QList<int>{409, 410} << clPurple;
        QTest::newRow("411 then 410 stays blue") << QList<int>{411, 410} << clBlue;
        QTest::newRow("379 black") << QList<int>{379} << clBlack;
        QTest::newRow("650 red") << QList<int>{650} << clRed;
        // clang-format on
    }
    void swatch() {
        QFETCH(QList<int>, positions);
        QFETCH(TColor, colour);
        // The positions are set one after another on the same window, because the earlier ones
        // supply the colour that the last may have to keep.
        for (int position : positions)
            window->ScrollBar(TSliderRow::Wavelength)->setValue(position);
        QCOMPARE(window->Shape1->BrushColor(), colour);
        // The stored brush colour alone does not prove that the shape was repainted, so the pixel
        // at its centre is checked too.
        const QImage painted = window->Shape1->grab().toImage();
        QCOMPARE(painted.pixelColor(painted.rect().center()), ToQColor(colour));
    }

    void clickAtTheEndChangesNothing() {
        QScrollBar *slider = window->ScrollBar(TSliderRow::ApertureCount);
        // The slider starts at 2, so this is a real move to the minimum; the charts are recorded
        // only after it.
        slider->setValue(1);
        const TChartContents drawn = ContentsOf(*window->Chart1);
        // A marker: if the steps below signalled a change, the handler would overwrite it with
        // "1".
        Child<QLabel>("Label2")->setText("untouched");
        slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
        slider->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(slider->value(), 1);
        QCOMPARE(Text("Label2"), QStringLiteral("untouched"));
        QCOMPARE(ContentsOf(*window->Chart1), drawn);
    }

    void autoWithBadRangeReportsEveryMove() {
        ClickDraw();
        const TChartContents drawn = ContentsOf(*window->Chart1);
        // The range is reversed only after a good draw, so the curve must survive both refused
        // ones.
        SetRange("30", "-30", "1500");
        window->ScrollBar(TSliderRow::Wavelength)->setValue(451);
        window->ScrollBar(TSliderRow::Wavelength)->setValue(452);
        // The label and the swatch follow the slider even though the draw that goes with the move
        // is refused.
        QCOMPARE(Text("Label8"), QStringLiteral("452"));
        QCOMPARE(window->Shape1->BrushColor(), clHighlight);
        QCOMPARE(MessageTexts(), (QStringList{Reversed, Reversed}));
        QCOMPARE(ContentsOf(*window->Chart1), drawn);
    }

    // Holding the arrow while the message is open must not keep stepping and stacking boxes.
    void heldArrowGivesOneStepAndOneMessage() {
        int shown = 0;
        // The presenter that was in place comes back as the return value and has to be kept, as it
        // must be reinstated before the test ends.
        auto previous = Application->SetMessagePresenter(std::make_unique<ModalPresenter>(shown));
        SetRange("30", "-30", "1500");
        QScrollBar *slider = window->ScrollBar(TSliderRow::ApertureCount);
        // Four pixels from the right end and at half height, which is on the arrow and not in the
        // trough.
        const QPoint rightArrow(slider->width() - 4, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, rightArrow);
        // Keeps the button down a little longer after the press, so a repeat left over from the
        // time of the open message would still show.
        QTest::qWait(200);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, rightArrow);
        // The modal presenter refers to the local counter, so it has to be replaced before this
        // function returns.
        Application->SetMessagePresenter(std::move(previous));
        QCOMPARE(shown, 1);
        // One step from the starting 2, however long the button was held.
        QCOMPARE(slider->value(), 3);
    }

    void resizeFollowsAnchors() {
        const QSize grow(100, 60);
        window->resize(window->size() + grow);
        // The charts take the growth in both directions, while the right-hand column keeps its
        // size and moves: its x becomes 616 + 100 = 716.
        QCOMPARE(window->Chart1->geometry(), QRect(8, 150, 601 + 100, 379 + 60));
        QCOMPARE(window->Chart2->geometry(), QRect(8, 150, 601 + 100, 379 + 60));
        QCOMPARE(DesignRect(window->Shape1), QRect(716, 150, 121, 17));
        for (const char *name : {"Panel1", "GroupBox1", "RadioGroup1", "GroupBox3"})
            QCOMPARE(DesignRect(Child<QWidget>(name)).x(), 716);
        // The parameter group and its sliders grow in width only, 730 + 100 for the group and 634
        // + 100 for a slider.
        QCOMPARE(Child<QGroupBox>("GroupBox2")->width(), 830);
        QCOMPARE(window->ScrollBar(TSliderRow::Spacing)->width(), 734);
    }

    // No minimum size beyond the one at which the charts have shrunk to nothing. Lower than
    // the design, the right-hand column scrolls and its scroll bar narrows the charts.
    void shrinksUntilTheChartsVanish_data() {
        // The smallest client size follows from the charts: their height is 379 - (537 - 158) = 0
        // at 158, and their width is 601 - (745 - 144) = 0 at 144. A request for 60 x 40 therefore
        // ends at 144 x 158.
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("scrolls");
        // clang-format off
        QTest::newRow("design") << QSize(745, 537) << QSize(745, 537) << false;
        QTest::newRow("narrower") << QSize(500, 537) << QSize(500, 537) << false;
        QTest::newRow("one pixel lower") << QSize(745, 536) << QSize(745, 536) << true;
        QTest::newRow("smaller") << QSize(400, 300) << QSize(400, 300) << true;
        QTest::newRow("charts vanish") << QSize(144, 158) << QSize(144, 158) << true;
        QTest::newRow("smaller still") << QSize(60, 40) << QSize(144, 158) << true;
        // clang-format on
    }
    void shrinksUntilTheChartsVanish() {
        QFETCH(QSize, requested);
        QFETCH(QSize, client);
        QFETCH(bool, scrolls);
        // The sizes in the table are those of the client area, so the height of the menu bar is
        // added before the window is resized.
        const QSize menu(0, window->height() - window->centralWidget()->height());
        window->resize(requested + menu);
        QCOMPARE(window->centralWidget()->size(), client);
        const auto *column = Child<QScrollArea>("RightColumn");
        QCOMPARE(column->verticalScrollBar()->isVisible(), scrolls);
        const int bar = scrolls ? column->verticalScrollBar()->width() : 0;
        QCOMPARE(window->Chart1->height(), 379 + client.height() - 537);
        // The scroll bar takes its width from the chart, and a width cannot go below 0. At 400 x
        // 300 the chart is left with 256 pixels less the bar.
        QCOMPARE(window->Chart1->width(), std::max(0, 601 + client.width() - 745 - bar));
        // The column keeps the design's margin to the right edge and its distance from the
        // chart, and its controls their size.
        QCOMPARE(column->geometry().right(), client.width() - 9);
        // Left out once the chart has no width, because it can then give way no further and the
        // distance is not kept.
        if (window->Chart1->width() > 0)
            QCOMPARE(column->x() - window->Chart1->geometry().right(), 8);
        // The viewport excludes the scroll bar, so the controls keep their 121 pixels with or
        // without one.
        QCOMPARE(column->viewport()->width(), 121);
    }

    // In a window lower than the design each control of the right-hand column scrolls into
    // view when the keyboard reaches it, and a click where it then shows reaches it.
    void lowWindowKeepsTheColumnReachable() {
        const QSize menu(0, window->height() - window->centralWidget()->height());
        window->resize(QSize(745, 400) + menu);
        QWidget *client = window->centralWidget();
        const QWidget *viewport = Child<QScrollArea>("RightColumn")->viewport();
        // The part of the client area through which the column shows. It stays in place while the
        // content scrolls, so it needs to be worked out only once.
        const QRect visible(viewport->mapTo(client, QPoint()), viewport->size());
        QVERIFY(visible.bottom() < client->height());
        QVERIFY(!visible.intersects(window->Chart1->geometry()));
        // The order jumps up and down the column, so the content has to scroll in both directions.
        for (QWidget *control : QList<QWidget *>{window->Button1, window->Edit3, window->Edit4,
                                                 window->RadioGroup1Items->button(1),
                                                 window->CheckBox2}) {
            // The focus is given with the reason that the Tab key would give, without pressing Tab
            // all the way to each control.
            control->setFocus(Qt::TabFocusReason);
            // Mapped again for each control, after its focus has moved the content; the whole
            // control must be visible, not just a part.
            const QRect shown(control->mapTo(client, QPoint()), control->size());
            QVERIFY2(visible.contains(shown), qPrintable(control->objectName()));
        }
        QVERIFY(window->CheckBox2->isChecked());
        const QPoint autoCentre = window->CheckBox2->mapTo(window.get(), QPoint(8, 8));
        // The click goes to the native window, so Qt itself finds the widget under the point. Sent
        // straight to the check box, it would arrive even if the box were scrolled out of sight.
        // CheckBox2 was the last to get the focus, so it is in view here.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, autoCentre);
        QVERIFY(!window->CheckBox2->isChecked());
    }

    // The menu bar from the keyboard: a lone Alt highlights "Nápověda", the arrows move
    // along the bar, Enter triggers an item or opens "Nástroje", Esc returns the focus.
    void menuBarFromTheKeyboardAfterAlt() {
        QMenuBar *bar = window->menuBar();
        auto *tools = Child<QMenu>("Nastroje");
        window->activateWindow();
        window->Edit1->setFocus();
        // Alt is pressed and released with no other key between, which is what moves the focus to
        // the menu bar.
        QTest::keyClick(window->Edit1, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), window->Npovda1);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), window->Oprogramu1);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), tools->menuAction());
        QTest::keyClick(bar, Qt::Key_Return);
        QTRY_VERIFY(tools->isVisible());
        // Leaving takes two presses of Esc: this one closes the opened menu, and the next, sent to
        // the bar, gives the focus back to Edit1.
        QTest::keyClick(tools, Qt::Key_Escape);
        QTRY_VERIFY(!tools->isVisible());
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), window->Edit1);

        // The spy is attached only now, so the count below covers just the Enter that follows. Alt
        // starts again at the first item, although the arrows had moved on to the third.
        QSignalSpy help(window->Npovda1, &QAction::triggered);
        QTest::keyClick(window->Edit1, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(bar, Qt::Key_Return);
        QCOMPARE(help.size(), 1);
    }

    // F10 opens "Nástroje"; Down and Enter tick its first item, Esc returns the focus.
    void f10OpensTheToolsMenu() {
        auto *tools = Child<QMenu>("Nastroje");
        window->activateWindow();
        window->Edit1->setFocus();
        QTest::keyClick(window->Edit1, Qt::Key_F10);
        QTRY_VERIFY(tools->isVisible());
        QTest::keyClick(tools, Qt::Key_Down);
        QTest::keyClick(tools, Qt::Key_Return);
        QTRY_VERIFY(!tools->isVisible());
        // FringeStrips is the item that one press of Down reaches, so reordering the menu would
        // break this check.
        QVERIFY(window->ToolItem(TTool::FringeStrips)->isChecked());
        // Opened a second time, because Enter closed the menu and leaving it by Esc has still to
        // be tried.
        QTest::keyClick(window->Edit1, Qt::Key_F10);
        QTRY_VERIFY(tools->isVisible());
        QTest::keyClick(tools, Qt::Key_Escape);
        QTRY_VERIFY(!tools->isVisible());
        QTest::keyClick(window->menuBar(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), window->Edit1);
    }

    // Each group's frame line runs through its caption, above the group's first control:
    // the rows above that control hold the line and the background only.
    void groupFramesClearTheirFirstControls_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("first");
        // clang-format off
        QTest::newRow("GroupBox2") << "GroupBox2" << "ScrollBar1";
        QTest::newRow("GroupBox1") << "GroupBox1" << "Edit1";
        QTest::newRow("RadioGroup1") << "RadioGroup1" << "RadioGroup1Item0";
        QTest::newRow("GroupBox3") << "GroupBox3" << "Edit4";
        // clang-format on
    }
    void groupFramesClearTheirFirstControls() {
        QFETCH(QString, group);
        QFETCH(QString, first);
        QGroupBox *box = Child<QGroupBox>(qPrintable(group));
        const QWidget *control = Child<QWidget>(qPrintable(first));
        // Image pixels are used as widget coordinates below, which holds only at a device pixel
        // ratio of 1.
        const QImage image = box->grab().toImage();
        const QRgb background = box->palette().color(QPalette::Window).rgb();
        // The columns over the control, right of the caption.
        const int captionEnd = 8 + box->fontMetrics().horizontalAdvance(box->title()) + 8;
        // Starts to the right of the caption, so that its letters are not taken for parts of the
        // frame line.
        const int left = std::max(control->x(), captionEnd);
        const int right = control->geometry().right();
        // Without this guard, a caption that covers the control's whole width would leave no
        // columns to look at, and the rows would be judged on nothing.
        QVERIFY(left < right);
        QList<int> lineRows;
        for (int y = 0; y < control->y(); ++y) {
            bool allBackground = true;
            bool uniform = true;
            for (int x = left; x <= right; ++x) {
                // A row may be plain background or a single colour from end to end. One that mixes
                // colours means that something other than the frame line was drawn there.
                allBackground = allBackground && image.pixel(x, y) == background;
                uniform = uniform && image.pixel(x, y) == image.pixel(left, y);
            }
            if (!allBackground) {
                QVERIFY2(uniform, qPrintable(QStringLiteral("row %1 is not a line").arg(y)));
                lineRows << y;
            }
        }
        QVERIFY2(!lineRows.isEmpty(), "no frame line above the first control");
        // The line may be two pixels thick, but the rows must touch: 7 and 8 pass, while 7 and 9
        // fail although they too are only two.
        QVERIFY2(lineRows.size() <= 2 && lineRows.last() - lineRows.first() < 2,
                 qPrintable(QStringLiteral("%1 rows drawn").arg(lineRows.size())));
        // The line should cross the middle of the caption, with one pixel allowed for rounding: a
        // font height of 15 gives 15 / 2 = 7, so a line that starts at row 6, 7 or 8 passes.
        const int halfCaption = box->fontMetrics().height() / 2;
        QVERIFY2(std::abs(lineRows.first() - halfCaption) <= 1,
                 qPrintable(QStringLiteral("line at row %1").arg(lineRows.first())));
    }

    // With the fonts that stand in for the design's, every caption fits its control.
    void noCaptionIsCutOff() {
        // Covers push buttons, check boxes and radio items alike. The size hint includes the frame
        // or the tick mark, so it says more than the width of the text would.
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // A label also has to lie wholly within its parent, which would otherwise clip it even
            // if the label itself were wide enough.
            const QRect inParent = label->geometry();
            QVERIFY2(label->parentWidget()->rect().contains(inParent), qPrintable(label->text()));
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        }
        // Strictly less, because the edit's own frame takes some of the width. Only the starting
        // texts are measured.
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->width(),
                     qPrintable(edit->objectName()));
    }

    void konecCloses() {
        QTest::mouseClick(Child<QPushButton>("Button4"), Qt::LeftButton);
        // The window is closed but must still exist: the fixture owns it and destroys it in
        // Stop(), so it must not delete itself on closing.
        QVERIFY(!window->isVisible());
    }
};

REGISTER_TEST(MainWindowTest);
#include "MainWindowTest.moc"
