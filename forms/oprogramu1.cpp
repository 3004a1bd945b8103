/*
 * Builds the About window from fixed positions and runs it as a modal dialog. The constructor
 * creates the labels through AddLabel, which registers their texts for translation, so a language
 * change needs just one RetranslateTexts call on the window.
 */
#include "oprogramu1.h"

#include "DesignFonts.h"
#include "TopLevelWindows.h"
#include "TopLevelWindowsModal.h"
#include "TranslatedText.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

Toprogramu::Toprogramu(QWidget *parent) : QDialog(parent, FixedDialogBorder) {
    setWindowModality(Qt::ApplicationModal);
    SetTranslatedText(this, TTextRole::WindowTitle, UiText("Toprogramu", "Program"));
    setFixedSize(441, 204);
    SetButtonFaceBackground(this);

    Bevel2 = new QFrame(this); // created first, so the labels are drawn over it
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel2->setGeometry(8, 16, 425, 73);

    Label3 = AddLabel("Label3", 18, 24,
                      UiText("Toprogramu", "Pruhovka na čtvercovém otvoru a lineární mřížce"));
    Label3->setFont(DesignFont(16, true));
    // AddLabel sized the label for the 13-pixel font; the larger bold one needs more room.
    Label3->adjustSize();
    Label6 = AddLabel("Label6", 130, 56, UiText("Toprogramu", "(otvor, Youngův pokus, mřížka)"));
    Label4 = AddLabel("Label4", 18, 104, UiText("Toprogramu", "Verze:      1.0"));
    Label1 = AddLabel("Label1", 18, 128, UiText("Toprogramu", "Vydání:    březen 2005"));
    Label5 = AddLabel("Label5", 18, 152, UiText("Toprogramu", "Výukový program z vlnové optiky"));
    Label2 =
        AddLabel("Label2", 18, 176, UiText("Toprogramu", "Připomínky sdělte svému vyučujícímu."));
    PlaceOnFirstShow(this); // later showings keep where the user left it
}

QLabel *Toprogramu::AddLabel(const char *name, int left, int top, TUiText text) {
    // The window is the label's parent and deletes it, so the public pointers do not own anything.
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(DesignFont(13, false));
    label->move(left, top);
    SetTranslatedText(label, TTextRole::Text, text); // sized to its text
    return label;
}

void Toprogramu::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateTexts(this);
    QDialog::changeEvent(event);
}

int Toprogramu::ShowModal() {
    // Has to be a named local: it must live until exec returns, and an unnamed temporary would be
    // gone before the dialog opened.
    const TModalWindowRecall recall; // minimised, it comes back when the main window is clicked
    return exec();
}

void Toprogramu::keyPressEvent(QKeyEvent *event) {
    // QDialog would reject, and so close, the dialog on Esc; returning here keeps the key from
    // reaching it. Other keys keep their usual handling.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
