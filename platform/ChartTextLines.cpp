#include "ChartTextLines.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A line as drawText lays it out: '\r' and tabs are spaces.
QString LayoutLine(QString line) {
    for (QChar &c : line) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
    }
    return line;
}

QTextLine OnlyLine(const QTextLayout &layout) {
    return layout.lineAt(0);
}

// Where a line's glyphs may draw: accents, descenders, overhangs and the antialiased edges of
// glyphs reach beyond the line's ascent, descent and advances by a pixel at most (Czech
// capitals with their accents, "_", in DejaVu Sans and Liberation Sans at 11 to 18 px), a
// quarter of the line's height leaves room to spare.
qreal GlyphReach(const QRectF &line) {
    return line.height() / 4.0;
}

QRectF GlyphArea(const QRectF &line) {
    const qreal reach = GlyphReach(line);
    return line.adjusted(-reach, -reach, reach, reach);
}

bool AreasMeet(const QRectF &a, const QRectF &b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

bool SameRows(const QRectF &a, const QRectF &b) {
    return a.top() == b.top() && a.height() == b.height();
}

QRectF United(const QRectF &area, const QRectF &more) {
    return area.isNull() ? more : area.united(more);
}

} // namespace

TTextLines::TTextLines(const QFont &font, QPaintDevice *device) : font_(font), device_(device) {}

std::unique_ptr<QTextLayout> TTextLines::LaidOut(const QString &line) const {
    auto layout = std::make_unique<QTextLayout>(LayoutLine(line), font_, device_);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine().setLineWidth(0x01000000);
    layout->endLayout();
    return layout;
}

QRectF TTextLines::SetText(const QString &text) {
    std::vector<TLine> before = std::move(lines_);
    std::vector<QRectF> rectsBefore;
    for (const TLine &line : before)
        rectsBefore.push_back(LineRectOf(line));
    std::vector<std::ptrdiff_t> from; // each line's index before, -1 for a new one
    lines_.clear();
    for (const QString &line : text.split(u'\n')) {
        const auto kept = std::find_if(before.begin(), before.end(), [&line](const TLine &old) {
            return old.layout && old.text == line;
        });
        from.push_back(kept == before.end() ? -1 : kept - before.begin());
        lines_.push_back(kept == before.end() ? TLine{line, LaidOut(line)} : std::move(*kept));
    }
    PlaceLines();
    std::vector<bool> drawn(before.size(), false); // still where it is drawn
    QRectF changed;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QRectF now = LineRectOf(lines_[i]);
        const auto was = static_cast<std::size_t>(from[i]);
        if (from[i] >= 0 && rectsBefore[was] == now) {
            drawn[was] = true;
        } else if (from[i] < 0 && i < before.size() && before[i].layout &&
                   SameRows(rectsBefore[i], now)) {
            drawn[i] = true; // a line changed in place: only its glyphs that differ
            changed = United(changed, GlyphArea(ChangedPart(before[i], lines_[i])));
        } else {
            changed = United(changed, GlyphArea(now));
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!drawn[i])
            changed = United(changed, GlyphArea(rectsBefore[i]));
    }
    return changed;
}

// Shaping joins or kerns a glyph with its neighbours alone: beyond two characters either side
// of the characters that differ (a ligature of three), the glyphs of the same text lie where
// they lay. Behind the change they do only if the changed characters take as much room as
// before.
QRectF TTextLines::ChangedPart(const TLine &before, const TLine &now) {
    const QString &a = before.text, &b = now.text;
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype prefix = 0, suffix = 0;
    while (prefix < shorter && a[prefix] == b[prefix])
        ++prefix;
    while (suffix < shorter - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    const QTextLine lineBefore = OnlyLine(*before.layout), line = OnlyLine(*now.layout);
    const int first = static_cast<int>(std::max<qsizetype>(0, prefix - 2));
    const int endBefore = static_cast<int>(std::min(a.size(), a.size() - suffix + 2));
    const int end = static_cast<int>(std::min(b.size(), b.size() - suffix + 2));
    const qreal left = std::min(lineBefore.cursorToX(first), line.cursorToX(first));
    const qreal rightBefore = lineBefore.cursorToX(endBefore), right = line.cursorToX(end);
    const qreal last = rightBefore == right
                           ? right
                           : std::max(lineBefore.naturalTextWidth(), line.naturalTextWidth());
    const QRectF rows = LineRectOf(now);
    return QRectF(QPointF(left, rows.top()), QPointF(std::max(last, left), rows.bottom()));
}

// Line by line as drawText does: the font's leading between lines, each line on a whole pixel.
void TTextLines::PlaceLines() {
    const qreal leading = QFontMetricsF(font_, device_).leading();
    qreal height = -leading;
    for (TLine &line : lines_) {
        QTextLine only = OnlyLine(*line.layout);
        height = std::ceil(height + leading);
        only.setPosition(QPointF(0.0, height));
        height += only.ascent() + only.descent(); // unrounded, unlike only.height()
    }
}

QRectF TTextLines::LineRect(int i) const {
    return LineRectOf(lines_[static_cast<std::size_t>(i)]);
}

QRectF TTextLines::LineRectOf(const TLine &line) {
    const QTextLine only = OnlyLine(*line.layout);
    return QRectF(only.position(), QSizeF(only.naturalTextWidth(), only.ascent() + only.descent()));
}

QSizeF TTextLines::Size() const {
    qreal width = 0.0;
    for (int i = 0; i < Count(); ++i)
        width = std::max(width, LineRect(i).width());
    return QSizeF(width, lines_.empty() ? 0.0 : LineRect(Count() - 1).bottom());
}

void TTextLines::Draw(QPainter &painter, QPointF origin, const QRectF &area) const {
    for (int i = 0; i < Count(); ++i) {
        const QRectF line = LineRect(i).translated(origin);
        if (area.isNull())
            lines_[static_cast<std::size_t>(i)].layout->draw(&painter, origin);
        else if (AreasMeet(GlyphArea(line), area))
            DrawPart(painter, origin, lines_[static_cast<std::size_t>(i)], area);
    }
}

// The line's glyphs that may reach into area, and two characters more either side (a glyph
// joined with its neighbours), drawn as their line draws them: a few glyphs of a long line
// cost a few glyphs' drawing.
void TTextLines::DrawPart(QPainter &painter, QPointF origin, const TLine &line,
                          const QRectF &area) {
    const QTextLine only = OnlyLine(*line.layout);
    const qreal reach = GlyphReach(LineRectOf(line));
    const int from = std::max(0, only.xToCursor(area.left() - origin.x() - reach) - 2);
    const int to = std::min(static_cast<int>(line.text.size()),
                            only.xToCursor(area.right() - origin.x() + reach) + 2);
    if (to <= from)
        return;
    for (const QGlyphRun &run : only.glyphRuns(from, to - from))
        painter.drawGlyphRun(origin, run);
}
