#include "AutoSizeLabel.h"

#include <QEvent>

void TAutoSizeLabel::SetTextAndFit(const QString &text) {
    setText(text);
    if (font() != fittedFont_ || logicalDpiY() != fittedDpi_) {
        fittedSizes_.clear();
        fittedFont_ = font();
        fittedDpi_ = logicalDpiY();
    }
    if (const auto kept = fittedSizes_.constFind(text); kept != fittedSizes_.cend()) {
        resize(*kept);
        return;
    }
    adjustSize();
    fittedSizes_.insert(text, size());
}

// A new font is noticed at the next text; a style's margins and frame are not.
void TAutoSizeLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::StyleChange)
        fittedSizes_.clear();
    QLabel::changeEvent(event);
}
