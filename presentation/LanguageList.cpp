/*
 * Holds the language table; LanguageItem uses the enumerator as an unchecked index, so the
 * assertion stops the build when a row is out of place.
 */
#include "LanguageList.h"

namespace {

constexpr std::array<TLanguageItem, LanguageCount> Items{{
    {TInterfaceLanguage::Czech, "JazykCestina", "Čeština", "", "qtbase_cs"},
    {TInterfaceLanguage::English, "JazykAnglictina", "English", "pruhovka_en", ""},
}};

// Every language has its item at the index of its enumerator.
constexpr bool EveryLanguageInItsPlace() {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (static_cast<std::size_t>(Items[i].language) != i)
            return false;
    return true;
}
static_assert(EveryLanguageInItsPlace());

} // namespace

const std::array<TLanguageItem, LanguageCount> &LanguageList() {
    return Items;
}

// Constant time, but language must be one of the enumerators, not a cast from an arbitrary number.
const TLanguageItem &LanguageItem(TInterfaceLanguage language) {
    return Items[static_cast<std::size_t>(language)];
}
