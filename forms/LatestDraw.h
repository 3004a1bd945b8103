#pragma once
// Keeps a slider drag from queueing stale draws. A draw asked for by a moved slider runs at
// once while draws are quick; once one has taken longer than a frame, the next runs after the
// event loop has delivered the input that waited meanwhile, with the controls' state by then,
// and the requests made before it merge into it: the latest slider position wins.
#include <QObject>

#include <chrono>
#include <functional>

class TLatestDraw : public QObject {
    Q_OBJECT
public:
    // A 60 Hz screen's frame.
    static constexpr std::chrono::microseconds DefaultFrame{16667};

    explicit TLatestDraw(std::function<void()> draw, QObject *parent = nullptr);

    // A draw for the controls' current state: now, or deferred as described above.
    void Request();
    // A draw now (the draw button); a deferred one that still waits is dropped.
    void DrawNow();
    bool IsPending() const { return pending_; }

    // The time a draw may take before the next is deferred.
    void SetFrame(std::chrono::nanoseconds frame) { frame_ = frame; }

private:
    void RunPending();

    std::function<void()> draw_;
    std::chrono::nanoseconds frame_ = DefaultFrame;
    std::chrono::nanoseconds lastDuration_{0};
    bool pending_ = false;
};
