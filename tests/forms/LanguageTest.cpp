/*
 * Checks the switch between Czech and English, from the translation files up to the texts in the
 * program's windows. One test parses the files as XML and compares each translation with its
 * source, and another loads the embedded result. The rest open the real windows through TProgram,
 * switch by triggering the language menu items and read the texts back. TTextWalk gathers those
 * texts with their places, and TCzechDetector, built from the same files, tells which are still
 * Czech. Start() has to succeed before Choose() or Texts(), because it opens the screen window
 * that Texts() walks.
 */
#include "Chart.h"
#include "FormatSettings.h"
#include "MessageRecorder.h"
#include "StartUp.h"
#include "TestRegistry.h"
#include "napoveda1.h"
#include "stinitko1.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

namespace {

// The translation files the build compiles (a CMake list).
QStringList TranslationFiles() {
    return QString::fromUtf8(PRUHOVKA_TRANSLATION_FILES).split(QLatin1Char(';'));
}

// One entry of a Qt translation file. The type is the attribute of its translation element, such
// as "unfinished"; a finished entry has none, which gives an empty string here.
struct TMessage {
    QString context, source, translation, type;
};

// Returns the entries of all contexts in file order. A file that cannot be opened or parsed gives
// an empty list instead of an error, so callers must treat an empty list as a failure.
QList<TMessage> Messages(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDomDocument document;
    if (!document.setContent(&file))
        return {};
    QList<TMessage> messages;
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int i = 0; i < contexts.size(); ++i) {
        const QDomElement context = contexts.at(i).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        // Steps from sibling to sibling, which keeps each message with the context whose name was
        // read above.
        for (QDomElement message = context.firstChildElement(QStringLiteral("message"));
             !message.isNull(); message = message.nextSiblingElement(QStringLiteral("message"))) {
            const QDomElement translation =
                message.firstChildElement(QStringLiteral("translation"));
            messages.append({name, message.firstChildElement(QStringLiteral("source")).text(),
                             translation.text(), translation.attribute(QStringLiteral("type"))});
        }
    }
    return messages;
}

// A set, so order and repetition do not count: "%1 of %2" matches "%2: %1", but a translation that
// drops %2 does not match.
QSet<QString> Placeholders(const QString &text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Splits at everything that is not a letter and puts the words in lower case, so "Vykresli (graf)"
// gives "vykresli" and "graf". Words of one or two letters are dropped, because such short ones
// are easily shared by both languages.
QStringList Words(const QString &text) {
    static const QRegularExpression wordSeparator(QStringLiteral("[^\\p{L}]+"));
    QStringList words;
    for (const QString &word : text.split(wordSeparator, Qt::SkipEmptyParts))
        if (word.size() >= 3)
            words << word.toLower();
    return words;
}

// A text is taken for Czech when it has a letter with a Czech diacritic, or a word (three
// letters or more) of our Czech source texts that no English translation uses ("Vykresli",
// "Graf", "Fraunhoferova"). A Czech word spelled like an English one goes unnoticed.
class TCzechDetector {
public:
    // Two passes are needed: the English words have to be complete before any Czech word is tested
    // against them. In a single pass a word shared with a later translation would be kept as Czech
    // and raise false alarms on English texts.
    explicit TCzechDetector(const QList<TMessage> &messages) {
        QSet<QString> english;
        for (const TMessage &message : messages)
            for (const QString &word : Words(message.translation))
                english.insert(word);
        for (const TMessage &message : messages)
            for (const QString &word : Words(message.source))
                if (!english.contains(word))
                    czechWords_.insert(word);
    }
    bool IsCzech(const QString &text) const {
        // The cheap and certain sign first: one such letter settles it, whether or not the word
        // occurs in the translation files.
        static const QRegularExpression diacritic(
            QString::fromUtf8("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
        if (diacritic.match(text).hasMatch())
            return true;
        for (const QString &word : Words(text))
            if (czechWords_.contains(word))
                return true;
        return false;
    }
    // Lets a test make sure that the vocabulary was really loaded. With an empty one only the
    // diacritics would be noticed.
    qsizetype WordCount() const { return czechWords_.size(); }

private:
    QSet<QString> czechWords_;
};

// The place is part of the comparison, so two walks are equal only if the same texts appear at the
// same places in the same order.
struct TShownText {
    QString where, text;
    bool operator==(const TShownText &) const = default;
};

// Every text a user sees or a screen reader reads, with where it is.
class TTextWalk {
public:
    QList<TShownText> texts;

    // The casts are tried independently, not as alternatives, and each gives null for a widget of
    // another class. The common texts such as tips and accessible names are read from every
    // widget.
    void Widget(const QWidget &widget, const QString &where) {
        Add(where + QStringLiteral(" title"), widget.windowTitle());
        Add(where + QStringLiteral(" tip"), widget.toolTip());
        Add(where + QStringLiteral(" accessible name"), widget.accessibleName());
        Add(where + QStringLiteral(" accessible description"), widget.accessibleDescription());
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            Add(where, label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
            Add(where, button->text());
        if (const auto *box = qobject_cast<const QGroupBox *>(&widget))
            Add(where, box->title());
        if (const auto *edit = qobject_cast<const QTextEdit *>(&widget))
            Add(where, edit->toPlainText());
        // All items are read, not just the chosen one, as the others show up once the list is
        // opened.
        if (const auto *combo = qobject_cast<const QComboBox *>(&widget))
            for (int i = 0; i < combo->count(); ++i)
                Add(where, combo->itemText(i));
        if (const auto *chart = qobject_cast<const TChart *>(&widget))
            Chart(*chart, where);
        for (const QAction *action : widget.actions())
            Action(*action, where);
    }
    void Window(const QWidget &window) {
        // isVisibleTo asks whether the widget would show if the window were shown, so the walk
        // also works on a window that is not open. Menus are left out here; Menu() walks them by
        // name.
        for (const QWidget *widget : window.findChildren<QWidget *>())
            if (widget->isVisibleTo(&window) && !qobject_cast<const QMenu *>(widget))
                Widget(*widget, widget->objectName());
        Widget(window, window.objectName());
    }
    // The menu's own language items stay in their own languages.
    void Menu(const QMenu &menu, const QString &where) {
        if (menu.objectName() == QLatin1String("Jazyk"))
            return;
        Add(where, menu.title());
        // A submenu is entered recursively and adds its object name to the place, so an item's
        // place reads like a path from the top menu.
        for (const QAction *action : menu.actions()) {
            if (action->menu())
                Menu(*action->menu(), where + QLatin1Char('/') + action->menu()->objectName());
            else
                Action(*action, where);
        }
    }

private:
    void Add(const QString &where, const QString &text) {
        // Empty texts are left out, so an unset tip or title adds no entry. A text that vanished
        // would therefore go missing from the list instead of appearing as blank.
        if (!text.isEmpty())
            texts.append({where, text});
    }
    void Action(const QAction &action, const QString &where) {
        Add(where + QLatin1Char('/') + action.objectName(), action.text());
        // Qt derives the tip from the action's text when none is set, so this entry often repeats
        // the one above.
        Add(where + QLatin1Char('/') + action.objectName() + QStringLiteral(" tip"),
            action.toolTip());
    }
    // These texts belong to the chart itself and not to child widgets, so the search for children
    // in Window() would not find them.
    void Chart(const TChart &chart, const QString &where) {
        Add(where + QStringLiteral(" x axis"), chart.xAxis->label());
        Add(where + QStringLiteral(" y axis"), chart.yAxis->label());
        Add(where + QStringLiteral(" note"), chart.Note().Text());
        Add(where + QStringLiteral(" facts"), chart.Facts().Text());
        for (const TChartLegendEntry &entry : chart.Legend().Entries())
            Add(where + QStringLiteral(" legend"), entry.text);
    }
};

// The program's windows with a sodium doublet drawn, the tools with texts on the charts on,
// a curve held, the help and screen windows open.
struct TProgram {
    // The order of the members matters: the recorder is there before the windows are created and
    // outlives them, and main refers into windows, which must be initialised first.
    MessageRecorder messages;
    TProgramWindows windows = CreateProgramWindows();
    Tzakladni &main = *windows.zakladni;

    // Gives false when a window does not appear in time, so tests verify the result before they go
    // on.
    bool Start() {
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            return false;
        // Actions are looked up by object name, so these strings have to follow any renaming in
        // the window.
        for (const char *tool : {"NastrojeLegenda", "NastrojeUdaje", "NastrojePresnaMaxima"})
            main.findChild<QAction *>(QString::fromLatin1(tool))->setChecked(true);
        main.findChild<QAction *>(QStringLiteral("PrikladSodik"))->trigger();
        // Has to be set before the click. The tests of the curves rely on the draw leaving points
        // in both series.
        main.CheckBox1->setChecked(true);
        main.Button1->click();
        main.Npovda1->trigger();
        main.NastrojeStinitko->trigger();
        // The screen window is asked for only after its menu action has been triggered.
        return QTest::qWaitForWindowExposed(windows.napoveda.get()) &&
               QTest::qWaitForWindowExposed(main.ScreenWindow());
    }
    // The enum value serves as the index into the menu items, so both must keep the same order:
    // Czech 0, English 1. The posted change events are delivered at once, so the texts are already
    // new when this returns.
    void Choose(TInterfaceLanguage language) {
        main.LanguageItems[static_cast<std::size_t>(language)]->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QList<TShownText> Texts() const {
        TTextWalk walk;
        walk.Window(main);
        walk.Menu(*main.findChild<QMenu *>(QStringLiteral("Nastroje")), QStringLiteral("Nastroje"));
        walk.Window(*windows.napoveda);
        walk.Window(*main.ScreenWindow());
        // Possible because Window() judges visibility relative to the window and not to the
        // screen.
        walk.Window(*windows.oprogramu); // not open, but its texts must follow as well
        return walk.texts;
    }
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // The fields typed below, such as "12,5", and the line "588,995" expected in the facts depend
    // on the comma.
    void init() { FormatSettings.DecimalSeparator = ','; }
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    // Complete, finished, and with the same placeholders and the same spaces at the ends.
    void everySourceTextHasItsTranslation() {
        for (const QString &path : TranslationFiles()) {
            const QList<TMessage> messages = Messages(path);
            // Messages() gives an empty list for an unreadable file, and the loop below would then
            // pass without checking anything.
            QVERIFY2(!messages.isEmpty(), qPrintable(path));
            for (const TMessage &m : messages) {
                const QString where = path + QStringLiteral(": ") + m.context +
                                      QStringLiteral(" \"") + m.source + QLatin1Char('"');
                QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(where + " is empty"));
                QVERIFY2(m.type.isEmpty(), qPrintable(where + " is " + m.type));
                QVERIFY2(Placeholders(m.translation) == Placeholders(m.source),
                         qPrintable(where + " has other placeholders"));
                // Compares whether there is a space at each end, not how many there are.
                QVERIFY2(m.translation.endsWith(QLatin1Char(' ')) ==
                                 m.source.endsWith(QLatin1Char(' ')) &&
                             m.translation.startsWith(QLatin1Char(' ')) ==
                                 m.source.startsWith(QLatin1Char(' ')),
                         qPrintable(where + " has other spaces at its ends"));
            }
        }
    }

    // The program carries it: the build's compiled translation, embedded.
    void theEmbeddedTranslationLoads() {
        QTranslator english;
        // Loads straight from the program's resources, with Qt adding the .qm suffix. The
        // translator is never installed, so this test changes no interface language.
        QVERIFY(english.load(QStringLiteral("pruhovka_en"), QStringLiteral(":/i18n")));
        QCOMPARE(english.translate("Tzakladni", "Vykresli"), QStringLiteral("Draw"));
        QCOMPARE(english.translate("DrawRequest", "Příliš malý počet kroků"),
                 QStringLiteral("Too few steps"));
    }

    void czechAtStartUpWithItsItemChecked() {
        TProgram program;
        QVERIFY(program.Start());
        QVERIFY(program.main.LanguageItems[0]->isChecked());
        QVERIFY(!program.main.LanguageItems[1]->isChecked());
        QCOMPARE(program.windows.language->Language(), TInterfaceLanguage::Czech);
        QCOMPARE(program.main.Button1->text(), QStringLiteral("Vykresli"));
    }

    // Every window, menu, tip, accessible text, chart text and the help text.
    void englishLeavesNoCzechText() {
        // The first file of the list supplies both vocabularies: its sources the Czech words, its
        // translations the English ones.
        const TCzechDetector czech(Messages(TranslationFiles().front()));
        QVERIFY(czech.WordCount() > 50); // the detector has words to look for
        TProgram program;
        QVERIFY(program.Start());
        const QList<TShownText> before = program.Texts();
        // A counter-check: if the walk and the detector found no Czech before the switch, finding
        // none after it would prove nothing.
        QVERIFY(std::any_of(before.begin(), before.end(),
                            [&](const TShownText &shown) { return czech.IsCzech(shown.text); }));
        program.Choose(TInterfaceLanguage::English);
        // Collects all leftovers with their places, so that one failing run lists them all and not
        // just the first.
        QStringList stillCzech;
        for (const TShownText &shown : program.Texts())
            if (czech.IsCzech(shown.text))
                stillCzech << shown.where + QStringLiteral(": ") + shown.text;
        QVERIFY2(stillCzech.isEmpty(), qPrintable(stillCzech.join(QLatin1Char('\n'))));
        // The walk skips empty texts, so texts that were merely cleared would pass above. These
        // two checks ask for actual English ones.
        QCOMPARE(program.main.Button1->text(), QStringLiteral("Draw"));
        QVERIFY(program.windows.napoveda->RichEdit1->toPlainText().contains(
            QStringLiteral("Fraunhofer approximation")));
    }

    // Switching back gives every text as it was; the curves and the fields stay as they are.
    void switchingBackRestoresEveryTextAndKeepsTheCurves() {
        TProgram program;
        QVERIFY(program.Start());
        // Typed after the draw and not drawn themselves. A switch that reset the fields to their
        // defaults or to the drawn values would lose them.
        program.main.Edit4->setText(QStringLiteral("12,5"));
        program.main.Edit1->setText(QStringLiteral("11,7"));
        const QList<TShownText> czech = program.Texts();
        const int live = program.main.Chart1->Series(0).Count();
        const int held = program.main.Chart1->Series(1).Count();
        QVERIFY(live > 0 && held > 0);
        program.Choose(TInterfaceLanguage::English);
        QCOMPARE(program.main.Chart1->Series(0).Count(), live);
        QCOMPARE(program.main.Chart1->Series(1).Count(), held);
        QCOMPARE(program.main.Edit1->text(), QStringLiteral("11,7"));
        QCOMPARE(program.main.Edit4->text(), QStringLiteral("12,5"));
        // Without this, a switch that did nothing would pass the comparison with the Czech texts
        // below.
        QVERIFY(program.Texts() != czech);
        program.Choose(TInterfaceLanguage::Czech);
        QCOMPARE(program.Texts(), czech);
        QCOMPARE(program.main.Chart1->Series(0).Count(), live);
    }

    // "From:" is wider than "Od:": it ends left of its field instead of running into it; the
    // Czech labels stand where the design has them.
    void rangeLabelsStayClearOfTheirFields() {
        TProgram program;
        QVERIFY(program.Start());
        const auto labelOf = [&](const char *name) {
            return program.main.GroupBox1->findChild<QLabel *>(QString::fromLatin1(name));
        };
        const std::array<std::pair<const char *, QLineEdit *>, 3> rows{
            {{"Label10", program.main.Edit1},
             {"Label11", program.main.Edit2},
             {"Label12", program.main.Edit3}}};
        // Left edges in pixels, matched by index to the rows above.
        const QList<int> designLefts = {24, 24, 10};
        // English comes first, so that Czech is checked after a label has been moved. In the other
        // order the design positions would be tested only on an untouched window.
        for (TInterfaceLanguage language :
             {TInterfaceLanguage::English, TInterfaceLanguage::Czech}) {
            program.Choose(language);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const QLabel *label = labelOf(rows[i].first);
                // Both positions count from the same parent. right() is the last pixel inside the
                // label: one at x 10 and 30 wide ends at 39, so a field at 40 just passes.
                QVERIFY2(label->geometry().right() < rows[i].second->x(), rows[i].first);
                if (language == TInterfaceLanguage::Czech)
                    QCOMPARE(label->x(), designLefts[static_cast<qsizetype>(i)]);
            }
        }
    }

    // A refused draw's message in the interface language.
    void messagesFollowTheLanguage() {
        TProgram program;
        QVERIFY(program.Start());
        program.Choose(TInterfaceLanguage::English);
        program.main.Edit3->setText(QStringLiteral("3"));
        program.main.Button1->click();
        // The recorder is never cleared here, so a count of one also shows that Start() and the
        // switch reported nothing.
        QCOMPARE(program.messages.Calls().size(), 1);
        QCOMPARE(QString::fromStdString(program.messages.Calls()[0].text),
                 QStringLiteral("Too few steps"));
        // The caption is translated along with the text; in Czech it reads "CHYBA".
        QCOMPARE(QString::fromStdString(program.messages.Calls()[0].caption),
                 QStringLiteral("ERROR"));
    }

    // Numbers keep the program's decimal separator in English too.
    void numbersKeepTheDecimalSeparator() {
        TProgram program;
        QVERIFY(program.Start());
        program.Choose(TInterfaceLanguage::English);
        // The expected text mixes English words with decimal commas, so it fails if the facts stay
        // Czech and also if the numbers switch to a decimal point.
        QVERIFY2(program.main.Chart1->Facts().Text().contains(
                     QStringLiteral("Lines 588,995 and 589,592 nm")),
                 qPrintable(program.main.Chart1->Facts().Text()));
    }
};

REGISTER_TEST(LanguageTest);
#include "LanguageTest.moc"
