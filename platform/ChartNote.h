#pragma once
// A short text of one or more lines in a left corner of a chart's plot area, over the curves,
// on a white box so that it stays readable where a curve runs under it. It belongs to the
// curves' layer and is drawn after the curves.
#include <qcustomplot.h>

#include <QString>

enum class TChartNoteCorner { UpperLeft, LowerLeft };

class TChartNote : public QCPLayerable {
    Q_OBJECT
public:
    TChartNote(QCustomPlot *plot, TChartNoteCorner corner);

    // Lines separated by '\n'; empty draws nothing.
    void SetText(const QString &text) { text_ = text; }
    const QString &Text() const { return text_; }
    // Where the box is drawn, in widget pixels; empty without a text.
    QRect BoxRect() const;

protected:
    QRect clipRect() const override; // the plot area
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    TChartNoteCorner corner_;
    QString text_;
};
