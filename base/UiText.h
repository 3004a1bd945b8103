#pragma once
// A text of the interface as the source gives it: Czech, with the context its translations
// are filed under. UiText(...) is what Qt Linguist's lupdate looks for (the build tells it
// that UiText marks a text the way QT_TRANSLATE_NOOP does), so the model can name its
// messages without Qt; the Qt layers translate them where they show them.
struct TUiText {
    const char *context;
    const char *text; // UTF-8
};

constexpr TUiText UiText(const char *context, const char *text) {
    return {context, text};
}
