#include "StartUp.h"

#include <QCoreApplication>

TProgramWindows CreateProgramWindows() {
    TProgramWindows windows;
    windows.language = std::make_unique<TInterfaceLanguageSwitch>(*QCoreApplication::instance());
    windows.zakladni = std::make_unique<Tzakladni>();
    // The About window belongs to the main window, so the desktop keeps it above the window
    // it blocks (X11's transient-for, Wayland's parent of a toplevel).
    windows.oprogramu = std::make_unique<Toprogramu>(windows.zakladni.get());
    windows.napoveda = std::make_unique<Tnapoveda>();
    // Only the main window keeps the program running.
    windows.oprogramu->setAttribute(Qt::WA_QuitOnClose, false);
    windows.napoveda->setAttribute(Qt::WA_QuitOnClose, false);
    windows.zakladni->SetAboutWindow(windows.oprogramu.get());
    windows.zakladni->SetHelpWindow(windows.napoveda.get());
    windows.zakladni->SetLanguageChooser(
        [language = windows.language.get()](TInterfaceLanguage chosen) {
            language->SwitchTo(chosen);
        });
    return windows;
}
