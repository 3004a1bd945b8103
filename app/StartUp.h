#pragma once
// The program's three windows, created once in their order and destroyed at the end, and the
// interface language they show.
#include "InterfaceLanguage.h"
#include "napoveda1.h"
#include "oprogramu1.h"
#include "zakladni1.h"

#include <memory>

struct TProgramWindows {
    std::unique_ptr<TInterfaceLanguageSwitch> language; // outlives the windows
    std::unique_ptr<Tzakladni> zakladni;
    std::unique_ptr<Toprogramu> oprogramu;
    std::unique_ptr<Tnapoveda> napoveda;
};

// Installs the start-up language (Czech, Qt's dialogs included), creates the main window, then
// the About window, then the help window, all hidden, and wires the menu items to them and to
// the language. Closing the main window ends the event loop.
TProgramWindows CreateProgramWindows();
