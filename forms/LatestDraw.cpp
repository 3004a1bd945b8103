/*
 * Times each draw and lets the last duration decide whether the next request draws at once or
 * queues a call.
 */
#include "LatestDraw.h"

#include <QMetaObject>

TLatestDraw::TLatestDraw(std::function<void()> draw, QObject *parent)
    : QObject(parent), draw_(std::move(draw)) {}

void TLatestDraw::Request() {
    if (pending_)
        return;
    if (lastDuration_ < frame_) {
        DrawNow();
        return;
    }
    pending_ = true;
    // A queued call runs after the input events already waiting have been delivered.
    QMetaObject::invokeMethod(this, &TLatestDraw::RunPending, Qt::QueuedConnection);
}

void TLatestDraw::DrawNow() {
    pending_ = false;
    const auto start = std::chrono::steady_clock::now();
    draw_();
    lastDuration_ = std::chrono::steady_clock::now() - start;
}

void TLatestDraw::RunPending() {
    // DrawNow may have run since this call was queued; it cleared the flag, so nothing is left to
    // draw.
    if (pending_)
        DrawNow();
}
