#pragma once
// The help window: a fixed Czech help text in a read-only rich-text area, shown beside the
// main window without blocking it. The text is rebuilt whenever the keyboard focus passes to
// this window from another window of the program, not when the user comes back from another
// program.
#include <QWidget>

class QTextEdit;
class QWindow;

class Tnapoveda : public QWidget {
    Q_OBJECT
public:
    explicit Tnapoveda(QWidget *parent = nullptr);

    // The main window's "Nápověda" menu item: shows the window without blocking and brings
    // it to the front.
    void ShowAndRaise();

    // Clears the text and builds it again from the help steps.
    void FormActivate();

    QTextEdit *RichEdit1 = nullptr;

signals:
    // Emitted by every run of FormActivate, once the text is built.
    void TextRebuilt();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override; // a new interface language

private:
    void CreateRichEdit();
    void BuildText();
    void FocusWindowChanged(QWindow *focusWindow);

    bool focusWasInProgram_ = false; // a window of the program had the focus before the change
};
