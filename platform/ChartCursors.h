#pragma once
// The vertical cursors painted over a chart's picture: the readout cursor that follows the
// mouse over the plot area, and the ruler's two cursors A and B that the user drags by their
// handles (at the plot area's bottom) or lines, or moves with the keyboard. Each has a label whose text the chart's owner gives for
// the cursors' positions (the bottom axis' values). They are drawn at every paint, over the
// composed buffers, so that a mouse move repaints without replotting.
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <string>

class QCPAxis;
class QFont;
class QPainter;

using TChartHoverText = std::function<std::string(double x)>;
using TChartRulerText = std::function<std::string(double a, double b)>;

enum class TRulerCursor { A, B };

struct TRulerPositions {
    double a, b; // in the bottom axis' values
};

class TChartCursors {
public:
    // None switches the readout off.
    void SetHoverText(TChartHoverText text);
    bool HoverOn() const { return static_cast<bool>(hoverText_); }
    // None switches the ruler off; switched on, its cursors stand at a third and two thirds
    // of the visible range [lower, upper].
    void SetRulerText(TChartRulerText text, double lower, double upper);
    std::optional<TRulerPositions> Ruler() const;
    void SetRulerPositions(const TRulerPositions &positions) { ruler_ = positions; }

    // The handle's or line's hit area of a ruler cursor in widget pixels.
    std::optional<TRulerCursor> RulerCursorAt(QPoint at, const QCPAxis &x, const QRect &plotArea) const;

    // Mouse events; each returns true when the cursors need painting anew. A press on a ruler
    // cursor starts moving it (the caller then starts no zoom or pan).
    bool Press(QPoint at, const QCPAxis &x, const QRect &plotArea);
    bool Move(QPoint at, const QCPAxis &x, const QRect &plotArea);
    bool Release();
    bool Leave();
    bool Moving() const { return moving_.has_value(); }
    // Moves a ruler cursor by whole pixels; false without a ruler.
    bool Nudge(TRulerCursor cursor, int pixels, const QCPAxis &x);

    // The ruler's label goes in the plot area's upper right corner, below what is there
    // (the legend's box, or nothing).
    void Draw(QPainter &painter, const QFont &font, const QCPAxis &x, const QRect &plotArea,
              const QRect &upperRightTaken = {}) const;

private:
    double &Position(TRulerCursor cursor) { return cursor == TRulerCursor::A ? ruler_->a : ruler_->b; }
    void DrawHover(QPainter &painter, const QFont &font, const QCPAxis &x, const QRect &plotArea) const;
    void DrawRuler(QPainter &painter, const QFont &font, const QCPAxis &x, const QRect &plotArea,
                   const QRect &upperRightTaken) const;

    TChartHoverText hoverText_;
    std::optional<QPoint> hoverAt_; // the mouse over the plot area
    TChartRulerText rulerText_;
    std::optional<TRulerPositions> ruler_;
    std::optional<TRulerCursor> moving_;
};
