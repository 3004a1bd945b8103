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

bool WritePicture(QCustomPlot &chart, const QString &suffix, QIODevice &device) {
    if (suffix == QLatin1String("svg"))
        return WriteSvg(chart, device);
    if (suffix == QLatin1String("pdf"))
        return WritePdf(chart, device);
    return WritePng(chart, device);
}

} // namespace

std::optional<QString> SaveChartPicture(QCustomPlot &chart, const QString &path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!WritePicture(chart, suffix, file)) {
        file.cancelWriting();
        return QStringLiteral("Obrázek se nepodařilo vytvořit.");
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
