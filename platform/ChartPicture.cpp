#include "ChartPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace {

bool WritePng(QCustomPlot &chart, QIODevice &device) {
    const QPixmap pixmap = chart.toPixmap(chart.width(), chart.height(), chart.devicePixelRatioF());
    return pixmap.save(&device, "PNG");
}

bool WriteSvg(QCustomPlot &chart, QIODevice &device) {
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(chart.size());
    generator.setViewBox(chart.rect());
    generator.setTitle(QStringLiteral("Průhovka"));
    QCPPainter painter(&generator);
    chart.toPainter(&painter, chart.width(), chart.height());
    return painter.end();
}

bool WritePdf(QCustomPlot &chart, QIODevice &device) {
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(chart.size(), QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(72); // one point per logical pixel
    QCPPainter painter(&writer);
    chart.toPainter(&painter, chart.width(), chart.height());
    return painter.end();
}

using TPictureWriter = bool (*)(QCustomPlot &, QIODevice &);

struct TPictureFormatWriter {
    TPictureFormat format;
    TPictureWriter write;
};

const TPictureFormatWriter Formats[] = {
    {{"png", "Obrázek PNG (*.png)"}, WritePng},
    {{"svg", "Obrázek SVG (*.svg)"}, WriteSvg},
    {{"pdf", "Dokument PDF (*.pdf)"}, WritePdf},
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
    return system.isEmpty() ? reason : QStringLiteral("%1 (%2)").arg(reason, system);
}

} // namespace

std::vector<TPictureFormat> PictureFormats() {
    std::vector<TPictureFormat> formats;
    for (const TPictureFormatWriter &entry : Formats)
        formats.push_back(entry.format);
    return formats;
}

std::optional<QString> SaveChartPicture(QCustomPlot &chart, const QString &path) {
    const QString suffix = QFileInfo(path).suffix();
    const TPictureWriter write = WriterFor(suffix);
    if (!write)
        return QStringLiteral("Neznámý formát obrázku „%1“: graf lze uložit jako PNG, SVG nebo PDF.")
            .arg(suffix.isEmpty() ? QStringLiteral("bez přípony") : "." + suffix);
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (!write(chart, picture) || picture.data().isEmpty())
        return QStringLiteral("Obrázek se nepodařilo vytvořit.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WithSystemReason(QStringLiteral("Soubor nelze vytvořit."), file.errorString());
    // QSaveFile would put a short write in place as if it were complete: every byte is
    // checked, and the file is committed only after all of them are out.
    if (file.write(picture.data()) != picture.data().size() || !file.flush()) {
        const QString system = file.errorString();
        file.cancelWriting();
        return WithSystemReason(QStringLiteral("Soubor se nepodařilo zapsat celý."), system);
    }
    if (!file.commit())
        return WithSystemReason(QStringLiteral("Soubor se nepodařilo dokončit."),
                                file.errorString());
    return std::nullopt;
}
