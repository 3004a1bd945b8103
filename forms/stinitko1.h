#pragma once
// The screen window ("Pohled na stínítko" in "Nástroje"): the pattern as it looks on the
// screen, over the part of the screen the main window's shown chart shows, with the held
// pattern above the live one while "Fixuj" holds a curve; below it the exposure, its range in
// decades and the brightness. It does not block the main window and keeps its place and size
// for the run; closing it hides it. It follows every accepted draw, a zoom or a pan of the
// shown chart and the switch between the charts, after the charts have painted (the latest
// state wins when a picture takes longer than a frame). The picture's context menu saves it.
#include "PlotCurve.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QSlider;
class TCurveDocument;
class TDeferredRefresh;
class TPointWorkers;
class TScreenPlot;
class TScreenView;
struct TExposure;

class Tstinitko : public QWidget {
    Q_OBJECT
public:
    Tstinitko(const TCurveDocument &document, const TPlotTargets &charts, TPointWorkers *workers);
    ~Tstinitko() override;

    // The menu item: shows the window without blocking and brings it to the front.
    void ShowAndRaise();
    // The main window's document changed (an accepted draw, "Jen černě").
    void DocumentChanged();

    // Asks for the file "Uložit obrázek…" writes; an empty path writes nothing. A file dialog
    // unless a test puts its own in.
    using TPicturePathChooser = std::function<QString(QWidget *parent)>;
    void SetPicturePathChooser(TPicturePathChooser chooser) {
        choosePicturePath_ = std::move(chooser);
    }

    TScreenPlot *Plot = nullptr;
    QComboBox *ExposureBox = nullptr; // Lineární, Jako oko, Logaritmická
    QSlider *DecadesSlider = nullptr; // 1 to 6, for Logaritmická
    QLabel *DecadesLabel = nullptr;
    QSlider *BrightnessSlider = nullptr;
    QAction *SaveImage = nullptr; // the picture's context menu

signals:
    // A picture was made for the document as it was then.
    void PictureShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override; // a new interface language

private:
    void CreateControls();
    QWidget *CreateExposureRow();
    void ConnectHandlers();
    void Refresh();
    TExposure ChosenExposure() const;
    void ExposureChanged();
    void SaveImageClick();

    const TCurveDocument &document_;
    TPlotTargets charts_;
    std::unique_ptr<TScreenView> view_;
    TDeferredRefresh *refresh_ = nullptr; // a child of the window
    TPicturePathChooser choosePicturePath_;
};
