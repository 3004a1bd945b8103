#include "TopLevelWindows.h"

#include "ColorConversion.h"
#include "Colors.h"
#include "TopLevelWindowsX11.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

void SetButtonFaceBackground(QWidget *window) {
    QPalette background = window->palette();
    background.setColor(QPalette::Window, ToQColor(clBtnFace));
    window->setPalette(background);
    window->setAutoFillBackground(true);
}

QRect FittedFrame(const QSize &frame, const QSize &minimumFrame, const QRect &available) {
    const QSize size = frame.boundedTo(available.size()).expandedTo(minimumFrame);
    QRect fitted(QPoint(), size);
    fitted.moveCenter(available.center());
    fitted.moveLeft(std::max(fitted.left(), available.left()));
    fitted.moveTop(std::max(fitted.top(), available.top()));
    return fitted;
}

namespace {

// On a fractionally scaled screen each edge is rounded to whole pixels; one more pixel per
// edge keeps the rounding from pushing the frame over the screen's edge.
QMargins PaddedForScale(const QMargins &margins, qreal ratio) {
    return ratio == std::floor(ratio) ? margins : margins + QMargins(1, 1, 1, 1);
}

// The frame as the platform knows it; none while it does not know it yet (a window not yet
// framed by the desktop can report an unframed or negative extent).
QMargins KnownFrameMargins(const QWidget *window) {
    const QWindow *handle = window->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    const bool valid =
        margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    if (!valid || margins.isNull())
        return {};
    return PaddedForScale(margins, handle->devicePixelRatio());
}

QMargins RequestedFrameMargins(QWidget *window) {
    const QMargins device = RequestFrameExtents(window);
    const qreal ratio = window->devicePixelRatioF();
    const QMargins logical(qRound(device.left() / ratio), qRound(device.top() / ratio),
                           qRound(device.right() / ratio), qRound(device.bottom() / ratio));
    return logical.isNull() ? QMargins() : PaddedForScale(logical, ratio);
}

// Before the desktop has framed a window: the frame it says it will draw, or else the frame
// of another shown window of the program, since one desktop draws them alike.
QMargins EstimatedFrameMargins(QWidget *window) {
    if (const QMargins own = KnownFrameMargins(window); !own.isNull())
        return own;
    if (const QMargins requested = RequestedFrameMargins(window); !requested.isNull())
        return requested;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        const QMargins margins =
            other->isVisible() && other != window ? KnownFrameMargins(other) : QMargins();
        if (!margins.isNull())
            return margins;
    }
    return {};
}

// A fixed-size window keeps its fixed border, at the design size or the size that fits.
QSize MinimumClientSize(const QWidget *window) {
    if (window->minimumSize() == window->maximumSize())
        return {};
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

QRect FittedFrameOf(const QWidget *window, const QMargins &margins) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize frameGrowth(margins.left() + margins.right(), margins.top() + margins.bottom());
    return FittedFrame(window->size() + frameGrowth, MinimumClientSize(window) + frameGrowth,
                       screen->availableGeometry());
}

void SetClientGeometry(QWidget *window, const QRect &client) {
    if (window->minimumSize() == window->maximumSize() && client.size() != window->size())
        window->setFixedSize(client.size());
    window->setGeometry(client);
}

// Places the window when it is first shown, and once more when the platform reports a frame
// other than the one it was placed with.
class TFirstShowPlacement : public QObject {
public:
    explicit TFirstShowPlacement(QWidget *window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::Show && !handle_)
            Place();
        else if (watched == handle_ && IsGeometryOrExposure(event->type()) && !checkQueued_) {
            checkQueued_ = true; // checked once Qt has taken in the new geometry
            QMetaObject::invokeMethod(this, &TFirstShowPlacement::Check, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool IsGeometryOrExposure(QEvent::Type type) {
        return type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize;
    }

    void Place() {
        QWindow *handle = window_->windowHandle();
        if (!handle || !window_->screen())
            return; // placed at the next first showing that has both
        handle_ = handle;
        margins_ = EstimatedFrameMargins(window_);
        SetClientGeometry(window_, FittedFrameOf(window_, margins_).marginsRemoved(margins_));
        handle_->installEventFilter(this);
    }

    void Check() {
        checkQueued_ = false;
        if (!handle_)
            return;
        const QMargins real = KnownFrameMargins(window_);
        if (real.isNull() && ++unframedChecks_ < MaxUnframedChecks)
            return; // not framed yet
        if (!real.isNull() && real != margins_)
            SetClientGeometry(window_, FittedFrameOf(window_, real).marginsRemoved(real));
        handle_->removeEventFilter(this); // framed, or no window manager frames it
    }

    // After this many geometry and exposure events without a frame, the window has none.
    static constexpr int MaxUnframedChecks = 20;

    QWidget *window_;
    QPointer<QWindow> handle_;
    int unframedChecks_ = 0;
    QMargins margins_;
    bool checkQueued_ = false;
};

} // namespace

void PlaceOnFirstShow(QWidget *window) {
    new TFirstShowPlacement(window);
}
