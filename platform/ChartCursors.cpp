/*
 * Keeps the state of the readout and ruler cursors, changes it on mouse and keyboard input, and
 * paints it. Ruler positions are held as axis values and turned into pixel columns when needed, so
 * they stay with the data when the range changes; the readout holds a widget pixel instead. A
 * press decides whether later moves drag a ruler cursor or update the readout, until the release.
 */
#include "ChartCursors.h"

#include "ChartTextBox.h"

#include <QPainter>
#include <qcustomplot.h>

#include <cmath>

namespace {

const QColor HoverColour(64, 64, 64);
const QColor RulerColour(0, 0, 160);
constexpr QSize HandleSize(13, 14);
constexpr int LineGrab = 3; // a press this near a ruler line takes it
constexpr int LabelGap = 6; // between a cursor and its label
constexpr int Margin = 4;   // between a label and the plot area's edges

// Hit testing, drawing and nudging all round through here, so a cursor is grabbed at the very
// column where it is painted.
int PixelColumn(const QCPAxis &x, double value) {
    return static_cast<int>(std::lround(x.coordToPixel(value)));
}

// At the plot area's bottom, clear of the notes and the legend at its top.
QRect HandleRect(int column, const QRect &plotArea) {
    // QRect's bottom is its last row, hence the + 1: with a bottom of 199 and a height of 14 the
    // handle covers rows 186 to 199.
    return QRect(QPoint(column - HandleSize.width() / 2, plotArea.bottom() + 1 - HandleSize.height()),
                 HandleSize);
}

QString LabelText(const std::string &text) {
    return QString::fromStdString(text);
}

// A label's top left corner: beside the column, on its left where the right has no room, and
// inside the plot area.
QPoint LabelCorner(int column, int top, QSize size, const QRect &plotArea) {
    int left = column + LabelGap;
    // With the area's right at 399, a label 100 wide at column 380 would end at 486, beyond 395,
    // so it starts at 274 instead.
    if (left + size.width() > plotArea.right() - Margin)
        left = column - LabelGap - size.width();
    left = std::max(left, plotArea.left() + Margin);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a label too tall for the area starts at its top margin.
    top = std::clamp(top, plotArea.top() + Margin,
                     std::max(plotArea.top() + Margin, plotArea.bottom() - Margin - size.height()));
    return {left, top};
}

} // namespace

void TChartCursors::SetHoverText(TChartHoverText text) {
    hoverText_ = std::move(text);
    // Without this, a readout switched on again would appear at the old mouse position before any
    // move.
    if (!hoverText_)
        hoverAt_.reset();
}

void TChartCursors::SetRulerText(TChartRulerText text, double lower, double upper) {
    const bool wasOn = static_cast<bool>(rulerText_);
    rulerText_ = std::move(text);
    if (!rulerText_) {
        ruler_.reset();
        // A drag must end together with the ruler, because Move writes through ruler_ while
        // moving_ is set.
        moving_.reset();
    } else if (!wasOn || !ruler_) {
        // Reached at switching on, or when no positions exist; a range of 0 to 9 gives 3 and 6.
        // Replacing the text of a ruler that is on keeps its cursors, while positions set before
        // switching on are overwritten.
        ruler_ = TRulerPositions{lower + (upper - lower) / 3.0, lower + 2.0 * (upper - lower) / 3.0};
    }
}

std::optional<TRulerPositions> TChartCursors::Ruler() const {
    return ruler_;
}

std::optional<TRulerCursor> TChartCursors::RulerCursorAt(QPoint at, const QCPAxis &x,
                                                        const QRect &plotArea) const {
    if (!ruler_ || !plotArea.contains(at))
        return std::nullopt;
    for (const TRulerCursor cursor : {TRulerCursor::B, TRulerCursor::A}) { // B is drawn on top
        const int column = PixelColumn(x, cursor == TRulerCursor::A ? ruler_->a : ruler_->b);
        // The handle reaches 6 pixels to either side of the column, the bare line only LineGrab.
        if (HandleRect(column, plotArea).contains(at) || std::abs(at.x() - column) <= LineGrab)
            return cursor;
    }
    return std::nullopt;
}

bool TChartCursors::Press(QPoint at, const QCPAxis &x, const QRect &plotArea) {
    // A press that misses clears moving_, so no earlier drag carries on.
    moving_ = RulerCursorAt(at, x, plotArea);
    return moving_.has_value();
}

bool TChartCursors::Move(QPoint at, const QCPAxis &x, const QRect &plotArea) {
    if (moving_) {
        // A drag goes on when the mouse leaves the plot area, with the cursor held at the edge.
        const int column = std::clamp(at.x(), plotArea.left(), plotArea.right());
        Position(*moving_) = x.pixelToCoord(column);
        return true;
    }
    if (!hoverText_)
        return false;
    const std::optional<QPoint> before = hoverAt_;
    // Leaving the plot area hides the readout; moves outside it then report no change and cause no
    // repaint.
    hoverAt_ = plotArea.contains(at) ? std::optional<QPoint>(at) : std::nullopt;
    return before != hoverAt_;
}

bool TChartCursors::Release() {
    const bool wasMoving = moving_.has_value();
    moving_.reset();
    return wasMoving;
}

bool TChartCursors::Leave() {
    const bool wasShown = hoverAt_.has_value();
    hoverAt_.reset();
    return wasShown;
}

bool TChartCursors::Nudge(TRulerCursor cursor, int pixels, const QCPAxis &x) {
    if (!ruler_)
        return false;
    double &position = Position(cursor);
    // Steps start from the rounded column, so a cursor at pixel 100.3 nudged by 1 lands on 101.
    position = x.pixelToCoord(PixelColumn(x, position) + pixels);
    return true;
}

void TChartCursors::Draw(QPainter &painter, const QFont &font, const QCPAxis &x,
                         const QRect &plotArea, const QRect &upperRightTaken) const {
    painter.save();
    painter.setClipRect(plotArea);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The readout is drawn second and so lies over the ruler and its label.
    DrawRuler(painter, font, x, plotArea, upperRightTaken);
    DrawHover(painter, font, x, plotArea);
    painter.restore();
}

void TChartCursors::DrawHover(QPainter &painter, const QFont &font, const QCPAxis &x,
                              const QRect &plotArea) const {
    if (!hoverText_ || !hoverAt_)
        return;
    const int column = hoverAt_->x();
    painter.setPen(QPen(HoverColour, 1));
    painter.drawLine(column, plotArea.top(), column, plotArea.bottom());
    const QString text = LabelText(hoverText_(x.pixelToCoord(column)));
    // An empty text leaves the line without a label.
    if (text.isEmpty())
        return;
    const TTextBox box(font, text);
    box.Draw(painter, LabelCorner(column, hoverAt_->y() + 12, box.Size(), plotArea));
}

void TChartCursors::DrawRuler(QPainter &painter, const QFont &font, const QCPAxis &x,
                              const QRect &plotArea, const QRect &upperRightTaken) const {
    if (!ruler_ || !rulerText_)
        return;
    for (const TRulerCursor cursor : {TRulerCursor::A, TRulerCursor::B}) {
        const int column = PixelColumn(x, cursor == TRulerCursor::A ? ruler_->a : ruler_->b);
        painter.setPen(QPen(RulerColour, 1, Qt::DashLine));
        painter.drawLine(column, plotArea.top(), column, plotArea.bottom());
        const QRect handle = HandleRect(column, plotArea);
        painter.fillRect(handle, RulerColour);
        painter.setPen(Qt::white);
        painter.setFont(font);
        painter.drawText(handle, Qt::AlignCenter, cursor == TRulerCursor::A ? "A" : "B");
    }
    // Nothing keeps the cursors in order, so a may be greater than b when the text is asked for.
    const QString text = LabelText(rulerText_(ruler_->a, ruler_->b));
    const TTextBox box(font, text);
    // A legend box ending at row 40 puts the label's top at 45.
    const int top = upperRightTaken.isEmpty() ? plotArea.top() + Margin
                                              : upperRightTaken.bottom() + 1 + Margin;
    box.Draw(painter, QPoint(plotArea.right() - Margin - box.Size().width(), top));
}
