#pragma once
// The About window: the program's title, subtitle, version and release date, shown modally
// for the whole application and closed with the close box.
#include "UiText.h"

#include <QDialog>

class QFrame;
class QLabel;

class Toprogramu : public QDialog {
    Q_OBJECT
public:
    explicit Toprogramu(QWidget *parent = nullptr);

    // The main window's "O programu " menu item: shows the window modally and returns when
    // the user has closed it.
    int ShowModal();

    QFrame *Bevel2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label2 = nullptr;

protected:
    // Only the close box closes the window: Esc does nothing.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override; // a new interface language

private:
    QLabel *AddLabel(const char *name, int left, int top, TUiText text);
};
