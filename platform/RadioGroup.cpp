#include "RadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Left and Right as Up and Down: the items lie above and below each other.
Qt::Key AlongColumn(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down;
}

// Qt's radio buttons move the choice with the arrow keys to the nearest item in the key's
// direction, ticking it and giving it the focus. In a column that leaves Left and Right
// without an item, so they act as Up and Down. An arrow key with no item that way stays with
// the item, so that the scroll area around the group does not scroll instead: Qt ignores the
// copy it is handed, not the key itself.
class TRadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (!IsArrow(event->key())) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        QKeyEvent alongColumn(event->type(), AlongColumn(event->key()), event->modifiers());
        QRadioButton::keyPressEvent(&alongColumn);
        event->accept();
    }
};

} // namespace

TRadioGroup::TRadioGroup(const QString &caption, QWidget *parent)
    : TGroupBox(caption, parent), items_(new QButtonGroup(this)) {
    connect(items_, &QButtonGroup::buttonToggled, this, &TRadioGroup::KeepTabStopOnTickedItem);
}

QRadioButton *TRadioGroup::AddItem(const QString &name, const QString &text, const QRect &rect) {
    auto *item = new TRadioItem(text, this);
    item->setObjectName(name);
    item->setGeometry(rect);
    items_->addButton(item, static_cast<int>(items_->buttons().size()));
    KeepTabStopOnTickedItem();
    return item;
}

void TRadioGroup::KeepTabStopOnTickedItem() {
    const QAbstractButton *ticked = items_->checkedButton();
    for (QAbstractButton *item : items_->buttons()) {
        const bool stop = item == ticked || (!ticked && item == items_->buttons().first());
        item->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
