// Start-up: the application object (or one line and status 1 when there is no display to
// open), the three windows in their order (only the main window is shown), the event loop
// until the main window closes.
#include "Application.h"
#include "DisplayGuard.h"
#include "FormatSettings.h"
#include "LocaleFormat.h"
#include "StartUp.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace {

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/pruhovka-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char **argv) {
    try {
        TDisplayGuard displayGuard(ApplicationTitleFromPath(argc > 0 ? argv[0] : "pruhovka"));
        TApplication application(argc, argv);
        const QScreen *screen = QGuiApplication::primaryScreen();
        displayGuard.RefuseUnusable(screen ? screen->depth() : MinimumDisplayDepth);
        displayGuard.Release();
        application.setWindowIcon(ApplicationIcon());
        try {
            InitFormatSettingsFromLocale();
            TProgramWindows windows = CreateProgramWindows();
            windows.zakladni->show();
            application.exec();
        } catch (...) {
            application.HandleException(std::current_exception());
        }
    } catch (...) {
        // Nothing left to show the error with.
    }
    return 0;
}
