/*
 * Exchanges up to two translators in the application, ours and Qt's. SwitchTo installs the new
 * ones before removing the old, and gives up before changing anything if ours fails to load.
 */
#include "InterfaceLanguage.h"

#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString Name(std::string_view name) {
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

TInterfaceLanguageSwitch::TInterfaceLanguageSwitch(QCoreApplication &application)
    : application_(application) {
    SwitchTo(TInterfaceLanguage::Czech);
}

TInterfaceLanguageSwitch::~TInterfaceLanguageSwitch() {
    // The application is the translators' parent and deletes any that remain, so this object must
    // be destroyed before it.
    Uninstall();
}

bool TInterfaceLanguageSwitch::SwitchTo(TInterfaceLanguage language) {
    const TLanguageItem &item = LanguageItem(language);
    QTranslator *ours = nullptr;
    if (!item.translation.empty()) {
        ours = InstallTranslation(application_, Name(item.translation), QStringLiteral(":/i18n"));
        if (!ours)
            return false;
    }
    QTranslator *qts = nullptr;
    if (!item.qtTranslation.empty()) // without it, Qt's texts stay English
        qts = InstallTranslation(application_, Name(item.qtTranslation),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // After the swaps the locals hold the previous language's translators, which the loop removes
    // and deletes; either may be null.
    std::swap(ours, ours_);
    std::swap(qts, qts_);
    for (QTranslator *previous : {ours, qts}) {
        if (previous) {
            QCoreApplication::removeTranslator(previous);
            delete previous;
        }
    }
    language_ = language;
    return true;
}

void TInterfaceLanguageSwitch::Uninstall() {
    for (QTranslator *translator : {ours_, qts_}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    ours_ = qts_ = nullptr;
}
