#include "PictureFileChooser.h"

#include "ChartPicture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

QStringList NameFilters() {
    QStringList filters;
    for (const TPictureFormat &format : PictureFormats())
        filters << QString::fromUtf8(format.filter);
    return filters;
}

// The suffix a filter names: "png" of "Obrázek PNG (*.png)".
QString SuffixOf(const QString &filter) {
    const qsizetype star = filter.lastIndexOf(QLatin1String("*."));
    return star < 0 ? QString() : filter.mid(star + 2).chopped(1);
}

QString FirstFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

void TPictureFileChooser::Prepare(QFileDialog &dialog) const {
    dialog.setWindowTitle(QStringLiteral("Uložit graf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters();
    dialog.setNameFilters(filters);
    const QString filter = filter_.isEmpty() ? filters.front() : filter_;
    dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(SuffixOf(filter));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &chosen) { dialog.setDefaultSuffix(SuffixOf(chosen)); });
    dialog.setDirectory(folder_.isEmpty() ? FirstFolder() : folder_);
    dialog.selectFile(QStringLiteral("pruhovka.") + SuffixOf(filter));
}

// The format remembered is the one the file is written in: that of its suffix.
void TPictureFileChooser::Remember(const QFileDialog &dialog, const QString &chosen) {
    folder_ = QFileInfo(chosen).absolutePath();
    const QString suffix = QFileInfo(chosen).suffix();
    const QStringList filters = NameFilters();
    const auto written = std::find_if(filters.begin(), filters.end(), [&](const QString &filter) {
        return SuffixOf(filter).compare(suffix, Qt::CaseInsensitive) == 0;
    });
    filter_ = written != filters.end() ? *written : dialog.selectedNameFilter();
}

QString TPictureFileChooser::operator()(QWidget *parent) {
    QFileDialog dialog(parent);
    Prepare(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().front();
    Remember(dialog, chosen);
    return chosen;
}
