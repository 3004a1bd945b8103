#pragma once
// Qt's own texts (the buttons of its dialogs, the file dialog) in Czech, like the program's.
class QCoreApplication;
class QTranslator;

// Loads Qt's Czech translation from where Qt keeps its translations and installs it into
// the application, which owns it; null when it is not there (the texts then stay English).
QTranslator *InstallQtCzechTranslation(QCoreApplication &application);
