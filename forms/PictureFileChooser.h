#pragma once
// The question "Uložit graf…" (and the screen window's "Uložit obrázek…") asks: Qt's save
// dialog for a PNG, SVG or PDF file. It opens in the folder of the last picture saved through
// it in this run (at first the user's pictures folder, or the home folder where there is none)
// with the last format chosen, and a name typed without a suffix gets the chosen format's.
#include "UiText.h"

#include <QString>

class QFileDialog;
class QWidget;

class TPictureFileChooser {
public:
    // The dialog's title and the name it offers first, without its suffix.
    explicit TPictureFileChooser(TUiText title = UiText("PictureFileChooser", "Uložit graf"),
                                 QString firstName = QStringLiteral("pruhovka"))
        : title_(std::move(title)), firstName_(std::move(firstName)) {}

    // The file to write, or an empty path when the user cancels.
    QString operator()(QWidget *parent);

private:
    // The dialog as it opens, and what it leaves for the next one.
    void Prepare(QFileDialog &dialog) const;
    void Remember(const QFileDialog &dialog, const QString &chosen);

    TUiText title_;
    QString firstName_;
    QString folder_; // empty until a picture has been chosen
    QString filter_;
};
