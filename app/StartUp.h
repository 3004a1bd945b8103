#pragma once
// The program's three windows, created once in their order and destroyed at the end.
#include "napoveda1.h"
#include "oprogramu1.h"
#include "zakladni1.h"

#include <memory>

struct TProgramWindows {
    std::unique_ptr<Tzakladni> zakladni;
    std::unique_ptr<Toprogramu> oprogramu;
    std::unique_ptr<Tnapoveda> napoveda;
};

// Creates the main window, then the About window, then the help window, all hidden, and
// wires the menu items to them. Closing the main window ends the event loop.
TProgramWindows CreateProgramWindows();
