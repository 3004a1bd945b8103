#pragma once
// The text a message box shows. A quoted part ('...') wider than the box allows, such as a
// whole pasted field in the conversion error, keeps its start and is cut with "…" at its
// right end; the message itself stays as it is.
#include <QString>

class QFontMetrics;

QString MessageTextForDisplay(const QString &text, const QFontMetrics &metrics, int maxWidth);
