#include "napoveda1.h"

#include "Anchors.h"
#include "ColorConversion.h"
#include "Colors.h"
#include "DesignFonts.h"
#include "HelpText.h"
#include "TopLevelWindows.h"
#include "TranslatedText.h"

#include <QGuiApplication>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextListFormat>
#include <QWindow>

namespace {

// The design is laid out for 96 pixels per inch.
constexpr qreal PixelsPerPoint = 96.0 / 72.0;

qreal Pixels(int points) {
    return points * PixelsPerPoint;
}

// Qt measures a paragraph's margin to every line and adds the text indent to the first; a
// bullet is drawn just left of the text.
QTextBlockFormat BlockFormat(const THelpParagraphFormat &format) {
    QTextBlockFormat block;
    block.setAlignment(format.alignment == THelpAlignment::Centre ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft);
    block.setLeftMargin(Pixels(format.firstIndent + format.leftIndent));
    if (format.numbering == THelpNumbering::None)
        block.setTextIndent(-Pixels(format.leftIndent));
    return block;
}

QTextListFormat BulletFormat() {
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    list.setIndent(0); // the block's left margin places the text
    return list;
}

void AddParagraph(QTextCursor &cursor, const THelpParagraph &paragraph, bool first) {
    const QTextBlockFormat block = BlockFormat(paragraph.format);
    if (first)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block, QTextCharFormat());
    if (paragraph.format.numbering == THelpNumbering::Bullet)
        cursor.createList(BulletFormat());
    cursor.insertText(Translated("HelpText", paragraph.text));
}

void WriteParagraphs(QTextDocument &document, const std::vector<THelpParagraph> &paragraphs) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        AddParagraph(cursor, paragraphs[i], i == 0);
    cursor.endEditBlock();
}

} // namespace

Tnapoveda::Tnapoveda(QWidget *parent) : QWidget(parent, FixedDialogBorder) {
    SetTranslatedText(this, TTextRole::WindowTitle, UiText("Tnapoveda", "Nápověda"));
    setFixedSize(681, 481);
    SetButtonFaceBackground(this);
    CreateRichEdit();
    PlaceOnFirstShow(this); // later showings keep where the user left it
    focusWasInProgram_ = QGuiApplication::focusWindow() != nullptr;
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Tnapoveda::FocusWindowChanged);
}

void Tnapoveda::CreateRichEdit() {
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    SetTranslatedText(RichEdit1, TTextRole::AccessibleName, UiText("Tnapoveda", "text nápovědy"));
    SetAnchors(RichEdit1, QRect(8, 8, 665, 465), AnchorsAll); // on a small screen it scrolls
    RichEdit1->setFont(DesignFont(16));
    QPalette colours = RichEdit1->palette();
    colours.setColor(QPalette::Base, ToQColor(clWindow));
    colours.setColor(QPalette::Text, ToQColor(clWindowText));
    RichEdit1->setPalette(colours);
    RichEdit1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setWordWrapMode(QTextOption::WordWrap);
    // Read-only and unselectable, but the scroll bar keeps the whole text reachable.
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::NoTextInteraction);
    RichEdit1->setContextMenuPolicy(Qt::NoContextMenu);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->document()->setUndoRedoEnabled(false); // rebuilt often, never undone
    RichEdit1->document()->setDocumentMargin(1);      // the text close to the sunken edge
}

void Tnapoveda::ShowAndRaise() {
    show();
    raise();
    activateWindow();
}

void Tnapoveda::FormActivate() {
    BuildText();
    emit TextRebuilt();
}

void Tnapoveda::BuildText() {
    RichEdit1->clear();
    WriteParagraphs(*RichEdit1->document(), RunHelpSteps(HelpBuildSteps()));
}

// A new interface language: the title, and the text where it has been built.
void Tnapoveda::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts(this);
        if (!RichEdit1->document()->isEmpty())
            BuildText();
    }
    QWidget::changeEvent(event);
}

void Tnapoveda::showEvent(QShowEvent *event) {
    // Where the desktop shows the window without activating it, the text is there all the same.
    if (RichEdit1->document()->isEmpty())
        BuildText();
    QWidget::showEvent(event);
}

// The focus window becomes null when the user switches to another program, so a change
// from null is a return to the program and keeps the text (and its scroll position).
void Tnapoveda::FocusWindowChanged(QWindow *focusWindow) {
    const bool fromAnotherWindowOfProgram = focusWasInProgram_;
    focusWasInProgram_ = focusWindow != nullptr;
    if (focusWindow != nullptr && focusWindow == windowHandle() && fromAnotherWindowOfProgram)
        FormActivate();
}
