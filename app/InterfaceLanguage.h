#pragma once
// The interface language at run time: our translation (embedded under :/i18n) and Qt's own
// for its dialogs, installed into the application in place of the previous language's.
// Installing a translator makes Qt send every window QEvent::LanguageChange, on which each
// window sets its texts again.
#include "LanguageList.h"

class QCoreApplication;
class QTranslator;

class TInterfaceLanguageSwitch {
public:
    // Installs the start-up language, Czech.
    explicit TInterfaceLanguageSwitch(QCoreApplication &application);
    ~TInterfaceLanguageSwitch();
    TInterfaceLanguageSwitch(const TInterfaceLanguageSwitch &) = delete;
    TInterfaceLanguageSwitch &operator=(const TInterfaceLanguageSwitch &) = delete;

    // False when our translation of the language cannot be loaded (the language stays).
    bool SwitchTo(TInterfaceLanguage language);
    TInterfaceLanguage Language() const { return language_; }

private:
    void Uninstall();

    QCoreApplication &application_;
    TInterfaceLanguage language_ = TInterfaceLanguage::Czech;
    QTranslator *ours_ = nullptr; // owned by the application, like Qt's
    QTranslator *qts_ = nullptr;
};
