#pragma once
// A group box of exclusive radio items that is one tab stop: Tab reaches the ticked item only,
// and the arrow keys move the choice from one item to the next.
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

protected:
    // The arrow keys on an item: Down and Right tick the next item, Up and Left the previous.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Only the ticked item takes the focus from Tab; the others keep click focus.
    void KeepTabStopOnTickedItem();

    QButtonGroup *items_;
};
