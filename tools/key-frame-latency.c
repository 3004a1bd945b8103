// Presses keys in a window through XTest, one every PERIOD milliseconds, and times each press
// until the chart's next frame reaches the X server: XDamage reports every rectangle drawn
// into the window, and the first one over the chart after a press ends that press's wait.
// The chart is the largest rectangle drawn after the first CALIBRATION presses (a slider step
// redraws the whole chart, and nothing larger), which are left out of the figures.
// Prints the presses, the median and 90th percentile latency, the chart's frames per press
// and the presses that drew no frame before the next one.
// Usage: key-frame-latency WINDOW PERIOD_MS ROUNDS KEY1 KEY2
//        (per round 100 presses of KEY1, then 100 of KEY2); with KEY_FRAME_LATENCY_TRACE set
//        it writes each rectangle drawn, with its time after the press, to standard error.
#define _POSIX_C_SOURCE 200809L // clock_gettime
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { PressesPerKey = 100, Calibration = 10 };

typedef struct {
    int x, y, width, height;
} TArea;

static double NowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static int Overlap(const TArea *a, int x, int y, int width, int height) {
    return x < a->x + a->width && a->x < x + width && y < a->y + a->height && a->y < y + height;
}

static int CompareDoubles(const void *a, const void *b) {
    const double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

typedef struct {
    Display *display;
    int damageEvent;
    TArea chart;     // width 0 while calibrating
    TArea largest;   // of the calibration presses
    double pressedAt;
    double latency;  // of the current press, < 0 before its first frame
    int frames;      // reports over the chart since the current press
} TSession;

// Handles the events that have arrived, until the deadline.
static void HandleEventsUntil(TSession *session, double deadline) {
    const int fd = ConnectionNumber(session->display);
    for (;;) {
        while (XPending(session->display)) {
            XEvent event;
            XNextEvent(session->display, &event);
            if (event.type != session->damageEvent + XDamageNotify)
                continue;
            const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)&event;
            const XRectangle area = damage->area;
            if (getenv("KEY_FRAME_LATENCY_TRACE"))
                fprintf(stderr, "%.3f %dx%d+%d+%d%s\n", NowMs() - session->pressedAt, area.width,
                        area.height, area.x, area.y, damage->more ? " more" : "");
            if (session->chart.width == 0) {
                if ((long)area.width * area.height >
                    (long)session->largest.width * session->largest.height)
                    session->largest = (TArea){area.x, area.y, area.width, area.height};
                continue;
            }
            if (!Overlap(&session->chart, area.x, area.y, area.width, area.height))
                continue;
            if (session->latency < 0)
                session->latency = NowMs() - session->pressedAt;
            if (!damage->more)
                ++session->frames;
        }
        const double left = deadline - NowMs();
        if (left <= 0)
            return;
        struct pollfd wait = {fd, POLLIN, 0};
        poll(&wait, 1, (int)(left + 0.999));
    }
}

static void Press(TSession *session, KeyCode key) {
    XTestFakeKeyEvent(session->display, key, True, CurrentTime);
    XTestFakeKeyEvent(session->display, key, False, CurrentTime);
    XFlush(session->display);
    session->pressedAt = NowMs();
    session->latency = -1;
    session->frames = 0;
}

int main(int argc, char **argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: %s WINDOW PERIOD_MS ROUNDS KEY1 KEY2\n", argv[0]);
        return 2;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const double period = atof(argv[2]);
    const int rounds = atoi(argv[3]);
    TSession session = {0};
    session.display = XOpenDisplay(NULL);
    if (!session.display) {
        fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int damageError, major, minor, xtestEvent, xtestError;
    if (!XDamageQueryExtension(session.display, &session.damageEvent, &damageError) ||
        !XTestQueryExtension(session.display, &xtestEvent, &xtestError, &major, &minor)) {
        fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    const KeyCode keys[2] = {XKeysymToKeycode(session.display, XStringToKeysym(argv[4])),
                             XKeysymToKeycode(session.display, XStringToKeysym(argv[5]))};
    if (!keys[0] || !keys[1]) {
        fprintf(stderr, "unknown key %s or %s\n", argv[4], argv[5]);
        return 2;
    }
    // A new damage object reports the whole window at once: that is no frame.
    XDamageCreate(session.display, window, XDamageReportRawRectangles);
    XSync(session.display, False);
    while (XPending(session.display)) {
        XEvent event;
        XNextEvent(session.display, &event);
    }

    const int presses = rounds * 2 * PressesPerKey;
    double *latencies = calloc((size_t)presses, sizeof(double));
    int timed = 0, frames = 0, missed = 0;
    for (int i = 0; i < presses; ++i) {
        if (i == Calibration) {
            session.chart = session.largest;
            if (session.chart.width == 0) {
                fprintf(stderr, "no damage in the window after %d presses\n", Calibration);
                return 1;
            }
        }
        Press(&session, keys[(i / PressesPerKey) % 2]);
        // The last press gets time for its frame; the others until the next press.
        HandleEventsUntil(&session, session.pressedAt + (i + 1 < presses ? period : 500.0));
        if (i < Calibration)
            continue;
        frames += session.frames;
        if (session.latency >= 0)
            latencies[timed++] = session.latency;
        else
            ++missed;
    }
    qsort(latencies, (size_t)timed, sizeof(double), CompareDoubles);
    const int counted = presses - Calibration;
    printf("chart area: %dx%d+%d+%d\n", session.chart.width, session.chart.height,
           session.chart.x, session.chart.y);
    printf("timed presses: %d of %d, a key every %.0f ms\n", timed, counted, period);
    if (timed > 0)
        printf("press to frame: median %.2f ms, 90th percentile %.2f ms\n",
               latencies[timed / 2], latencies[timed * 9 / 10]);
    printf("chart frames per press: %.3f; presses without a frame before the next: %d\n",
           (double)frames / counted, missed);
    free(latencies);
    XCloseDisplay(session.display);
    return 0;
}
