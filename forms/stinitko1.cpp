/*
 * Shows a two-dimensional picture of the document in a top-level window of its own and lets the
 * user set its exposure and save it. A document change, a new grid, a moved chart axis, a chart or
 * the window being shown and a new language end in the same deferred request, and its callback
 * Refresh reads the document and the charts as they are by then. The exposure controls take a
 * shorter path: ExposureChanged reads the three of them together and hands the result straight to
 * the view. The window keeps references to the document and the charts instead of copies, so they
 * must outlive it.
 */
#include "stinitko1.h"

#include "Application.h"
#include "Chart.h"
#include "ChartPicture.h"
#include "DeferredRefresh.h"
#include "DesignFonts.h"
#include "PictureFileChooser.h"
#include "ScreenExposure.h"
#include "ScreenPlot.h"
#include "ScreenView.h"
#include "TopLevelWindows.h"
#include "TranslatedText.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr QSize StartSize(640, 420);

// The brightness slider's steps: a factor of the square root of 2 each, 1/32 to 32.
constexpr int BrightnessSteps = 10;
// Position 0 leaves the picture as it is, and position 3 gives 2^1.5, about 2.83. The divisor is
// 2.0 because an integer division would give positions 2 and 3 the same factor.
double BrightnessFactor(int position) {
    return std::exp2(position / 2.0);
}

// The exposure box's items, in the order of TExposureMode.
constexpr TUiText ExposureTexts[] = {UiText("Tstinitko", "Lineární"),
                                     UiText("Tstinitko", "Jako oko"),
                                     UiText("Tstinitko", "Logaritmická")};

// A row's label, named for a screen reader as the control it stands for.
QLabel *RowLabel(TUiText text, QWidget *control, QWidget *parent) {
    auto *label = new QLabel(parent);
    SetTranslatedText(label, TTextRole::Text, text);
    label->setFont(DesignFont(11));
    label->setBuddy(control);
    return label;
}

QSlider *RowSlider(const char *name, int minimum, int maximum, int value, QWidget *parent) {
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    // The range comes before the value, because setValue clamps to the range in force and a new
    // QSlider starts with 0 to 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    // With Qt's default page step of 10, one click in the groove would cross half of the
    // brightness slider, which runs from -10 to 10.
    slider->setPageStep(1);
    return slider;
}

} // namespace

// The order of the steps matters: the view is built on Plot, ExposureChanged needs the controls
// and view_, and ConnectHandlers connects signals to refresh_. ExposureChanged is called by hand
// because no signal is connected yet; it gives the view its first exposure and sets whether the
// decades slider is enabled. No picture is asked for here, as showEvent does that.
Tstinitko::Tstinitko(const TCurveDocument &document, const TPlotTargets &charts,
                     TPointWorkers *workers)
    : QWidget(nullptr, Qt::Window), document_(document), charts_(charts),
      choosePicturePath_(
          TPictureFileChooser(UiText("Tstinitko", "Uložit obrázek"), QStringLiteral("stinitko"))) {
    setObjectName(QStringLiteral("Stinitko"));
    setAttribute(Qt::WA_QuitOnClose, false); // only the main window keeps the program running
    SetTranslatedText(this, TTextRole::WindowTitle, UiText("Tstinitko", "Stínítko"));
    setFont(DesignFont(11));
    SetButtonFaceBackground(this);
    CreateControls();
    view_ = std::make_unique<TScreenView>(*Plot, workers);
    ExposureChanged();
    refresh_ = new TDeferredRefresh([this] { Refresh(); }, this);
    ConnectHandlers();
    resize(StartSize);
    PlaceOnFirstShow(this); // later showings keep where the user left it
}

// Defined here and not in the header, because deleting through unique_ptr needs the complete
// TScreenView and the header only declares it.
Tstinitko::~Tstinitko() = default;

void Tstinitko::CreateControls() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    Plot = new TScreenPlot(this);
    Plot->setObjectName(QStringLiteral("StinitkoObraz"));
    Plot->setMinimumSize(160, 100);
    SetTranslatedText(Plot, TTextRole::AccessibleName,
                      UiText("Tstinitko", "obraz na stínítku ve dvou rozměrech"));
    SaveImage = new QAction(Plot);
    SaveImage->setObjectName(QStringLiteral("UlozitObrazek"));
    SetTranslatedText(SaveImage, TTextRole::Text, UiText("Tstinitko", "Uložit obrázek…"));
    Plot->addAction(SaveImage);
    // Qt builds the context menu from the actions added to the widget, so the picture needs no
    // menu handler of its own.
    Plot->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The stretch of 1 gives the picture the height gained when the window grows; the exposure row
    // has no stretch.
    layout->addWidget(Plot, 1);
    layout->addWidget(CreateExposureRow());
}

QWidget *Tstinitko::CreateExposureRow() {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ExposureBox = new QComboBox(row);
    ExposureBox->setObjectName(QStringLiteral("Expozice"));
    for (const TUiText text : ExposureTexts)
        ExposureBox->addItem(Translated(text));
    // The item's index stands for the enum's value, and ChosenExposure casts it back, so the texts
    // and the enum must keep the same order.
    ExposureBox->setCurrentIndex(static_cast<int>(TExposure{}.mode));
    DecadesSlider =
        RowSlider("RozsahDekad", MinimumDecades, MaximumDecades, TExposure{}.decades, row);
    DecadesLabel = new QLabel(QString::number(DecadesSlider->value()), row);
    DecadesLabel->setFont(DesignFont(11));
    BrightnessSlider = RowSlider("Jas", -BrightnessSteps, BrightnessSteps, 0, row);
    layout->addWidget(RowLabel(UiText("Tstinitko", "Expozice:"), ExposureBox, row));
    layout->addWidget(ExposureBox);
    layout->addSpacing(12);
    layout->addWidget(RowLabel(UiText("Tstinitko", "Rozsah [dekády]:"), DecadesSlider, row));
    layout->addWidget(DecadesSlider, 1);
    layout->addWidget(DecadesLabel);
    layout->addSpacing(12);
    layout->addWidget(RowLabel(UiText("Tstinitko", "Jas:"), BrightnessSlider, row));
    layout->addWidget(BrightnessSlider, 1);
    return row;
}

// The three exposure signals carry a new index or value, which Qt drops for a slot without
// parameters; ExposureChanged reads the controls again instead.
void Tstinitko::ConnectHandlers() {
    connect(ExposureBox, &QComboBox::currentIndexChanged, this, &Tstinitko::ExposureChanged);
    connect(DecadesSlider, &QSlider::valueChanged, this, &Tstinitko::ExposureChanged);
    connect(BrightnessSlider, &QSlider::valueChanged, this, &Tstinitko::ExposureChanged);
    connect(SaveImage, &QAction::triggered, this, &Tstinitko::SaveImageClick);
    connect(Plot, &TScreenPlot::GridChanged, refresh_, &TDeferredRefresh::Request);
    // A zoom, a pan or a new draw moves the shown chart's range; a switch of the view shows the
    // other chart.
    for (const auto &[chart, view] : charts_.Charts()) {
        // QCPAxis has a second rangeChanged that also gives the old range, so the overload has to
        // be named.
        connect(chart.xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), refresh_,
                &TDeferredRefresh::Request);
        // Both charts are watched, since either can be the one switched to. When the main window
        // switches to Chart2, the Show event arrives before Chart1 is hidden. A direct Refresh at
        // that moment would still pick Chart1, which is why the filter makes a request instead.
        chart.installEventFilter(this);
    }
}

bool Tstinitko::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show)
        refresh_->Request();
    // The base class returns false, so the chart still gets the event after it was seen here.
    return QWidget::eventFilter(watched, event);
}

void Tstinitko::ShowAndRaise() {
    // For a window that is already open show() does nothing, and the next two calls bring it
    // forward.
    show();
    raise();
    activateWindow();
}

void Tstinitko::DocumentChanged() {
    refresh_->Request();
}

// A hidden window makes no picture; it makes one when it is shown again.
void Tstinitko::showEvent(QShowEvent *event) {
    refresh_->Request();
    QWidget::showEvent(event);
}

void Tstinitko::Refresh() {
    // A request that arrives while the window is hidden is dropped here and not remembered;
    // showEvent makes a new one.
    if (!isVisible())
        return;
    // isHidden tells whether the chart itself was hidden. isVisible would also be false while the
    // main window is hidden, and the angle view would then be chosen by mistake.
    const bool angleView = charts_.Chart1.isHidden();
    view_->Show(document_, angleView ? charts_.Chart2 : charts_.Chart1,
                angleView ? TChartView::Angle : TChartView::Position);
    emit PictureShown();
}

TExposure Tstinitko::ChosenExposure() const {
    TExposure exposure;
    exposure.mode = static_cast<TExposureMode>(ExposureBox->currentIndex());
    // The decades are passed on in every mode, also while their slider is disabled.
    exposure.decades = DecadesSlider->value();
    exposure.brightness = BrightnessFactor(BrightnessSlider->value());
    return exposure;
}

void Tstinitko::ExposureChanged() {
    const TExposure exposure = ChosenExposure();
    // A disabled slider keeps its value, so the chosen range is there again when the user returns
    // to the logarithmic mode.
    DecadesSlider->setEnabled(exposure.mode == TExposureMode::Logarithmic);
    DecadesLabel->setText(QString::number(exposure.decades));
    view_->SetExposure(exposure);
}

// The picture with its axes, as "Uložit graf…" saves a chart.
void Tstinitko::SaveImageClick() {
    const QString path = choosePicturePath_(this);
    if (path.isEmpty())
        return;
    // A returned reason means that saving failed; success shows no message.
    if (const auto reason = SaveChartPicture(*Plot, path)) {
        // Both arguments go in by one call, so a "%2" inside the path is not taken for a
        // placeholder, as it would be with two chained calls.
        const QString text = tr("Obrázek se nepodařilo uložit do %1: %2").arg(path, *reason);
        Application->MessageBox(text.toStdString(), tr("CHYBA").toStdString(),
                                MB_OK | MB_ICONERROR);
    }
}

void Tstinitko::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts(this);
        // The box holds plain translated strings, so they are written again by hand. Changing them
        // in place keeps the chosen index, while clearing and refilling the box would lose it and
        // set off ExposureChanged.
        for (int i = 0; i < ExposureBox->count(); ++i)
            ExposureBox->setItemText(i, Translated(ExposureTexts[static_cast<std::size_t>(i)]));
        refresh_->Request(); // the picture's labels
    }
    QWidget::changeEvent(event);
}
