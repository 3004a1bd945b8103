/*
 * Cuts an overlong quoted part of a message to a pixel width. MessageTextForDisplay takes what
 * lies between the first and the last apostrophe, lets Shortened elide it and puts it back between
 * its quotes.
 */
#include "MessageBoxText.h"

#include <QFontMetrics>

namespace {

// More characters than any font can fit into a message box; measuring stops here.
constexpr qsizetype MeasuredCharacters = 1000;

const QString Ellipsis = QStringLiteral("…");

QString Shortened(const QString &quoted, const QFontMetrics &metrics, int maxWidth) {
    const QString measured = quoted.left(MeasuredCharacters);
    QString shown = metrics.elidedText(measured, Qt::ElideRight, maxWidth);
    // If the measured start fits whole, it comes back without an ellipsis although characters were
    // dropped, so one is added and the width checked again.
    if (measured.size() < quoted.size() && !shown.endsWith(Ellipsis))
        shown = metrics.elidedText(measured + Ellipsis, Qt::ElideRight, maxWidth);
    if (measured.size() < quoted.size() && !shown.endsWith(Ellipsis))
        shown += Ellipsis; // characters without width: cut by count alone
    return shown;
}

} // namespace

QString MessageTextForDisplay(const QString &text, const QFontMetrics &metrics, int maxWidth) {
    const qsizetype open = text.indexOf(u'\'');
    const qsizetype close = text.lastIndexOf(u'\'');
    // Also true for a single apostrophe, where both searches find the same one.
    if (open < 0 || close <= open)
        return text;
    const QString quoted = text.mid(open + 1, close - open - 1);
    const QString shown = Shortened(quoted, metrics, maxWidth);
    if (shown == quoted)
        return text;
    return text.left(open + 1) + shown + text.mid(close);
}
