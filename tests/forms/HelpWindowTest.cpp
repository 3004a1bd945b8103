#include "ColorConversion.h"
#include "Colors.h"
#include "DialogChecks.h"
#include "TestRegistry.h"
#include "napoveda1.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <QWindow>
#include <iterator>
#include <utility>

namespace {

// A point is 1/72 inch, so at 96 dpi 10 pt is 13.33 px and 20 pt is 26.67 px.
constexpr qreal Pt(qreal points) {
    return points * 4.0 / 3.0;
} // 96 dpi

// One row for each text block, empty ones included: a row's position in the table is the block
// number it is checked against.
struct ExpectedParagraph {
    const char *text;
    bool centred;
    bool bullet;
    qreal leftMargin; // px, every line
    qreal textIndent; // px, added to the first line
};

// The help text as the user sees it: title, then three sections of a bulleted heading (text
// 10 pt from the left edge) and paragraphs indented 20 pt as a whole.
const ExpectedParagraph Expected[] = {
    {"", false, false, 0, 0},
    {"NÁPOVĚDA", true, false, 0, 0},
    {"", true, false, 0, 0},
    {"", true, false, 0, 0},
    {"Základní informace", false, true, Pt(10), 0},
    {"Program slouží k výpočtu pruhovka na čtvercovém otvoru a lineární mřížce.", false, false,
     Pt(20), 0},
    {"Používá se Fraunhoferova aproximace.", false, false, Pt(20), 0},
    {"Základní vztahy lze nalést ve skriptech Úvod do optiky v kapitole III. ", false, false,
     Pt(20), 0},
    {"", false, false, Pt(20), 0},
    {"Vstupní hodnoty", false, true, Pt(10), 0},
    {"D = vzdálenost stínítka od mřížky.", false, false, Pt(20), 0},
    {"M = počet otvorů.", false, false, Pt(20), 0},
    {"d = vzdálenost otvorů na mřížce.", false, false, Pt(20), 0},
    {"lambda = vlnová délka záření, v grafu se zobrazuje i příslušná barva (přibližně).", false,
     false, Pt(20), 0},
    {"p = rozměr pruhovkového otvoru ve směru rovnoběžném s mřížkou.", false, false, Pt(20), 0},
    {"", false, false, Pt(20), 0},
    {"Poznámky k výpočtu", false, true, Pt(10), 0},
    {"Pro M = 1 se jedná o pruhovku na otvoru, pro M = 2 Youngův pokus.", false, false, Pt(20), 0},
    {"Graf se vykresluje automaticky pokud není vypnuto políčko Auto.", false, false, Pt(20), 0},
    {"Dvojklikem na graf se zobrazí poloha ve směru x.", false, false, Pt(20), 0},
    {"Vybranou oblast grafu lze zvětšit kliknutím a tažením myši doprava, tažením doleva se vrátí "
     "původní velikost.",
     false, false, Pt(20), 0},
    {"Pokud je zaškrtnuto Fixuj, tak se zobrazená křivka nepřekreslí, ale objeví nová.", false,
     false, Pt(20), 0},
    {"", false, false, Pt(20), 0},
};
// Follows the table by itself, while the two indices below, and those in lineStarts_data, are
// written by hand and must be moved when a row is added or removed.
constexpr int ExpectedCount = static_cast<int>(std::size(Expected));
constexpr int LongestParagraph = 20;
constexpr int LastTextParagraph = 21;
// Two steps of the layout's rounding. 20 pt is 26.667 px, and the nearest multiples of 1/64 px are
// 26.656 and 26.672, both well within 1/32.
constexpr qreal LayoutPrecision = 1.0 / 32; // the layout rounds positions to 1/64 px

// How many times the text has been built before it is inspected, and whether a stray
// paragraph and character format was left in the text before the last build.
enum class Build { First, Second, AfterStrayFormat };

// Leaves the text as it stands after one or two builds. The stray case puts a centred, indented,
// numbered paragraph at the end in between, to show that a rebuild inherits neither its format nor
// its list.
void BuildText(Tnapoveda &help, Build build) {
    help.FormActivate();
    if (build == Build::First)
        return;
    if (build == Build::AfterStrayFormat) {
        QTextCursor cursor = help.RichEdit1->textCursor();
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat stray;
        stray.setAlignment(Qt::AlignHCenter);
        stray.setLeftMargin(50);
        stray.setTextIndent(30);
        cursor.setBlockFormat(stray);
        cursor.createList(QTextListFormat::ListDecimal);
        // textCursor() returned a copy. Handing it back moves the edit's own cursor into the stray
        // paragraph, where a rebuild that inserts at the current cursor would pick up its format.
        help.RichEdit1->setTextCursor(cursor);
    }
    help.FormActivate();
}

// What the user does; the focus moves as the platform reports it.
enum Step {
    // The enum is unscoped so that its values convert to int for the QList<int> column of
    // activation_data; activation() casts them back.
    MenuFromMain, // in the main window, chooses "Nápověda"
    ActivateMain, // clicks into the main window
    ActivateHelp, // clicks into the help window
    LeaveProgram, // switches to another program
    CloseHelp,    // closes the help window with its close box
};

// The offscreen platform has no other program to switch to. A bare window of this process
// takes the focus and is destroyed, which leaves the program without a focus window and
// reports nothing; then the report a desktop sends when another program takes the focus.
void LeaveTheProgram() {
    {
        // The inner scope destroys this window before the focus is checked below.
        QWindow elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    }
    // The report sent next is true only if no window of the program has the focus, so that is
    // confirmed first.
    QCOMPARE(QGuiApplication::focusWindow(), nullptr);
    emit qGuiApp->focusWindowChanged(nullptr);
}

// Activation arrives as an event, so the next step must wait for it. A failed wait returns from
// this helper alone; a test that must stop then has to ask QTest::currentTestFailed().
void Activate(QWidget &window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Each step ends with the focus settled, except CloseHelp, which checks only that the window is
// hidden.
void Perform(Step step, QWidget &main, Tnapoveda &help) {
    switch (step) {
    case MenuFromMain:
        // The menu belongs to the main window, so that window takes the focus first. This is what
        // makes choosing the menu while help is open a move from the main window into help, and
        // thus a second build.
        Activate(main);
        help.ShowAndRaise();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        break;
    case ActivateMain:
        Activate(main);
        break;
    case ActivateHelp:
        Activate(help);
        break;
    case LeaveProgram:
        LeaveTheProgram();
        break;
    case CloseHelp:
        help.close();
        QVERIFY(!help.isVisible());
        break;
    }
}

// A stand-in for the main window.
struct MainWindow {
    QWidget window;
    // Must follow window, whose address it takes as parent. The parent deletes the button, so
    // nothing else has to.
    QPushButton *button = new QPushButton(QStringLiteral("Vykresli"), &window);
    MainWindow() {
        window.setGeometry(20, 40, 300, 200);
        button->setGeometry(10, 10, 100, 30);
        window.show();
    }
};

QPoint CentreInWindow(const QWidget &widget) {
    return widget.mapTo(widget.window(), widget.rect().center());
}

} // namespace

// Lets Build serve as the type of a test data column.
Q_DECLARE_METATYPE(Build)

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A desktop that shows the window without activating it still shows the text.
    void textShownWithoutActivation() {
        Tnapoveda help;
        // Keeps the window from being activated by show(), so the text cannot come from an
        // activation.
        help.setAttribute(Qt::WA_ShowWithoutActivating);
        help.show();
        QVERIFY(help.RichEdit1->toPlainText().contains(QStringLiteral("NÁPOVĚDA")));
    }

    void window() {
        Tnapoveda help;
        VerifyFixedDialog(help, QString::fromUtf8("Nápověda"), QSize(681, 481));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(help.RichEdit1->objectName(), QStringLiteral("RichEdit1"));
        QCOMPARE(help.RichEdit1->geometry(), QRect(8, 8, 665, 465));
        QCOMPARE(QFontInfo(help.RichEdit1->font()).pixelSize(), 16);
        QVERIFY(help.RichEdit1->frameShadow() == QFrame::Sunken);
    }

    void textKeepsItsColoursAndCannotBeEdited() {
        Tnapoveda help;
        help.FormActivate();
        const QString before = help.RichEdit1->toPlainText();
        help.RichEdit1->setFocus();
        QTest::keyClicks(help.RichEdit1, QStringLiteral("x"));
        QTest::keyClick(help.RichEdit1, Qt::Key_Delete);
        QTest::keyClick(help.RichEdit1, Qt::Key_Backspace);
        QCOMPARE(help.RichEdit1->toPlainText(), before);
        // Editing must be prevented without disabling the widget, which would grey the text; the
        // colours below are those of the active state.
        QVERIFY(help.RichEdit1->isEnabled());
        const QPalette colours = help.RichEdit1->palette();
        QCOMPARE(colours.color(QPalette::Active, QPalette::Base), ToQColor(clWindow));
        QCOMPARE(colours.color(QPalette::Active, QPalette::Text), ToQColor(clWindowText));
    }

    // Crosses the three builds with the 23 paragraphs, giving 69 rows, so a failure names both the
    // build and the paragraph.
    void paragraphs_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<int>("index");
        const std::pair<Build, const char *> builds[] = {
            {Build::First, "first build"},
            {Build::Second, "rebuild"},
            {Build::AfterStrayFormat, "rebuild after a stray format"}};
        for (const auto &[build, name] : builds)
            for (int index = 0; index < ExpectedCount; ++index)
                // clang-format off
                QTest::addRow("%s, paragraph %d", name, index) << build << index;
                // clang-format on
    }
    void paragraphs() {
        QFETCH(Build, build);
        QFETCH(int, index);
        Tnapoveda help;
        BuildText(help, build);
        const ExpectedParagraph &expected = Expected[index];
        const QTextBlock block = help.RichEdit1->document()->findBlockByNumber(index);
        const QTextBlockFormat format = block.blockFormat();
        QCOMPARE(block.text(), QString::fromUtf8(expected.text));
        // The mask drops any vertical alignment bits, which do not matter here.
        QCOMPARE(format.alignment() & Qt::AlignHorizontal_Mask,
                 expected.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        // textList() is null for a block in no list, so this also finds a numbered list left over
        // from the stray format.
        QCOMPARE(block.textList() != nullptr, expected.bullet);
        if (expected.bullet)
            QCOMPARE(block.textList()->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(format.leftMargin(), expected.leftMargin);
        QCOMPARE(format.textIndent(), expected.textIndent);
    }

    void textHoldsEachParagraphOnce_data() {
        QTest::addColumn<Build>("build");
        // clang-format off
        QTest::newRow("first build") << Build::First;
        QTest::newRow("rebuild") << Build::Second;
        QTest::newRow("rebuild after a stray format") << Build::AfterStrayFormat;
        // clang-format on
    }
    void textHoldsEachParagraphOnce() {
        QFETCH(Build, build);
        Tnapoveda help;
        BuildText(help, build);
        QStringList lines;
        for (const ExpectedParagraph &paragraph : Expected)
            lines << QString::fromUtf8(paragraph.text);
        // A rebuild that added to the old text instead of replacing it would give more than the
        // table's 23 blocks. toPlainText() puts a newline between blocks, hence the join below.
        QCOMPARE(help.RichEdit1->document()->blockCount(), ExpectedCount);
        QCOMPARE(help.RichEdit1->toPlainText(), lines.join(QLatin1Char('\n')));
    }

    // Where the laid-out lines start: a wrapped paragraph keeps its indent on every line, and
    // a heading's text starts right of its bullet.
    void lineStarts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("minimumLines");
        QTest::addColumn<qreal>("start");
        // clang-format off
        QTest::newRow("longest paragraph wraps at 20 pt") << LongestParagraph << 2 << Pt(20);
        QTest::newRow("plain paragraph at 20 pt") << 6 << 1 << Pt(20);
        QTest::newRow("first heading at 10 pt") << 4 << 1 << Pt(10);
        QTest::newRow("last heading at 10 pt") << 16 << 1 << Pt(10);
        QTest::newRow("opening empty line at the margin") << 0 << 1 << qreal(0);
        // clang-format on
    }
    // The window is really shown here, since the line positions depend on the width the text is
    // laid out in.
    void lineStarts() {
        QFETCH(int, index);
        QFETCH(int, minimumLines);
        QFETCH(qreal, start);
        MainWindow main;
        Tnapoveda help;
        Perform(MenuFromMain, main.window, help);
        const QTextLayout *layout = help.RichEdit1->document()->findBlockByNumber(index).layout();
        // For the longest paragraph this demands at least two lines; on a single line the loop
        // would say nothing about the indent of wrapped lines.
        QVERIFY(layout->lineCount() >= minimumLines);
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY(qAbs(layout->lineAt(i).x() - start) < LayoutPrecision);
    }

    void titleIsCentred() {
        MainWindow main;
        Tnapoveda help;
        Perform(MenuFromMain, main.window, help);
        const QTextLine title =
            help.RichEdit1->document()->findBlockByNumber(1).layout()->lineAt(0);
        // Makes the next check meaningful: a title narrower than half the line, if left-aligned,
        // would have its centre more than a quarter of the line away from the middle.
        QVERIFY(title.naturalTextWidth() < title.width() / 2);
        const qreal textCentre = title.naturalTextRect().center().x();
        QVERIFY(qAbs(textCentre - (title.x() + title.width() / 2)) < 1.0);
    }

    void wholeTextReachable() {
        MainWindow main;
        Tnapoveda help;
        Perform(MenuFromMain, main.window, help);
        QTextEdit *edit = help.RichEdit1;
        QScrollBar *bar = edit->verticalScrollBar();
        const bool fits = edit->document()->size().height() <= edit->viewport()->height();
        // Font metrics decide whether the text fits, so both outcomes are accepted; only a text
        // that overflows without a scroll range fails.
        QVERIFY(fits || bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // The last paragraph with text, not the empty one after it, has to be visible once
        // scrolled to the end. cursorRect() is in viewport coordinates, so it already accounts for
        // the scrolling.
        QTextCursor lastText(edit->document()->findBlockByNumber(LastTextParagraph));
        lastText.movePosition(QTextCursor::EndOfBlock);
        QVERIFY(edit->viewport()->rect().contains(edit->cursorRect(lastText)));
    }

    // Shrunk to fit a small screen, the window keeps the text area's margins, and the whole
    // text stays reachable by scrolling.
    void shrunkWindowKeepsTheTextArea() {
        Tnapoveda help;
        help.setFixedSize(681, 300);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // The margins stay 8 px on every side: 300 - 2 * 8 = 284 high, with the width unchanged at
        // 665.
        QCOMPARE(help.RichEdit1->geometry(), QRect(8, 8, 665, 284));
        QVERIFY(help.RichEdit1->verticalScrollBar()->maximum() > 0);
    }

    // The expected count is one build for the first showing and one more each time help takes the
    // focus straight from the main window or is opened again. Coming back from another program
    // adds none. So "back and forth twice" gives 1 + 1 + 1 = 3.
    void activation_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("builds");
        // clang-format off
        QTest::newRow("first showing") << QList<int>{MenuFromMain} << 1;
        QTest::newRow("menu again while open") << QList<int>{MenuFromMain, MenuFromMain} << 2;
        QTest::newRow("menu after closing") << QList<int>{MenuFromMain, CloseHelp, MenuFromMain} << 2;
        QTest::newRow("switching to the main window") << QList<int>{MenuFromMain, ActivateMain} << 1;
        QTest::newRow("click into it from the main window") << QList<int>{MenuFromMain, ActivateMain, ActivateHelp} << 2;
        QTest::newRow("back and forth twice") << QList<int>{MenuFromMain, ActivateMain, ActivateHelp, ActivateMain, ActivateHelp} << 3;
        QTest::newRow("back from another program") << QList<int>{MenuFromMain, LeaveProgram, ActivateHelp} << 1;
        QTest::newRow("from another program into the main window, then into help") << QList<int>{MenuFromMain, LeaveProgram, ActivateMain, ActivateHelp} << 2;
        // What counts is where the focus comes from last: the main window was active earlier, but
        // help is entered from outside the program, so there is no second build.
        QTest::newRow("left from the main window, back straight into help") << QList<int>{MenuFromMain, ActivateMain, LeaveProgram, ActivateHelp} << 1;
        // clang-format on
    }
    void activation() {
        QFETCH(QList<int>, steps);
        QFETCH(int, builds);
        MainWindow main;
        Tnapoveda help;
        // Connected before the first step, so the build of the first showing is counted too.
        QSignalSpy rebuilt(&help, &Tnapoveda::TextRebuilt);
        for (int step : steps) {
            Perform(static_cast<Step>(step), main.window, help);
            // After a failed step the focus is not where the later steps expect it, and their
            // counts would mislead.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(rebuilt.count(), builds);
        QCOMPARE(help.RichEdit1->document()->blockCount(), ExpectedCount);
    }

    void scrollPositionSurvivesReturnFromAnotherProgram() {
        MainWindow main;
        Tnapoveda help;
        Perform(MenuFromMain, main.window, help);
        MakeScrollable(*help.RichEdit1);
        QScrollBar *bar = help.RichEdit1->verticalScrollBar();
        bar->setValue(bar->maximum());
        Perform(LeaveProgram, main.window, help);
        Perform(ActivateHelp, main.window, help);
        // A rebuild would drop the added lines, and if the text then fitted, value and maximum
        // would both be 0 and compare equal; this check rules that out.
        QVERIFY(bar->value() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void mainWindowStaysUsable() {
        MainWindow main;
        Tnapoveda help;
        Perform(MenuFromMain, main.window, help);
        QVERIFY(!help.isModal());
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);
        QSignalSpy clicked(main.button, &QPushButton::clicked);
        // The click goes through the QWindow, where a modal help window would have blocked it.
        QTest::mouseClick(main.window.windowHandle(), Qt::LeftButton, {},
                          CentreInWindow(*main.button));
        QCOMPARE(clicked.count(), 1);
    }

    void placement() {
        MainWindow main;
        Tnapoveda help;
        Perform(MenuFromMain, main.window, help);
        const QRect desktop = help.screen()->availableGeometry();
        // The first showing centres the window, frame included, in the usable screen area; one
        // pixel is allowed for integer rounding.
        QVERIFY((help.frameGeometry().center() - desktop.center()).manhattanLength() <= 1);
        const QPoint leftAt(30, 50);
        help.move(leftAt);
        const QPoint moved = help.pos();
        help.close();
        Perform(MenuFromMain, main.window, help);
        // Closing and reopening from the menu must keep the place the user chose.
        QCOMPARE(help.pos(), moved);
    }
};

REGISTER_TEST(HelpWindowTest);
#include "HelpWindowTest.moc"
