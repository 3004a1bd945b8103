#pragma once
// Runs a refresh after the event loop has delivered what was waiting before it, paints
// included: a request posts one event of low priority, the requests made until it arrives
// merge into it, and the refresh reads the state as it is by then. A window that follows
// another's draws so paints after it, and a refresh that takes longer than a frame never
// leaves old ones queued: the next one shows the latest state.
#include <QObject>

#include <functional>

class TDeferredRefresh : public QObject {
    Q_OBJECT
public:
    explicit TDeferredRefresh(std::function<void()> refresh, QObject *parent = nullptr);

    void Request();
    bool IsPending() const { return pending_; }

protected:
    bool event(QEvent *event) override;

private:
    std::function<void()> refresh_;
    bool pending_ = false;
};
