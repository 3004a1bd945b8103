#pragma once
// The chart as a picture file: PNG at the screen's device pixel ratio, SVG or PDF, chosen by
// the file name's suffix (in any case); any other suffix is refused. The whole picture is
// made in memory first, then written beside the target with every write checked and put in
// place only when complete, so a failed save (a full disk, say) leaves no half-written file
// and an existing file as it was.
#include <QString>
#include <optional>
#include <vector>

class QCustomPlot;

// A format a chart picture is written in: the file suffix and the save dialog's filter.
struct TPictureFormat {
    const char *suffix;
    const char *filter; // Czech, translated under the context "ChartPicture"
};

// PNG, SVG and PDF, in the order the save dialog offers them.
std::vector<TPictureFormat> PictureFormats();

// Writes the chart as it is drawn now, with the caption's lines (separated by '\n') under it
// on white; gives the reason, in Czech, when the file cannot be written.
std::optional<QString> SaveChartPicture(QCustomPlot &chart, const QString &path,
                                        const QString &caption = {});
