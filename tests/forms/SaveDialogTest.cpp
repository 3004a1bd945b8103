// The save dialog of "Uložit graf…" as a user meets it: where it opens, the suffix a bare
// name gets, what the next dialog of the run remembers, and Qt's own texts in Czech.
#include "PictureFileChooser.h"
#include "QtTranslation.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Runs the chooser; `use` acts on the dialog as the user would, then the dialog is accepted
// (or, when `use` rejects it, cancelled).
QString Choose(TPictureFileChooser &chooser, const std::function<void(QFileDialog &)> &use) {
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        use(*dialog);
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->accept(); // as its Save button does
    });
    return chooser(nullptr);
}

// Picks the next format in the type list with the keyboard, as a user does.
void PickNextFormat(QFileDialog &dialog) {
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QTest::keyClick(types, Qt::Key_Down);
}

void TypeName(QFileDialog &dialog, const QString &name) {
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
}

} // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QByteArray savedHome;
    std::optional<QByteArray> savedConfig; // none where it was not set

private slots:
    // A home of our own, without the user's folder settings.
    void initTestCase() {
        QVERIFY(home.isValid());
        savedHome = qgetenv("HOME");
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    }
    void cleanupTestCase() {
        qputenv("HOME", savedHome);
        if (savedConfig)
            qputenv("XDG_CONFIG_HOME", *savedConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    void cleanup() { QDir(home.filePath("Pictures")).removeRecursively(); }

    void opensInThePicturesFolderOrElseHome_data() {
        QTest::addColumn<bool>("picturesExists");
        QTest::newRow("pictures folder") << true;
        QTest::newRow("no pictures folder") << false;
    }
    void opensInThePicturesFolderOrElseHome() {
        QFETCH(bool, picturesExists);
        const QString pictures = home.filePath("Pictures");
        if (picturesExists)
            QVERIFY(QDir().mkpath(pictures));
        QString opened;
        TPictureFileChooser chooser;
        const QString chosen = Choose(chooser, [&](QFileDialog &dialog) {
            opened = dialog.directory().absolutePath();
        });
        const QString expected = picturesExists ? pictures : QDir(home.path()).absolutePath();
        QCOMPARE(opened, expected);
        QCOMPARE(chosen, QDir(expected).filePath("pruhovka.png"));
    }

    // A bare name gets the suffix of the format chosen; the next dialog of the run opens in
    // the same folder with the same format.
    void bareNameGetsTheFormatAndTheNextDialogRemembers() {
        const QString folder = home.filePath("grafy");
        QVERIFY(QDir().mkpath(folder));
        TPictureFileChooser chooser;
        const QString first = Choose(chooser, [&](QFileDialog &dialog) {
            dialog.setDirectory(folder);
            PickNextFormat(dialog); // SVG
            TypeName(dialog, QStringLiteral("graf2"));
        });
        QCOMPARE(first, QDir(folder).filePath("graf2.svg"));
        QString openedIn, format;
        const QString second = Choose(chooser, [&](QFileDialog &dialog) {
            openedIn = dialog.directory().absolutePath();
            format = dialog.selectedNameFilter();
            TypeName(dialog, QStringLiteral("graf3"));
        });
        QCOMPARE(openedIn, QDir(folder).absolutePath());
        QVERIFY2(format.contains("*.svg"), qPrintable(format));
        QCOMPARE(second, QDir(folder).filePath("graf3.svg"));
    }

    // A name with a suffix keeps it, in any case; the next dialog offers that format.
    void typedSuffixIsKept() {
        TPictureFileChooser chooser;
        const QString chosen =
            Choose(chooser, [&](QFileDialog &dialog) { TypeName(dialog, "GRAF.PDF"); });
        QVERIFY2(chosen.endsWith("/GRAF.PDF"), qPrintable(chosen));
        QString format;
        Choose(chooser, [&](QFileDialog &dialog) {
            format = dialog.selectedNameFilter();
            dialog.reject();
        });
        QVERIFY2(format.contains("*.pdf"), qPrintable(format));
    }

    // The screen window's question has its own title and first name.
    void titleAndFirstNameAreTheCallers() {
        TPictureFileChooser chooser(UiText("Tstinitko", "Uložit obrázek"),
                                    QStringLiteral("stinitko"));
        QString title;
        const QString chosen =
            Choose(chooser, [&](QFileDialog &dialog) { title = dialog.windowTitle(); });
        QCOMPARE(title, QStringLiteral("Uložit obrázek"));
        QVERIFY2(chosen.endsWith("/stinitko.png"), qPrintable(chosen));
    }

    void cancelledGivesNoPath() {
        TPictureFileChooser chooser;
        QCOMPARE(Choose(chooser, [](QFileDialog &dialog) { dialog.reject(); }), QString());
    }

    // Qt's dialogs and buttons speak Czech once its translation is loaded.
    void qtTextsAreCzech() {
        const std::unique_ptr<QTranslator> czech(InstallQtCzechTranslation(*qApp));
        QVERIFY2(czech, "qtbase_cs is missing");
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        const QString save = buttons.button(QDialogButtonBox::Save)->text();
        const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
        QCoreApplication::removeTranslator(czech.get()); // the other tests read Qt's English
        QCOMPARE(save, QStringLiteral("Uložit"));
        QCOMPARE(cancel, QStringLiteral("Zrušit"));
    }
};

REGISTER_TEST(SaveDialogTest);
#include "SaveDialogTest.moc"
