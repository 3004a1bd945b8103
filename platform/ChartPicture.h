#pragma once
// The chart as a picture file: PNG at the screen's device pixel ratio, SVG or PDF, chosen by
// the file name's suffix. The file is written beside and put in place only when complete, so
// a failed save leaves nothing half-written.
#include <QString>
#include <optional>

class QCustomPlot;

// Writes the chart as it is drawn now; gives the reason when the file cannot be written.
std::optional<QString> SaveChartPicture(QCustomPlot &chart, const QString &path);
