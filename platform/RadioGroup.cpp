#include "RadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

// How far an arrow key moves the choice: -1, +1, or 0 for other keys.
int ArrowStep(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace

TRadioGroup::TRadioGroup(const QString &caption, QWidget *parent)
    : TGroupBox(caption, parent), items_(new QButtonGroup(this)) {
    connect(items_, &QButtonGroup::buttonToggled, this, &TRadioGroup::KeepTabStopOnTickedItem);
}

QRadioButton *TRadioGroup::AddItem(const QString &name, const QString &text, const QRect &rect) {
    auto *item = new QRadioButton(text, this);
    item->setObjectName(name);
    item->setGeometry(rect);
    items_->addButton(item, static_cast<int>(items_->buttons().size()));
    item->installEventFilter(this);
    KeepTabStopOnTickedItem();
    return item;
}

bool TRadioGroup::eventFilter(QObject *watched, QEvent *event) {
    auto *item = qobject_cast<QAbstractButton *>(watched);
    if (!item || event->type() != QEvent::KeyPress)
        return TGroupBox::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int step = key->modifiers() == Qt::NoModifier ? ArrowStep(key->key()) : 0;
    if (step == 0)
        return false;
    QAbstractButton *next = items_->button(items_->id(item) + step);
    if (next && next->isEnabled()) {
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        next->click();
    }
    return true;
}

void TRadioGroup::KeepTabStopOnTickedItem() {
    const QAbstractButton *ticked = items_->checkedButton();
    for (QAbstractButton *item : items_->buttons()) {
        const bool stop = item == ticked || (!ticked && item == items_->buttons().first());
        item->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
