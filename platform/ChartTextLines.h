#pragma once
// Lines of text laid out as QPainter::drawText lays them out, each line in a layout of its
// own: a new text lays out only the lines that differ from the current text's, since shaping a
// line costs more than drawing it and from one draw to the next most lines of a note stay the
// same.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

class TTextLines {
public:
    // Laid out for the screen, or for device where given.
    explicit TTextLines(const QFont &font, QPaintDevice *device = nullptr);

    // Lines separated by '\n', '\r' and tabs as spaces. Gives where the drawn text may have
    // changed: around the lines that are new or moved, where they are and where they were, and
    // of a line changed in place around its glyphs that differ; empty where none did.
    QRectF SetText(const QString &text);

    int Count() const { return static_cast<int>(lines_.size()); }
    const QString &Line(int i) const { return lines_[static_cast<std::size_t>(i)].text; }
    // Line i from its top, on a whole pixel, to its unrounded bottom, as wide as the text.
    QRectF LineRect(int i) const;
    // The text's extent from (0, 0): its widest line, down to the last line's bottom.
    QSizeF Size() const;

    // The lines whose glyphs may reach into area (painter coordinates), every line without one.
    void Draw(QPainter &painter, QPointF origin, const QRectF &area = {}) const;

private:
    struct TLine {
        QString text;
        std::unique_ptr<QTextLayout> layout;
    };
    std::unique_ptr<QTextLayout> LaidOut(const QString &line) const;
    void PlaceLines();
    static QRectF LineRectOf(const TLine &line);
    // Where the glyphs of a line changed in place differ from its glyphs before.
    static QRectF ChangedPart(const TLine &before, const TLine &now);
    static void DrawPart(QPainter &painter, QPointF origin, const TLine &line, const QRectF &area);

    QFont font_;
    QPaintDevice *device_;
    std::vector<TLine> lines_;
};
