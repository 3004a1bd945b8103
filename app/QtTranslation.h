#pragma once
// Loading a translation into the application.
#include <QString>

class QCoreApplication;
class QTranslator;

// Loads the translation name (a .qm file) from directory and installs it into the
// application, which owns it; null when it is not there.
QTranslator *InstallTranslation(QCoreApplication &application, const QString &name,
                                const QString &directory);

// Qt's own texts (the buttons of its dialogs, the file dialog) in Czech, like the program's,
// from where Qt keeps its translations; null when it is not there (the texts stay English).
QTranslator *InstallQtCzechTranslation(QCoreApplication &application);
