#pragma once
// Opening the display. When Qt's platform plugin cannot connect to one (no DISPLAY, or a
// display that does not answer), Qt reports a fatal error and aborts; while this guard is
// held, that becomes one clear line on stderr and exit status 1 instead. A display Qt cannot
// paint on (fewer than 16 bits of colour) is refused the same way. Qt's other messages of the
// meantime are held back and passed on when the guard is released.
#include <string>

class TDisplayGuard {
public:
    explicit TDisplayGuard(const std::string &programName);
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard &) = delete;
    TDisplayGuard &operator=(const TDisplayGuard &) = delete;

    // The display is open: ends the program with one line and status 1 when its colour
    // depth (bits per pixel of its screen) is too small to paint on.
    void RefuseUnusable(int depth);

    // The display is open and usable: Qt's messages go their usual way again.
    void Release();

private:
    bool held_ = true;
};

// The line printed when no display can be opened.
std::string NoDisplayMessage(const std::string &programName);

// The least colour depth the windows can be painted at.
inline constexpr int MinimumDisplayDepth = 16;

// The line printed when the display's colour depth is too small.
std::string UnusableDisplayMessage(const std::string &programName, int depth);
