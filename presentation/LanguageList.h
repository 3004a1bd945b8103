#pragma once
// The interface languages of "Nástroje → Jazyk / Language", in the menu's order: each item's
// object name, its text (in its own language, so that it reads the same in every language),
// our translation's name (a .qm file embedded under :/i18n, built from translations/*.ts;
// none for Czech, the source language) and Qt's own translation for its dialogs (none for
// English, Qt's source language). Czech comes first and is the language at start-up.
#include <array>
#include <cstddef>
#include <string_view>

enum class TInterfaceLanguage { Czech, English };

struct TLanguageItem {
    TInterfaceLanguage language;
    std::string_view objectName;
    std::string_view text;          // UTF-8
    std::string_view translation;   // empty for the source language
    std::string_view qtTranslation; // empty where Qt's own texts need none
};

inline constexpr std::size_t LanguageCount = 2;

const std::array<TLanguageItem, LanguageCount> &LanguageList();
const TLanguageItem &LanguageItem(TInterfaceLanguage language);
