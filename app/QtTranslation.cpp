/*
 * Creates a translator, loads its file and installs it only if that succeeded; Qt's Czech texts
 * take the same path from Qt's own directory.
 */
#include "QtTranslation.h"

#include "LanguageList.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *InstallTranslation(QCoreApplication &application, const QString &name,
                                const QString &directory) {
    // The parent deletes the translator at the latest; a caller may delete it sooner, which also
    // detaches it from the parent.
    auto *translator = new QTranslator(&application);
    if (!translator->load(name, directory)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

QTranslator *InstallQtCzechTranslation(QCoreApplication &application) {
    const std::string_view name = LanguageItem(TInterfaceLanguage::Czech).qtTranslation;
    return InstallTranslation(application,
                              QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
