/*
 * Splits a plain colour into its channels, and looks a system colour up in the application's
 * palette at each call, so a QColor kept from before a palette change holds the old shade.
 */
#include "ColorConversion.h"
#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor SystemColor(int index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case SystemColorIndex(clWindow):
        return palette.color(QPalette::Base);
    case SystemColorIndex(clWindowText):
        return palette.color(QPalette::Text);
    case SystemColorIndex(clHighlight):
        return palette.color(QPalette::Highlight);
    case SystemColorIndex(clHighlightText):
        return palette.color(QPalette::HighlightedText);
    case SystemColorIndex(clBtnFace):
        return palette.color(QPalette::Button);
    case SystemColorIndex(clBtnText):
        return palette.color(QPalette::ButtonText);
    // An index not listed above gets the window background.
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ToQColor(TColor color) {
    if (IsSystemColor(color))
        return SystemColor(SystemColorIndex(color));
    // Red is the lowest byte: 0x0000FF gives QColor(255, 0, 0).
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
