#pragma once
// The main window: five parameter sliders, the screen range, the two charts (one shown at a
// time), the draw and quit buttons, the wavelength swatch, the view switch, the readout and
// the option boxes. It is the controller between the controls and the document of curves:
// its handlers turn the controls' states into changes of the document and let the views draw
// the document on the charts.
#include "ColorType.h"
#include "CurveDocument.h"
#include "ExampleList.h"
#include "LanguageList.h"
#include "LightSourceList.h"
#include "SliderRows.h"
#include "Tools.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class TAutoSizeLabel;
class TChart;
class TCurveViews;
class TDesignScale;
class TLatestDraw;
class TPointWorkers;
class TShape;
class Tnapoveda;
class Toprogramu;
class Tstinitko;

// The scale of "Režim pro projektor": the window's geometry and every font.
inline constexpr double ProjectorScale = 1.6;

class Tzakladni : public QMainWindow {
    Q_OBJECT
public:
    explicit Tzakladni(QWidget *parent = nullptr);
    ~Tzakladni() override;

    // The secondary windows, created after this one; the menu items show them.
    void SetHelpWindow(Tnapoveda *window) { napoveda_ = window; }
    void SetAboutWindow(Toprogramu *window) { oprogramu_ = window; }

    // Handlers.
    void Button1Click();
    void Button4Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void Npovda1Click();
    void Oprogramu1Click();
    void RadioGroup1Click();
    void Chart1DblClick();
    void Chart2DblClick();
    void CheckBox3Click();
    // The "Nástroje" menu: a check item redraws the tools at once; the copy item puts the
    // plotted points on the clipboard, the save item the chart on display into a file.
    void NastrojeToggled();
    void NastrojeKopirovatClick();
    void NastrojeUlozitClick();
    // "Zdroj světla": the chosen item's light for the next draws, shown in the λ row at once
    // and, once a curve is drawn, drawn at once.
    void ZdrojSvetlaClick();
    // "Příklady": the example's sliders, range, steps and light, then a draw.
    void PrikladClick(const TExample &example);
    // "Pohled na stínítko": the screen window, made at the first use and kept for the run.
    void NastrojeStinitkoClick();
    // "Režim pro projektor": the whole window, its fonts and the charts' fonts at
    // ProjectorScale times the design, the charts' lines wider; off, exactly as designed.
    void NastrojeProjektorToggled();
    Tstinitko *ScreenWindow() const { return stinitko_.get(); }
    // "Jazyk / Language": the checked item's language, through the switch the start-up gives.
    void JazykClick();
    using TLanguageChooser = std::function<void(TInterfaceLanguage language)>;
    void SetLanguageChooser(TLanguageChooser chooser) { chooseLanguage_ = std::move(chooser); }

    // Every draw goes through it: a slider's draw with "Auto" on waits for the input that
    // queued behind a slow draw, so that the latest slider position wins (tests set the frame
    // to see it).
    TLatestDraw &Draws() { return *draws_; }

    // Asks for the file "Uložit graf…" writes; an empty path writes nothing. A file dialog
    // unless a test puts its own in.
    using TPicturePathChooser = std::function<QString(QWidget *parent)>;
    void SetPicturePathChooser(TPicturePathChooser chooser) {
        choosePicturePath_ = std::move(chooser);
    }

    // Controls, named as in the design.
    QFrame *Bevel1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    std::array<QScrollBar *, SliderRowCount> ScrollBars{};
    TChart *Chart1 = nullptr;
    TChart *Chart2 = nullptr;
    TShape *Shape1 = nullptr;
    QFrame *Panel1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button4 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QButtonGroup *RadioGroup1Items = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QAction *Npovda1 = nullptr;
    QAction *Oprogramu1 = nullptr;
    std::array<QAction *, AllTools.size()> ToolItems{}; // the tools' check items
    QAction *NastrojeKopirovat = nullptr;
    QAction *NastrojeUlozit = nullptr;
    std::array<QAction *, LightSourceCount> SourceItems{}; // "Zdroj světla", exclusive
    std::array<QAction *, ExampleCount> ExampleItems{};    // "Příklady", in ExampleList's order
    QAction *NastrojeStinitko = nullptr;
    QAction *NastrojeProjektor = nullptr;
    std::array<QAction *, LanguageCount> LanguageItems{}; // "Jazyk / Language", exclusive

    QAction *ToolItem(TTool tool) const { return ToolItems[static_cast<std::size_t>(tool)]; }
    QAction *SourceItem(TLightSource source) const {
        return SourceItems[static_cast<std::size_t>(source)];
    }
    // The slider of a row.
    QScrollBar *ScrollBar(TSliderRow row) const { return ScrollBars[SliderIndex(row)]; }
    // The sliders numbered 1 to 5 from the top, as in their object names.
    QScrollBar *ScrollBar(int number) const {
        return ScrollBars[static_cast<std::size_t>(number - 1)];
    }

protected:
    // A new interface language: every text of ours again, the charts' notes included; the
    // curves and the fields' texts stay.
    void changeEvent(QEvent *event) override;

private:
    void CreateControls();
    void CreateSliderRows();
    void CreateRightColumn();
    void CreateMenu();
    void CreateToolsMenu();
    void CreateSourceMenu(QMenu *tools);
    void CreateExampleMenu(QMenu *tools);
    void CreateLanguageMenu(QMenu *tools);
    // The charts' axis titles and what a screen reader says about each chart.
    void ShowChartTitles();
    void ShowChartDescriptions();
    void PlaceRangeLabels();
    // The charts' axis fonts at the window's scale.
    void ScaleChartFonts();
    void ConnectHandlers();
    void SetTabOrder();

    // A slider moved: its label, the swatch for the wavelength, a redraw when "Auto" is on.
    void SliderChanged(TSliderRow row);
    // The slider's position in its label (and for the wavelength, in the swatch).
    void ShowSliderValue(TSliderRow row);
    // The λ row for the chosen light: the slider's number, unit and colour, or the source's
    // short name and colour with the slider disabled.
    void ShowWavelengthRow();
    // What a screen reader says about a slider: its value with the unit, or the source in
    // its place.
    void DescribeSlider(TSliderRow row);
    void DescribeSliders();
    // Reads the range texts and sliders, checks them, computes and plots.
    void DrawRequest();
    TSliderPositions SliderPositions() const;

    std::array<TAutoSizeLabel *, SliderRowCount> valueLabels_{};
    struct TRangeLabel {
        QLabel *label;
        int designLeft;
        const QLineEdit *field;
    };
    std::array<TRangeLabel, 3> rangeLabels_{}; // "Od:", "Do:", "Kroků:"
    QLabel *wavelengthUnitLabel_ = nullptr;
    // The swatch's colour for the slider's wavelength: it keeps its last colour where a
    // wavelength has none, also while a source is shown in its place.
    TColor sliderSwatchColour_ = 0;
    TCurveDocument document_;
    std::unique_ptr<TCurveViews> views_; // the document on Chart1 and Chart2
    // The threads that share the computation's per-point loops.
    std::unique_ptr<TPointWorkers> pointWorkers_;
    TLatestDraw *draws_ = nullptr; // a child of the window
    Tnapoveda *napoveda_ = nullptr;
    Toprogramu *oprogramu_ = nullptr;
    TPicturePathChooser choosePicturePath_;
    TLanguageChooser chooseLanguage_;
    std::unique_ptr<TDesignScale> designScale_; // the design at its scale, 1 at start-up
    // The screen window, destroyed before the document and the workers it reads.
    std::unique_ptr<Tstinitko> stinitko_;
};
