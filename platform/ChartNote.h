#pragma once
// A short text of one or more lines in a corner of a chart's plot area, over the curves, on a
// white box so that it stays readable where a curve runs under it. It belongs to the curves'
// layer and is drawn after the curves. In an upper corner it moves down below any box of the
// chart it would cover (the legend, the other upper corner's note in a narrow chart).
#include "ChartTextBox.h"
#include "ChartTextBoxPicture.h"

#include "ChartPixelLog.h"

#include <qcustomplot.h>

#include <QString>
#include <functional>
#include <optional>
#include <vector>

enum class TChartCorner { UpperLeft, UpperRight, LowerLeft };

class TChartNote : public QCPLayerable {
    Q_OBJECT
public:
    // avoid gives the boxes the note must not cover, empty ones where there are none.
    explicit TChartNote(QCustomPlot *plot, TChartCorner corner = TChartCorner::UpperLeft,
                        std::function<std::vector<QRect>()> avoid = {});

    // Lines separated by '\n'; empty draws nothing.
    void SetText(const QString &text) {
        text_ = text;
        textChanged_ = true;
    }
    const QString &Text() const { return text_; }
    // Where the box is drawn, in widget pixels; empty without a text.
    QRect BoxRect() const;
    // Where the next draws note the box they draw; none to stop.
    void SetPixelLog(TChartPixelLog *log) { log_ = log; }

protected:
    QRect clipRect() const override; // the plot area
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    TChartCorner corner_;
    std::function<std::vector<QRect>()> avoid_;
    const TTextBox &Box() const;

    QString text_;
    // Laid out once per font, and again for a new text in the lines that changed: the box is
    // asked for at every paint and replot, and laying a few lines of text out costs more than
    // the whole rest of a step's curves layer.
    mutable std::optional<TTextBox> box_;
    mutable QFont boxFont_;
    mutable bool textChanged_ = false; // since the box was laid out
    // The box as the screen shows it, copied at each paint: drawing the glyphs again would
    // cost as much as laying the text out.
    mutable TTextBoxPicture picture_;
    TChartPixelLog *log_ = nullptr;
};
