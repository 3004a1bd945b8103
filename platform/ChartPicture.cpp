/*
 * Saves a chart, with an optional caption under it, as a picture file in the format that the
 * path's suffix names. The suffix picks a writer from a table, the writer renders into memory, and
 * only a finished picture is then written to disk. The writers share one size calculation and one
 * painting routine, so the caption sits alike in all formats; only a PNG without a caption goes
 * another way, through QCustomPlot's own pixmap. Failures come back as translated messages,
 * success as an empty optional.
 */
#include "ChartPicture.h"
#include "TranslatedText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace {

constexpr int CaptionMargin = 4; // around the caption's lines

// The chart's size with the caption's lines under it.
QSize PictureSize(const QCustomPlot &chart, const QString &caption) {
    if (caption.isEmpty())
        return chart.size();
    const QFontMetrics metrics(chart.font());
    // Two lines with a spacing of 15 add 2 * 15 + 2 * 4 = 38 pixels to the height; the width stays
    // the chart's.
    const int lines = static_cast<int>(caption.count('\n')) + 1;
    return chart.size() + QSize(0, lines * metrics.lineSpacing() + 2 * CaptionMargin);
}

// The chart, then the caption on the chart's background below it.
void PaintPicture(QCPPainter &painter, QCustomPlot &chart, const QString &caption) {
    chart.toPainter(&painter, chart.width(), chart.height());
    if (caption.isEmpty())
        return;
    const QSize size = PictureSize(chart, caption);
    // The band starts in the row after the chart's last one and takes just the height that
    // PictureSize added.
    const QRect band(0, chart.height(), size.width(), size.height() - chart.height());
    painter.fillRect(band, Qt::white);
    painter.setFont(chart.font());
    painter.setPen(Qt::black);
    painter.drawText(band.adjusted(CaptionMargin, CaptionMargin, -CaptionMargin, -CaptionMargin),
                     Qt::AlignLeft | Qt::AlignTop, caption);
}

bool WritePng(QCustomPlot &chart, QIODevice &device, const QString &caption) {
    if (caption.isEmpty()) {
        const QPixmap pixmap = chart.toPixmap(chart.width(), chart.height(), chart.devicePixelRatioF());
        return pixmap.save(&device, "PNG");
    }
    const double ratio = chart.devicePixelRatioF();
    // The image is sized in device pixels, while the ratio set on it lets the painting go on in
    // logical ones: 400 by 300 at a ratio of 2 becomes 800 by 600.
    QImage image(PictureSize(chart, caption) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved.
        QCPPainter painter(&image);
        PaintPicture(painter, chart, caption);
    }
    return image.save(&device, "PNG");
}

bool WriteSvg(QCustomPlot &chart, QIODevice &device, const QString &caption) {
    const QSize size = PictureSize(chart, caption);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    // With the view box equal to the size, one SVG unit is one logical pixel, the unit in which
    // the chart and caption are painted.
    generator.setViewBox(QRect(QPoint(), size));
    generator.setTitle(QStringLiteral("Průhovka"));
    QCPPainter painter(&generator);
    PaintPicture(painter, chart, caption);
    // Ending the painter is what completes the document in the device, so its result is the
    // writer's result.
    return painter.end();
}

bool WritePdf(QCustomPlot &chart, QIODevice &device, const QString &caption) {
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(PictureSize(chart, caption), QPageSize::Point));
    // Without margins the painter's origin is the page's corner. Page layout and resolution are
    // set before the painter begins, because it takes its coordinates from them.
    writer.setPageMargins(QMarginsF());
    writer.setResolution(72); // one point per logical pixel
    QCPPainter painter(&writer);
    PaintPicture(painter, chart, caption);
    return painter.end();
}

using TPictureWriter = bool (*)(QCustomPlot &, QIODevice &, const QString &);

struct TPictureFormatWriter {
    TPictureFormat format;
    TPictureWriter write;
};

// Both the list of formats offered and the lookup by suffix read this table, so a new format needs
// a row here; the message for an unknown format in SaveChartPicture names the formats separately.
const TPictureFormatWriter Formats[] = {
    {{"png", UiText("ChartPicture", "Obrázek PNG (*.png)").text}, WritePng},
    {{"svg", UiText("ChartPicture", "Obrázek SVG (*.svg)").text}, WriteSvg},
    {{"pdf", UiText("ChartPicture", "Dokument PDF (*.pdf)").text}, WritePdf},
};

// The writer of the format the suffix names, in any case; null for any other suffix.
TPictureWriter WriterFor(const QString &suffix) {
    for (const TPictureFormatWriter &entry : Formats)
        if (suffix.compare(QLatin1String(entry.format.suffix), Qt::CaseInsensitive) == 0)
            return entry.write;
    return nullptr;
}

// "Reason: the system's reason", or the reason alone where the system gives none.
QString WithSystemReason(const QString &reason, const QString &system) {
    // Both texts go into one arg call, so a percent sign followed by a digit in the reason is not
    // taken for a placeholder.
    return system.isEmpty() ? reason : QStringLiteral("%1 (%2)").arg(reason, system);
}

} // namespace

std::vector<TPictureFormat> PictureFormats() {
    std::vector<TPictureFormat> formats;
    for (const TPictureFormatWriter &entry : Formats)
        formats.push_back(entry.format);
    return formats;
}

// Returns the message to show when saving fails, and nothing when the file is in place. The suffix
// is checked first, so an unknown format costs no rendering and touches no file.
std::optional<QString> SaveChartPicture(QCustomPlot &chart, const QString &path,
                                        const QString &caption) {
    const QString suffix = QFileInfo(path).suffix();
    const TPictureWriter write = WriterFor(suffix);
    if (!write)
        return Translated(
                   UiText("ChartPicture",
                          "Neznámý formát obrázku „%1“: graf lze uložit jako PNG, SVG nebo PDF."))
            .arg(suffix.isEmpty() ? Translated(UiText("ChartPicture", "bez přípony"))
                                  : "." + suffix);
    // Rendering into memory keeps a failed picture away from the disk: the target is not opened
    // until the bytes are there.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (!write(chart, picture, caption) || picture.data().isEmpty())
        return Translated(UiText("ChartPicture", "Obrázek se nepodařilo vytvořit."));
    // QSaveFile writes to a temporary file and replaces the target at commit, so a return before
    // that leaves an existing picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WithSystemReason(Translated(UiText("ChartPicture", "Soubor nelze vytvořit.")),
                                file.errorString());
    // QSaveFile would put a short write in place as if it were complete: every byte is
    // checked, and the file is committed only after all of them are out.
    if (file.write(picture.data()) != picture.data().size() || !file.flush()) {
        // The system's reason is read before cancelWriting, so that the message tells of the
        // failed write and not of the cancelling.
        const QString system = file.errorString();
        file.cancelWriting();
        return WithSystemReason(
            Translated(UiText("ChartPicture", "Soubor se nepodařilo zapsat celý.")), system);
    }
    // The replacement itself can still fail, so success is reported only after commit.
    if (!file.commit())
        return WithSystemReason(
            Translated(UiText("ChartPicture", "Soubor se nepodařilo dokončit.")),
            file.errorString());
    return std::nullopt;
}
