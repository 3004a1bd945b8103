// The main window's controls as designed: positions and sizes in pixels relative to the
// parent, captions, start-up texts and anchors.
#include "zakladni1.h"

#include "Anchors.h"
#include "Chart.h"
#include "Colors.h"
#include "DesignFonts.h"
#include "GroupBox.h"
#include "MenuBarKeys.h"
#include "PlotCurve.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "ScrollingColumn.h"
#include "Shape.h"
#include "SliderRowLayout.h"
#include "ToolList.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <string_view>

namespace {

constexpr QSize ClientSize(745, 537);
constexpr QRect ChartRect(8, 150, 601, 379);
// The right-hand column beside the charts, down to the client's bottom edge.
constexpr QRect RightColumnRect(616, 150, 121, ClientSize.height() - 150);
// The charts stretch with the window both ways, and at this client size they have shrunk to
// nothing; any smaller, the right-hand column would slide over the place they leave.
constexpr QSize MinimumClientSize = ClientSize - ChartRect.size();

// The labels of a slider row stand a little lower than its slider.
constexpr int LabelDrop = 3;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename W> W *Create(QWidget *parent, std::string_view name, const QRect &rect) {
    auto *widget = new W(parent);
    widget->setObjectName(Text(name));
    widget->setGeometry(rect);
    return widget;
}

QLabel *CreateLabel(QWidget *parent, std::string_view name, const QString &text, QPoint at) {
    auto *label = Create<QLabel>(parent, name, QRect(at, QSize(1, 1)));
    label->setText(text);
    label->adjustSize();
    return label;
}

QLineEdit *CreateEdit(QWidget *parent, const char *name, const QString &text, QRect rect) {
    auto *edit = Create<QLineEdit>(parent, name, rect);
    edit->setText(text);
    return edit;
}

QCheckBox *CreateCheckBox(QWidget *parent, const char *name, const QString &text, QRect rect,
                          bool checked, bool enabled) {
    auto *box = Create<QCheckBox>(parent, name, rect);
    box->setText(text);
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

QPushButton *CreateButton(QWidget *parent, const char *name, const QString &text, QRect rect) {
    auto *button = Create<QPushButton>(parent, name, rect);
    button->setText(text);
    button->setFont(DesignFont(11, true));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

TChart *CreateChart(QWidget *parent, const char *name, const QString &bottomTitle) {
    auto *chart = new TChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    AddCurveSeries(*chart);
    chart->SetLeftAxisTitle(QStringLiteral("normovaná intenzita"));
    chart->SetBottomAxisTitle(bottomTitle);
    chart->setFocusPolicy(Qt::TabFocus);
    SetAnchors(chart, ChartRect, AnchorsAll);
    return chart;
}

} // namespace

void Tzakladni::CreateControls() {
    setWindowTitle(QStringLiteral("Pruhovka na čtvercovém otvoru a lineární mřížce"));
    setFont(DesignFont(11));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->resize(ClientSize);
    client->setMinimumSize(MinimumClientSize);
    setCentralWidget(client);
    CreateMenu();

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    SetAnchors(Bevel1, QRect(-24, 0, 769, 1), AnchorsLeftTopRight);

    GroupBox2 = new TGroupBox(QStringLiteral("Parametry"), client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    SetAnchors(GroupBox2, QRect(8, 4, 730, 140), AnchorsLeftTopRight);
    CreateSliderRows();

    Chart1 = CreateChart(client, "Chart1", QStringLiteral("poloha na stínítku [mm]"));
    Chart2 = CreateChart(client, "Chart2", QStringLiteral("úhlová poloha na stínítku [deg]"));
    Chart2->hide();

    CreateRightColumn();
}

void Tzakladni::CreateSliderRows() {
    GroupBox2->resize(730, 140);
    for (const TSliderRowFacts &row : SliderRows()) {
        const TSliderRowLayout &place = SliderRowLayout(row.row);
        const int labelTop = place.top + LabelDrop;
        CreateLabel(GroupBox2, place.symbolLabel, Text(row.texts.symbol), {8, labelTop});
        valueLabels_[SliderIndex(row.row)] = CreateLabel(
            GroupBox2, place.valueLabel, Text(row.texts.startValue), {32, labelTop});
        QLabel *unit = place.unitLabel.empty()
                           ? nullptr
                           : CreateLabel(GroupBox2, place.unitLabel, Text(row.texts.unit),
                                         {64, labelTop});
        if (row.row == TSliderRow::Wavelength)
            wavelengthUnitLabel_ = unit;

        auto *slider = new TScrollBar(GroupBox2);
        slider->setObjectName(Text(place.slider));
        slider->setRange(row.range.min, row.range.max);
        slider->setValue(row.range.start);
        slider->setSingleStep(row.range.singleStep);
        slider->setPageStep(row.range.pageStep);
        SetAnchors(slider, QRect(88, place.top, 634, 17), AnchorsLeftTopRight);
        ScrollBars[SliderIndex(row.row)] = slider;
    }
    // The micrometre unit: "µ" followed by "m", placed right after the µ so that the unit
    // reads as one word with the stand-in font.
    const TSliderRowLayout &size = SliderRowLayout(TSliderRow::ApertureSize);
    QLabel *mu = GroupBox2->findChild<QLabel *>(Text(size.unitLabel));
    const int muWidth = mu->fontMetrics().horizontalAdvance(mu->text());
    CreateLabel(GroupBox2, "Label19", QStringLiteral("m"),
                {mu->x() + muWidth, size.top + LabelDrop});
}

namespace {

// Places a control of the right-hand column at its rectangle in the client area.
void PlaceInColumn(QWidget *control, const QRect &clientRect) {
    control->setGeometry(clientRect.translated(-RightColumnRect.topLeft()));
}

} // namespace

// The controls right of the charts, in a column that scrolls when the window is lower than
// the design, so that none of them is cut off on a small screen.
void Tzakladni::CreateRightColumn() {
    auto *rightColumn = new TScrollingColumn(centralWidget(), RightColumnRect, {Chart1, Chart2});
    rightColumn->setObjectName(QStringLiteral("RightColumn"));
    QWidget *column = rightColumn->Content();
    Shape1 = new TShape(column);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    sliderSwatchColour_ = clLime;
    Shape1->SetBrushColor(sliderSwatchColour_);
    PlaceInColumn(Shape1, QRect(616, 150, 121, 17));

    Panel1 = new QFrame(column);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceInColumn(Panel1, QRect(616, 174, 121, 91));
    Button1 = CreateButton(Panel1, "Button1", QStringLiteral("Vykresli"), QRect(8, 8, 105, 33));
    Button4 = CreateButton(Panel1, "Button4", QStringLiteral("Konec"), QRect(8, 48, 105, 33));

    GroupBox1 = new TGroupBox(QStringLiteral("Graf"), column);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    PlaceInColumn(GroupBox1, QRect(616, 268, 121, 94));
    CreateLabel(GroupBox1, "Label10", QStringLiteral("Od:"), {24, 19});
    Edit1 = CreateEdit(GroupBox1, "Edit1", QStringLiteral("-30"), QRect(48, 16, 41, 21));
    CreateLabel(GroupBox1, "Label16", QStringLiteral("mm"), {96, 19});
    CreateLabel(GroupBox1, "Label11", QStringLiteral("Do:"), {24, 43});
    Edit2 = CreateEdit(GroupBox1, "Edit2", QStringLiteral("30"), QRect(48, 40, 41, 21));
    CreateLabel(GroupBox1, "Label20", QStringLiteral("mm"), {96, 43});
    CreateLabel(GroupBox1, "Label12", QStringLiteral("Kroků:"), {10, 67});
    Edit3 = CreateEdit(GroupBox1, "Edit3", QStringLiteral("1500"), QRect(48, 64, 41, 21));

    auto *radioGroup = new TRadioGroup(QString::fromUtf8("Závislost na"), column);
    RadioGroup1 = radioGroup;
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    PlaceInColumn(RadioGroup1, QRect(616, 366, 121, 59));
    radioGroup->AddItem(QStringLiteral("RadioGroup1Item0"), QStringLiteral("Poloze"),
                        QRect(8, 16, 105, 17));
    radioGroup->AddItem(QStringLiteral("RadioGroup1Item1"), QString::fromUtf8("Úhlu"),
                        QRect(8, 35, 105, 17));
    RadioGroup1Items = radioGroup->Items();
    RadioGroup1Items->button(0)->setChecked(true);

    GroupBox3 = new TGroupBox(QStringLiteral("Další"), column);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    PlaceInColumn(GroupBox3, QRect(616, 429, 121, 100));
    Edit4 = CreateEdit(GroupBox3, "Edit4", QStringLiteral("0"), QRect(8, 20, 105, 21));
    Edit4->setFont(DesignFont(16, true));
    CheckBox3 = CreateCheckBox(GroupBox3, "CheckBox3", QStringLiteral("Jen černě"),
                               QRect(8, 48, 105, 17), false, false);
    CheckBox1 = CreateCheckBox(GroupBox3, "CheckBox1", QStringLiteral("Fixuj"),
                               QRect(8, 72, 49, 17), false, false);
    CheckBox2 = CreateCheckBox(GroupBox3, "CheckBox2", QStringLiteral("Auto"),
                               QRect(64, 72, 49, 17), true, true);
}

void Tzakladni::CreateMenu() {
    QMenuBar *MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Npovda1 = MainMenu1->addAction(QStringLiteral("Nápověda"));
    Npovda1->setObjectName(QStringLiteral("Npovda1"));
    Npovda1->setShortcut(QKeySequence::HelpContents); // F1
    Oprogramu1 = MainMenu1->addAction(QStringLiteral("O programu "));
    Oprogramu1->setObjectName(QStringLiteral("Oprogramu1"));
    CreateToolsMenu();
    EnableMenuBarKeys(MainMenu1);
}

namespace {

QAction *AddToolItem(QMenu *menu, std::string_view name, const QString &text, bool checkable) {
    QAction *item = menu->addAction(text);
    item->setObjectName(Text(name));
    item->setCheckable(checkable);
    return item;
}

} // namespace

// Our teaching tools beyond the design, after its two items; every check item starts off.
void Tzakladni::CreateToolsMenu() {
    QMenu *menu = menuBar()->addMenu(QStringLiteral("Nástroje"));
    menu->setObjectName(QStringLiteral("Nastroje"));
    menu->setToolTipsVisible(true); // the window has no status bar for the status tips
    for (const TToolItem &item : ToolList()) {
        QAction *action = AddToolItem(menu, item.objectName, Text(item.text), true);
        action->setStatusTip(Text(item.tip));
        action->setToolTip(Text(item.tip));
        ToolItems[static_cast<std::size_t>(item.tool)] = action;
    }
    CreateSourceMenu(menu);
    CreateExampleMenu(menu);
    NastrojeStinitko =
        AddToolItem(menu, "NastrojeStinitko", QStringLiteral("Pohled na stínítko"), false);
    menu->addSeparator();
    NastrojeUlozit = AddToolItem(menu, "NastrojeUlozit", QStringLiteral("Uložit graf…"), false);
    NastrojeUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    NastrojeKopirovat =
        AddToolItem(menu, "NastrojeKopirovat", QStringLiteral("Kopírovat data"), false);
    NastrojeKopirovat->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

// The light the draws compute with: exclusive items, the slider's wavelength at start-up.
void Tzakladni::CreateSourceMenu(QMenu *tools) {
    QMenu *menu = tools->addMenu(QStringLiteral("Zdroj světla"));
    menu->setObjectName(QStringLiteral("ZdrojSvetla"));
    auto *group = new QActionGroup(menu);
    for (const TLightSourceItem &item : LightSourceList()) {
        QAction *action = AddToolItem(menu, item.objectName, Text(item.text), true);
        group->addAction(action);
        SourceItems[static_cast<std::size_t>(item.source)] = action;
    }
    SourceItem(TLightSource::Slider)->setChecked(true);
}

// Ready set-ups, each explained in its status tip, shown as its tool tip too.
void Tzakladni::CreateExampleMenu(QMenu *tools) {
    QMenu *menu = tools->addMenu(QStringLiteral("Příklady"));
    menu->setObjectName(QStringLiteral("Priklady"));
    menu->setToolTipsVisible(true);
    for (std::size_t i = 0; i < ExampleCount; ++i) {
        const TExample &example = ExampleList()[i];
        QAction *item = AddToolItem(menu, example.objectName, Text(example.text), false);
        item->setStatusTip(Text(example.explanation));
        item->setToolTip(Text(example.explanation));
        ExampleItems[i] = item;
    }
}

void Tzakladni::SetTabOrder() {
    const QList<QWidget *> order = {Chart1,
                                    RadioGroup1Items->button(0),
                                    RadioGroup1Items->button(1),
                                    Chart2,
                                    Edit1,
                                    Edit2,
                                    Edit3,
                                    ScrollBars[0],
                                    ScrollBars[1],
                                    ScrollBars[2],
                                    ScrollBars[3],
                                    ScrollBars[4],
                                    Button1,
                                    Button4,
                                    CheckBox2,
                                    Edit4,
                                    CheckBox1,
                                    CheckBox3};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
