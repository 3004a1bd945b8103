#pragma once
// Our texts in the interface language. The Czech text in the source is the key: it goes
// through the installed translators (QCoreApplication::translate), so with none installed it
// comes back unchanged. A control keeps the source of each text it was given, so that a change
// of language (QEvent::LanguageChange) can give it the same text in the new language.
#include "UiText.h"

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

class QObject;

enum class TTextRole {
    Text,                  // a label's, button's, action's or menu's text, a group box's title
    Tip,                   // an action's tool tip and status tip, a widget's tool tip
    WindowTitle,           // a top-level window's title
    AccessibleName,        // what a screen reader calls a widget
    AccessibleDescription, // what a screen reader adds about it
};

QString Translated(const char *context, std::string_view source);
QString Translated(TUiText text);
std::string TranslatedUtf8(TUiText text);
// The translated text with %1, %2, ... filled in from args, in their order.
std::string TranslatedUtf8(TUiText text, std::initializer_list<std::string> args);

// Gives object the role's text in the current language and keeps its source (the text's
// pointers must outlive the object: string literals).
void SetTranslatedText(QObject *object, TTextRole role, TUiText text);

// Sets every kept text of root and of the objects under it again, in the current language.
void RetranslateTexts(QObject *root);
