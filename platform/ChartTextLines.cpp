#include "ChartTextLines.h"

#include <QFontMetricsF>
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
QRectF GlyphArea(const QRectF &line) {
    const qreal reach = line.height() / 4.0;
    return line.adjusted(-reach, -reach, reach, reach);
}

bool AreasMeet(const QRectF &a, const QRectF &b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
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
    std::vector<QRectF> before;
    for (int i = 0; i < Count(); ++i)
        before.push_back(LineRect(i));
    std::vector<bool> keptBefore(before.size(), false);
    std::vector<QRectF> keptFrom; // each new line's rectangle before, null for a new one
    std::vector<TLine> lines;
    for (const QString &line : text.split(u'\n')) {
        const auto kept = std::find_if(lines_.begin(), lines_.end(), [&line](const TLine &old) {
            return old.layout && old.text == line;
        });
        if (kept == lines_.end()) {
            lines.push_back({line, LaidOut(line)});
            keptFrom.emplace_back();
            continue;
        }
        const auto index = static_cast<std::size_t>(kept - lines_.begin());
        keptBefore[index] = true;
        keptFrom.push_back(before[index]);
        lines.push_back(std::move(*kept));
    }
    lines_ = std::move(lines);
    PlaceLines();
    QRectF changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!keptBefore[i])
            changed = United(changed, GlyphArea(before[i]));
    }
    for (int i = 0; i < Count(); ++i) {
        const QRectF &was = keptFrom[static_cast<std::size_t>(i)];
        if (was == LineRect(i))
            continue;
        changed = United(changed, GlyphArea(LineRect(i)));
        if (!was.isNull())
            changed = United(changed, GlyphArea(was));
    }
    return changed;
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
    const QTextLine line = OnlyLine(*lines_[static_cast<std::size_t>(i)].layout);
    return QRectF(line.position(), QSizeF(line.naturalTextWidth(), line.ascent() + line.descent()));
}

QSizeF TTextLines::Size() const {
    qreal width = 0.0;
    for (int i = 0; i < Count(); ++i)
        width = std::max(width, LineRect(i).width());
    return QSizeF(width, lines_.empty() ? 0.0 : LineRect(Count() - 1).bottom());
}

void TTextLines::Draw(QPainter &painter, QPointF origin, const QRectF &area) const {
    for (int i = 0; i < Count(); ++i) {
        if (area.isNull() || AreasMeet(GlyphArea(LineRect(i).translated(origin)), area))
            lines_[static_cast<std::size_t>(i)].layout->draw(&painter, origin);
    }
}
