#include "DeferredRefresh.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

QEvent::Type RefreshEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

TDeferredRefresh::TDeferredRefresh(std::function<void()> refresh, QObject *parent)
    : QObject(parent), refresh_(std::move(refresh)) {}

// Qt posts its paint requests at low priority too: this one comes after those already posted.
void TDeferredRefresh::Request() {
    if (pending_)
        return;
    pending_ = true;
    QCoreApplication::postEvent(this, new QEvent(RefreshEvent()), Qt::LowEventPriority);
}

bool TDeferredRefresh::event(QEvent *event) {
    if (event->type() != RefreshEvent())
        return QObject::event(event);
    pending_ = false;
    refresh_();
    return true;
}
