#pragma once
// A group box of exclusive radio items, stacked in a column, that is one tab stop: Tab reaches
// the ticked item only, and the arrow keys move the choice from one item to the next.
#include "GroupBox.h"

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public TGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString &caption, QWidget *parent = nullptr);

    // Adds an item at `rect`; its id in Items() is its index.
    QRadioButton *AddItem(const QString &name, const QString &text, const QRect &rect);
    QButtonGroup *Items() const { return items_; }

private:
    // Qt moves the tab stop to an item when it takes the focus; this moves it to the ticked
    // item whenever the tick moves, by the program too. The others keep click focus.
    void KeepTabStopOnTickedItem();

    QButtonGroup *items_;
};
