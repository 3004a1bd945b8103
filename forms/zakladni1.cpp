/*
 * Turns the states of the main window's controls into changes of one curve document and shows that
 * document on two charts. Draws started by the button, a slider, an example or a new light source
 * go through TLatestDraw to DrawRequest, which reads the fields and sliders, checks them, computes
 * into document_ and then updates the views, the chart descriptions and the screen window if it
 * exists. Tool, projector and language changes skip that path and show the document again as it
 * is. The screen window shares document_ and the worker threads with this window, so it has to be
 * told when the document changes.
 */
#include "zakladni1.h"

#include "Application.h"
#include "AutoSizeLabel.h"
#include "Chart.h"
#include "ChartDescription.h"
#include "ChartInteractions.h"
#include "ChartPicture.h"
#include "ChartRangeCheck.h"
#include "CurveParameters.h"
#include "CurveViews.h"
#include "DesignFonts.h"
#include "DesignScale.h"
#include "LatestDraw.h"
#include "NumberText.h"
#include "PictureFileChooser.h"
#include "PlottedPoints.h"
#include "PointWorkers.h"
#include "Shape.h"
#include "SliderRowLayout.h"
#include "SliderValueText.h"
#include "ToolList.h"
#include "TopLevelWindows.h"
#include "TranslatedText.h"
#include "WavelengthColour.h"
#include "napoveda1.h"
#include "oprogramu1.h"
#include "stinitko1.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <limits>

// CreateControls has to run before the views, the handlers and the descriptions, because they use
// the charts and the other controls. The chart descriptions are set here once for the document
// without a draw, and DrawRequest renews them later.
Tzakladni::Tzakladni(QWidget *parent)
    : QMainWindow(parent), pointWorkers_(std::make_unique<TPointWorkers>()),
      choosePicturePath_(TPictureFileChooser()) {
    setObjectName(QStringLiteral("zakladni"));
    draws_ = new TLatestDraw([this] { DrawRequest(); }, this);
    designScale_ = std::make_unique<TDesignScale>(*this);
    CreateControls();
    views_ = std::make_unique<TCurveViews>(TPlotTargets{*Chart1, *Chart2});
    // The range fields keep a text of any length, as typed or pasted, instead of cutting it
    // silently at Qt's default of 32767 characters.
    for (QLineEdit *edit : {Edit1, Edit2, Edit3})
        edit->setMaxLength(std::numeric_limits<int>::max());
    ConnectHandlers();
    SetTabOrder();
    DescribeSliders();
    ShowChartDescriptions();
    const QSize clientSize = centralWidget()->size();
    // The window's size includes the menu bar, so its height is added to leave the central widget
    // the size it has. For example, a central widget 500 high with a menu bar of 22 needs a window
    // 522 high.
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    PlaceOnFirstShow(this);
}

// Defined where the classes held by unique_ptr are complete. Members are destroyed in the reverse
// order of their declaration, and the window's child widgets go after them in the base class, so
// the views and the screen window are gone before the charts they refer to.
Tzakladni::~Tzakladni() = default;

void Tzakladni::ConnectHandlers() {
    ConnectHandler(Button1, &QPushButton::clicked, this, &Tzakladni::Button1Click);
    ConnectHandler(Button4, &QPushButton::clicked, this, &Tzakladni::Button4Click);
    ConnectHandler(ScrollBar(TSliderRow::ScreenDistance), &QScrollBar::valueChanged, this,
                   &Tzakladni::ScrollBar1Change);
    ConnectHandler(ScrollBar(TSliderRow::ApertureCount), &QScrollBar::valueChanged, this,
                   &Tzakladni::ScrollBar2Change);
    ConnectHandler(ScrollBar(TSliderRow::Spacing), &QScrollBar::valueChanged, this,
                   &Tzakladni::ScrollBar3Change);
    ConnectHandler(ScrollBar(TSliderRow::Wavelength), &QScrollBar::valueChanged, this,
                   &Tzakladni::ScrollBar4Change);
    ConnectHandler(ScrollBar(TSliderRow::ApertureSize), &QScrollBar::valueChanged, this,
                   &Tzakladni::ScrollBar5Change);
    ConnectHandler(Npovda1, &QAction::triggered, this, &Tzakladni::Npovda1Click);
    ConnectHandler(Oprogramu1, &QAction::triggered, this, &Tzakladni::Oprogramu1Click);
    ConnectHandler(RadioGroup1Items, &QButtonGroup::idClicked, this, &Tzakladni::RadioGroup1Click);
    ConnectHandler(Chart1, &TChart::DblClick, this, &Tzakladni::Chart1DblClick);
    ConnectHandler(Chart2, &TChart::DblClick, this, &Tzakladni::Chart2DblClick);
    ConnectHandler(CheckBox3, &QCheckBox::toggled, this, &Tzakladni::CheckBox3Click);
    // toggled also fires when code changes the check mark, so the document follows the item
    // however it was set.
    for (QAction *item : ToolItems)
        ConnectHandler(item, &QAction::toggled, this, &Tzakladni::NastrojeToggled);
    // triggered fires for the user's choice but not for setChecked, which lets PrikladClick check
    // a source item without starting ZdrojSvetlaClick.
    for (QAction *item : SourceItems)
        ConnectHandler(item, &QAction::triggered, this, &Tzakladni::ZdrojSvetlaClick);
    // The index is captured by value, since the loop variable no longer exists when an item is
    // chosen.
    for (std::size_t i = 0; i < ExampleCount; ++i)
        ConnectHandler(ExampleItems[i], &QAction::triggered, this,
                       [this, i] { PrikladClick(ExampleList()[i]); });
    ConnectHandler(NastrojeKopirovat, &QAction::triggered, this,
                   &Tzakladni::NastrojeKopirovatClick);
    ConnectHandler(NastrojeUlozit, &QAction::triggered, this, &Tzakladni::NastrojeUlozitClick);
    ConnectHandler(NastrojeStinitko, &QAction::triggered, this,
                   &Tzakladni::NastrojeStinitkoClick);
    ConnectHandler(NastrojeProjektor, &QAction::toggled, this,
                   &Tzakladni::NastrojeProjektorToggled);
    for (QAction *item : LanguageItems)
        ConnectHandler(item, &QAction::triggered, this, &Tzakladni::JazykClick);
}

void Tzakladni::Button1Click() {
    draws_->DrawNow();
}

void Tzakladni::Button4Click() {
    close();
}

// The five slider handlers differ only in their row. The position is not passed on; SliderChanged
// has it read back from the slider.
void Tzakladni::ScrollBar1Change() {
    SliderChanged(TSliderRow::ScreenDistance);
}
void Tzakladni::ScrollBar2Change() {
    SliderChanged(TSliderRow::ApertureCount);
}
void Tzakladni::ScrollBar3Change() {
    SliderChanged(TSliderRow::Spacing);
}
void Tzakladni::ScrollBar4Change() {
    SliderChanged(TSliderRow::Wavelength);
}
void Tzakladni::ScrollBar5Change() {
    SliderChanged(TSliderRow::ApertureSize);
}

void Tzakladni::SliderChanged(TSliderRow row) {
    // The label follows the slider at once, with "Auto" on or off, even when the draw itself has
    // to wait.
    ShowSliderValue(row);
    if (CheckBox2->isChecked())
        draws_->Request();
}

void Tzakladni::ShowSliderValue(TSliderRow row) {
    const int position = ScrollBar(row)->value();
    if (row == TSliderRow::Wavelength) {
        // The colour is remembered even while another light source is shown, so it is ready when
        // the slider is used again. A wavelength without a colour leaves the last one in place.
        if (const auto colour = WavelengthColour(position))
            sliderSwatchColour_ = *colour;
        // The light source decides whether this row shows a number or a name, so the row has its
        // own method. That method also describes the slider, hence the return.
        ShowWavelengthRow();
        return;
    }
    valueLabels_[SliderIndex(row)]->SetTextAndFit(
        QString::fromStdString(SliderValueText(row, position)));
    // Must follow the new label text, because the description is built from what the label shows.
    DescribeSlider(row);
}

// The slider's description with the value its label shows and its unit; Qt announces the
// change to a screen reader (the slider's own value event gives the position alone).
void Tzakladni::DescribeSlider(TSliderRow row) {
    const TLightSource source = document_.Source();
    // With a fixed light source the wavelength row has no number to read out, so the description
    // names the source and says that the slider is off. In the other cases the label's text is put
    // into the row's own description.
    const QString description = row == TSliderRow::Wavelength && source != TLightSource::Slider
                                    ? tr("posuvník vlnové délky, vypnutý: světlo %1")
                                          .arg(Translated(LightSourceItem(source).text))
                                    : Translated(SliderRowLayout(row).accessibleDescription)
                                          .arg(valueLabels_[SliderIndex(row)]->text());
    QScrollBar *slider = ScrollBar(row);
    slider->setAccessibleDescription(description);
}

void Tzakladni::ShowWavelengthRow() {
    const TLightSource source = document_.Source();
    const bool slider = source == TLightSource::Slider;
    QScrollBar *scrollBar = ScrollBar(TSliderRow::Wavelength);
    valueLabels_[SliderIndex(TSliderRow::Wavelength)]->SetTextAndFit(
        slider ? QString::fromStdString(SliderValueText(TSliderRow::Wavelength, scrollBar->value()))
               : Translated(LightSourceItem(source).shortName));
    DescribeSlider(TSliderRow::Wavelength);
    wavelengthUnitLabel_->setVisible(slider);
    // The disabled slider keeps its position, so its number and colour come back when the light is
    // set to the slider again.
    scrollBar->setEnabled(slider);
    // A source without a display colour leaves the swatch as it was.
    if (slider)
        Shape1->SetBrushColor(sliderSwatchColour_);
    else if (const auto colour = LightDisplayColour(source, scrollBar->value()))
        Shape1->SetBrushColor(*colour);
}

// Loads the whole example first and draws once at the end, whether "Auto" is on or off. The range
// and steps go in as text because DrawRequest reads them from the fields, as if they had been
// typed.
void Tzakladni::PrikladClick(const TExample &example) {
    Edit1->setText(QString::fromStdString(FloatToStr(example.fromMm)));
    Edit2->setText(QString::fromStdString(FloatToStr(example.toMm)));
    Edit3->setText(QString::number(example.steps));
    for (const TSliderRowFacts &row : SliderRows()) {
        // Without the blocker each setValue would run the slider's handler, and with "Auto" on it
        // would request a draw while the example is half loaded. The block ends with each pass of
        // the loop.
        const QSignalBlocker noDrawPerSlider(ScrollBar(row.row));
        // row.position is a pointer to a member, which picks this row's field out of the example's
        // positions. SliderPositions uses it the other way round.
        ScrollBar(row.row)->setValue(example.sliders.*row.position);
    }
    // The source must be in the document before the labels are shown, because the wavelength row
    // asks the document which light to display.
    document_.SetSource(example.source);
    SourceItem(example.source)->setChecked(true);
    // The blocked signals also kept the labels from following, so each row is shown here.
    for (const TSliderRowFacts &row : SliderRows())
        ShowSliderValue(row.row);
    draws_->DrawNow();
}

void Tzakladni::ZdrojSvetlaClick() {
    for (const TLightSourceItem &item : LightSourceList()) {
        // The items share this handler, so it looks for the checked one. Choosing the light
        // already in use matches no item, and nothing is drawn again.
        if (SourceItem(item.source)->isChecked() && item.source != document_.Source()) {
            document_.SetSource(item.source);
            ShowWavelengthRow();
            if (document_.Live())
                draws_->DrawNow();
            return;
        }
    }
}

TSliderPositions Tzakladni::SliderPositions() const {
    TSliderPositions positions;
    for (const TSliderRowFacts &row : SliderRows())
        positions.*row.position = ScrollBar(row.row)->value();
    return positions;
}

void Tzakladni::DrawRequest() {
    // The fields are passed as raw text; turning them into numbers and judging them is left to
    // CheckedDrawRequest.
    const TDrawRequest request =
        CheckedDrawRequest(Edit1->text().toStdString(), Edit2->text().toStdString(),
                           Edit3->text().toStdString(), SliderPositions());
    // A rejected input returns before the document is touched, so the curves of the last good draw
    // stay on the charts.
    if (request.errorMessage) {
        Application->MessageBox(
            TranslatedUtf8(UiText("DrawRequest", request.errorMessage->c_str())),
            tr("CHYBA").toStdString(), MB_OK | MB_ICONERROR);
        return;
    }
    // From here on the document holds the new curve, and the views, the descriptions and the
    // screen window are told after it because they read from it.
    document_.Draw(request, CheckBox1->isChecked(), pointWorkers_.get());
    views_->ShowDrawnCurve(document_);
    ShowChartDescriptions();
    // The pointer is empty until the screen window is opened for the first time.
    if (stinitko_)
        stinitko_->DocumentChanged();
    // Reached only when a draw went through, so a rejected first input does not enable these
    // boxes.
    CheckBox1->setEnabled(true);
    CheckBox3->setEnabled(true);
}

void Tzakladni::NastrojeToggled() {
    // The handler is not told which item changed, so it copies the state of every tool and then
    // shows them together, without computing the curves again.
    for (const TToolItem &item : ToolList())
        document_.SetTool(item.tool, ToolItem(item.tool)->isChecked());
    views_->ShowTools(document_);
}

void Tzakladni::NastrojeKopirovatClick() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(PlottedDataText(document_)));
}

// The chart on display, with its tools, as a picture file.
void Tzakladni::NastrojeUlozitClick() {
    const QString path = choosePicturePath_(this);
    if (path.isEmpty())
        return;
    // One chart is shown at a time, so when Chart1 is not visible the picture is taken from
    // Chart2.
    TChart &shown = Chart1->isVisible() ? *Chart1 : *Chart2;
    shown.Flush();
    const QString caption = QString::fromStdString(CurvesCaption(document_));
    if (const auto reason = SaveChartPicture(shown, path, caption)) {
        const QString text = tr("Graf se nepodařilo uložit do %1: %2").arg(path, *reason);
        Application->MessageBox(text.toStdString(), tr("CHYBA").toStdString(),
                                MB_OK | MB_ICONERROR);
    }
}

void Tzakladni::Npovda1Click() {
    // The pointer stays null until SetHelpWindow is called, and until then the menu item does
    // nothing; the item for the about window works the same way.
    if (napoveda_)
        napoveda_->ShowAndRaise();
}

void Tzakladni::Oprogramu1Click() {
    if (oprogramu_)
        oprogramu_->ShowModal();
}

void Tzakladni::RadioGroup1Click() {
    // Id 0 is the position view. Any other value leads to Chart2, also the -1 that a button group
    // returns when nothing is checked.
    if (RadioGroup1Items->checkedId() == 0) {
        Chart1->show();
        Chart2->hide();
    } else {
        Chart2->show();
        Chart1->hide();
    }
}

// Each chart has its own handler, so the readout comes from the chart that was double-clicked.
void Tzakladni::Chart1DblClick() {
    Edit4->setText(QString::fromStdString(ReadoutText(*Chart1)));
}

void Tzakladni::Chart2DblClick() {
    Edit4->setText(QString::fromStdString(ReadoutText(*Chart2)));
}

// Switching the box on shows the existing curves in black, without a computation, so the screen
// window has to be told here. Switching it off makes a full draw, and DrawRequest tells the screen
// window itself. That draw reads the fields and sliders again, so it shows their present values,
// or an error message if the range is not valid.
void Tzakladni::CheckBox3Click() {
    document_.SetBlackOnly(CheckBox3->isChecked());
    if (CheckBox3->isChecked()) {
        views_->ShowBlackOnly(document_);
        if (stinitko_)
            stinitko_->DocumentChanged();
    } else {
        draws_->DrawNow();
    }
}

void Tzakladni::NastrojeStinitkoClick() {
    // The window takes document_ by reference and so finds later draws in it without being made
    // again. Closing it only hides it, and the next use shows the same object with its settings.
    if (!stinitko_)
        stinitko_ = std::make_unique<Tstinitko>(document_, TPlotTargets{*Chart1, *Chart2},
                                                pointWorkers_.get());
    stinitko_->ShowAndRaise();
}

void Tzakladni::NastrojeProjektorToggled() {
    const bool on = NastrojeProjektor->isChecked();
    // The scale is measured from the design and not from the present size, so switching off passes
    // 1.0 and not 1/1.6. A control designed 100 wide becomes 160 and then 100 again.
    designScale_->Set(on ? ProjectorScale : 1.0);
    // The labels fit their texts in the new font, as they do in the design.
    for (QLabel *label : centralWidget()->findChildren<QLabel *>())
        label->adjustSize();
    // Comes after adjustSize, when the labels have the widths of their new texts and fonts.
    PlaceRangeLabels();
    ScaleChartFonts();
    views_->ShowProjector(document_, on);
}

void Tzakladni::JazykClick() {
    for (const TLanguageItem &item : LanguageList()) {
        if (LanguageItems[static_cast<std::size_t>(item.language)]->isChecked()) {
            // Calling an empty std::function would throw, so the choice has no effect until
            // SetLanguageChooser has been called. The texts are not changed here; they follow in
            // changeEvent when Qt reports the new language.
            if (chooseLanguage_)
                chooseLanguage_(item.language);
            return;
        }
    }
}

void Tzakladni::DescribeSliders() {
    for (const TSliderRowFacts &row : SliderRows())
        DescribeSlider(row.row);
}

// Both charts are described, the hidden one too, so switching the view needs no update.
void Tzakladni::ShowChartDescriptions() {
    Chart1->setAccessibleDescription(ChartDescription(document_, TChartView::Position));
    Chart2->setAccessibleDescription(ChartDescription(document_, TChartView::Angle));
}

void Tzakladni::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The translated texts come first, because the range labels are then placed by their new
        // widths.
        RetranslateTexts(this);
        PlaceRangeLabels();
        ShowChartTitles();
        // While the slider is the light source, the label holds a number and stays as it is.
        if (document_.Source() != TLightSource::Slider)
            ShowWavelengthRow(); // the source's short name
        // Follows the wavelength row, since a description repeats the text of its label.
        DescribeSliders();
        ShowChartDescriptions();
        views_->ShowTools(document_); // the charts' notes, legend and strips in the new language
    }
    QMainWindow::changeEvent(event);
}
