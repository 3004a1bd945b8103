#include "StartUp.h"

TProgramWindows CreateProgramWindows() {
    TProgramWindows windows;
    windows.zakladni = std::make_unique<Tzakladni>();
    windows.oprogramu = std::make_unique<Toprogramu>();
    windows.napoveda = std::make_unique<Tnapoveda>();
    // Only the main window keeps the program running.
    windows.oprogramu->setAttribute(Qt::WA_QuitOnClose, false);
    windows.napoveda->setAttribute(Qt::WA_QuitOnClose, false);
    windows.zakladni->SetAboutWindow(windows.oprogramu.get());
    windows.zakladni->SetHelpWindow(windows.napoveda.get());
    return windows;
}
