/*
 * Asks for a picture file and carries the folder and format over to the next question. Each call
 * builds a new dialog, which Prepare fills from folder_ and filter_; after an accepted choice
 * Remember updates both. Filters and suffixes are matched through the list from PictureFormats, by
 * the translated filter text the dialog shows.
 */
#include "PictureFileChooser.h"

#include "ChartPicture.h"
#include "TranslatedText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

QStringList NameFilters() {
    QStringList filters;
    for (const TPictureFormat &format : PictureFormats())
        filters << Translated("ChartPicture", format.filter);
    return filters;
}

// The suffix of the format a filter of the dialog offers, or of the first one.
QString SuffixOfFilter(const QString &filter) {
    // Kept in a local so that the iterators and the fallback to the first format refer to one list
    // that is still alive.
    const std::vector<TPictureFormat> formats = PictureFormats();
    const auto offered = std::find_if(formats.begin(), formats.end(), [&](const TPictureFormat &f) {
        return filter == Translated("ChartPicture", f.filter);
    });
    return QString::fromLatin1((offered != formats.end() ? *offered : formats.front()).suffix);
}

// The dialog's filter of the format a suffix names, in any case; empty for any other suffix.
QString FilterOfSuffix(const QString &suffix) {
    for (const TPictureFormat &format : PictureFormats())
        if (suffix.compare(QLatin1String(format.suffix), Qt::CaseInsensitive) == 0)
            return Translated("ChartPicture", format.filter);
    return {};
}

QString FirstFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt can name a pictures folder that does not exist on disk, so its name alone is not enough.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

void TPictureFileChooser::Prepare(QFileDialog &dialog) const {
    dialog.setWindowTitle(Translated(title_));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters();
    dialog.setNameFilters(filters);
    const QString filter = filter_.isEmpty() ? filters.front() : filter_;
    dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(SuffixOfFilter(filter));
    // The default suffix does not follow the filter by itself; without this a name typed after
    // switching formats would get the earlier format's suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        dialog.setDefaultSuffix(SuffixOfFilter(chosen));
    });
    dialog.setDirectory(folder_.isEmpty() ? FirstFolder() : folder_);
    dialog.selectFile(firstName_ + '.' + SuffixOfFilter(filter));
}

// The format remembered is the one the file is written in: that of its suffix.
void TPictureFileChooser::Remember(const QFileDialog &dialog, const QString &chosen) {
    folder_ = QFileInfo(chosen).absolutePath();
    const QString written = FilterOfSuffix(QFileInfo(chosen).suffix());
    // With a PNG filter selected and "graf.svg" typed, the SVG filter is remembered. A suffix that
    // no format has leaves the dialog's own filter as the choice.
    filter_ = written.isEmpty() ? dialog.selectedNameFilter() : written;
}

QString TPictureFileChooser::operator()(QWidget *parent) {
    QFileDialog dialog(parent);
    Prepare(dialog);
    // A cancelled dialog returns before Remember, so the folder and format of the last accepted
    // choice stay.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().front();
    Remember(dialog, chosen);
    return chosen;
}
