// The main window's controls as designed: positions and sizes in pixels relative to the
// parent, captions, start-up texts and anchors.
#include "zakladni1.h"

#include "Anchors.h"
#include "AutoSizeLabel.h"
#include "Chart.h"
#include "Colors.h"
#include "DesignFonts.h"
#include "DesignScale.h"
#include "GroupBox.h"
#include "MenuBarKeys.h"
#include "PlotCurve.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "ScrollingColumn.h"
#include "Shape.h"
#include "SliderRowLayout.h"
#include "ToolList.h"
#include "TranslatedText.h"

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
#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The design rectangles below are measured against this size. CreateControls gives it to the
// client widget before it anchors anything inside.
constexpr QSize ClientSize(745, 537);
// Both charts use this one rectangle. It ends at x = 8 + 601 = 609, 7 pixels short of the
// right-hand column at 616, and at y = 150 + 379 = 529, 8 above the client's bottom edge. The
// minimum client size follows from it: 745 - 601 = 144 wide and 537 - 379 = 158 high.
constexpr QRect ChartRect(8, 150, 601, 379);
// The right-hand column beside the charts, down to the client's bottom edge.
constexpr QRect RightColumnRect(616, 150, 121, ClientSize.height() - 150);
// The charts stretch with the window both ways, and at this client size they have shrunk to
// nothing; any smaller, the right-hand column would slide over the place they leave.
constexpr QSize MinimumClientSize = ClientSize - ChartRect.size();

// The labels of a slider row stand a little lower than its slider.
constexpr int LabelDrop = 3;

// A string_view need not end in a zero byte, so its length is passed along. The bytes are read as
// UTF-8, because captions and units contain letters outside ASCII.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The parent owns the new widget and deletes it, so callers must not delete the pointer they get.
// The rectangle is relative to that parent. The object name is more than a tag: CreateSliderRows
// finds a label again by it.
template <typename W> W *Create(QWidget *parent, std::string_view name, const QRect &rect) {
    auto *widget = new W(parent);
    widget->setObjectName(Text(name));
    widget->setGeometry(rect);
    return widget;
}

// The 1 by 1 size is a placeholder that adjustSize replaces, so only the top left corner matters
// to the caller. The text has to be set first, because the size is computed from it and from the
// font in force at that moment.
QLabel *CreateLabel(QWidget *parent, std::string_view name, const QString &text, QPoint at) {
    auto *label = Create<QLabel>(parent, name, QRect(at, QSize(1, 1)));
    label->setText(text);
    label->adjustSize();
    return label;
}

// A slider's value, its size fitted to each value set.
TAutoSizeLabel *CreateValueLabel(QWidget *parent, std::string_view name, const QString &text,
                                 QPoint at) {
    auto *label = Create<TAutoSizeLabel>(parent, name, QRect(at, QSize(1, 1)));
    label->SetTextAndFit(text);
    return label;
}

// A label of ours, in the interface language.
QLabel *CreateLabel(QWidget *parent, std::string_view name, TUiText text, QPoint at) {
    auto *label = Create<QLabel>(parent, name, QRect(at, QSize(1, 1)));
    SetTranslatedText(label, TTextRole::Text, text);
    return label;
}

// The text goes in as it stands, without a translation, since the fields start with numbers.
QLineEdit *CreateEdit(QWidget *parent, const char *name, const QString &text, QRect rect) {
    auto *edit = Create<QLineEdit>(parent, name, rect);
    edit->setText(text);
    return edit;
}

// The state is set before the box is handed out, so a slot that the caller connects afterwards
// does not see this first change.
QCheckBox *CreateCheckBox(QWidget *parent, const char *name, TUiText text, QRect rect, bool checked,
                          bool enabled) {
    auto *box = Create<QCheckBox>(parent, name, rect);
    SetTranslatedText(box, TTextRole::Text, text);
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

QPushButton *CreateButton(QWidget *parent, const char *name, TUiText text, QRect rect) {
    auto *button = Create<QPushButton>(parent, name, rect);
    SetTranslatedText(button, TTextRole::Text, text);
    // A font set on the button itself takes precedence over the one it would inherit from the
    // window.
    button->setFont(DesignFont(11, true));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

TChart *CreateChart(QWidget *parent, const char *name) {
    auto *chart = new TChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    AddCurveSeries(*chart);
    // The Tab key can reach the chart, while a mouse click does not move the focus to it and so
    // leaves it where the user was typing.
    chart->setFocusPolicy(Qt::TabFocus);
    SetAnchors(chart, ChartRect, AnchorsAll);
    return chart;
}

} // namespace

// Builds the window from the outside in, and the order matters. The client becomes the central
// widget before CreateRightColumn asks for it, GroupBox2 exists before CreateSliderRows fills it,
// and both charts exist before ShowChartTitles and CreateRightColumn use them. SetTabOrder can run
// only after this, since it links the controls made here.
void Tzakladni::CreateControls() {
    SetTranslatedText(this, TTextRole::WindowTitle,
                      UiText("Tzakladni", "Pruhovka na čtvercovém otvoru a lineární mřížce"));
    // Set before any child exists, because the labels measure themselves at creation in the font
    // they inherit from the window.
    setFont(DesignFont(11));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client takes its design size now, so that the rectangles anchored in it below are set
    // against the size they were drawn for.
    client->resize(ClientSize);
    client->setMinimumSize(MinimumClientSize);
    setCentralWidget(client);
    CreateMenu();

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    // The line starts 24 pixels left of the client, where it is clipped, and ends at -24 + 769 =
    // 745, exactly the client's right edge.
    SetAnchors(Bevel1, QRect(-24, 0, 769, 1), AnchorsLeftTopRight);

    GroupBox2 = new TGroupBox(QString(), client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    SetTranslatedText(GroupBox2, TTextRole::Text, UiText("Tzakladni", "Parametry"));
    SetAnchors(GroupBox2, QRect(8, 4, 730, 140), AnchorsLeftTopRight);
    CreateSliderRows();

    Chart1 = CreateChart(client, "Chart1");
    Chart2 = CreateChart(client, "Chart2");
    ShowChartTitles();
    // The charts lie on top of each other, so one has to be hidden. Chart1 shows the position and
    // stays visible, which agrees with the first radio item that CreateRightColumn checks; a
    // change to either start state needs the other changed too.
    Chart2->hide();

    CreateRightColumn();
}

// Joins two tables by row: SliderRows gives the symbol, unit, start text and range, and
// SliderRowLayout gives the place and the object names. The value labels and sliders are stored
// under SliderIndex of the row rather than by loop count, so the order of the table does not
// decide where they land.
void Tzakladni::CreateSliderRows() {
    // The same size as the group's design rectangle, set before the sliders are anchored in it. A
    // slider spans 88 + 634 = 722 of the 730 pixels, which leaves 8 on the right.
    GroupBox2->resize(730, 140);
    for (const TSliderRowFacts &row : SliderRows()) {
        const TSliderRowLayout &place = SliderRowLayout(row.row);
        // The symbol, value and unit of a row share this height and start at 8, 32 and 64, with
        // the slider at 88. That gives a value 32 pixels before it meets its unit, and a unit 24
        // before it meets the slider.
        const int labelTop = place.top + LabelDrop;
        CreateLabel(GroupBox2, place.symbolLabel, Text(row.texts.symbol), {8, labelTop});
        valueLabels_[SliderIndex(row.row)] = CreateValueLabel(
            GroupBox2, place.valueLabel, Text(row.texts.startValue), {32, labelTop});
        // An empty object name in the layout marks a row without a unit label. The pointer is then
        // null, and for the wavelength row that null would be what wavelengthUnitLabel_ keeps.
        QLabel *unit = place.unitLabel.empty()
                           ? nullptr
                           : CreateLabel(GroupBox2, place.unitLabel, Text(row.texts.unit),
                                         {64, labelTop});
        if (row.row == TSliderRow::Wavelength)
            wavelengthUnitLabel_ = unit;

        auto *slider = new TScrollBar(GroupBox2);
        slider->setObjectName(Text(place.slider));
        // The range must come before the value: a Qt slider clamps a new value to its current
        // range, which is 0 to 99 at first, so a start position of 500 would be cut to 99.
        slider->setRange(row.range.min, row.range.max);
        slider->setValue(row.range.start);
        slider->setSingleStep(row.range.singleStep);
        slider->setPageStep(row.range.pageStep);
        SetAnchors(slider, QRect(88, place.top, 634, 17), AnchorsLeftTopRight);
        SetTranslatedText(slider, TTextRole::AccessibleName, place.accessibleName);
        ScrollBars[SliderIndex(row.row)] = slider;
    }
    // The micrometre unit: "µ" followed by "m", placed right after the µ so that the unit
    // reads as one word with the stand-in font.
    const TSliderRowLayout &size = SliderRowLayout(TSliderRow::ApertureSize);
    // Finds the label that the loop has just made, so this has to follow the loop, and the
    // aperture size row must keep a unit label name: the pointer is used unchecked.
    QLabel *mu = GroupBox2->findChild<QLabel *>(Text(size.unitLabel));
    // The advance is measured in the label's own font, so the "m" follows whatever font is in use.
    // With an advance of 7 pixels and the µ at 64, the "m" goes to 71.
    const int muWidth = mu->fontMetrics().horizontalAdvance(mu->text());
    CreateLabel(GroupBox2, "Label19", QStringLiteral("m"),
                {mu->x() + muWidth, size.top + LabelDrop});
}

namespace {

// Places a control of the right-hand column at its rectangle in the client area.
void PlaceInColumn(QWidget *control, const QRect &clientRect) {
    // Subtracts the column's corner (616, 150), so the design's client coordinates can be used
    // unchanged. Panel1 at (616, 174) lands at (0, 24) in the column. This suits direct children
    // of the column; controls inside a panel or group already have coordinates relative to it.
    control->setGeometry(clientRect.translated(-RightColumnRect.topLeft()));
}

} // namespace

// The controls right of the charts, in a column that scrolls when the window is lower than
// the design, so that none of them is cut off on a small screen.
void Tzakladni::CreateRightColumn() {
    // Takes both charts, so they must have been created by now. The controls below are made
    // children of Content() rather than of the column itself, which is what lets them scroll.
    auto *rightColumn = new TScrollingColumn(centralWidget(), RightColumnRect, {Chart1, Chart2});
    rightColumn->setObjectName(QStringLiteral("RightColumn"));
    QWidget *column = rightColumn->Content();
    Shape1 = new TShape(column);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The colour is kept in the member as well as painted, so the two have to be set to the same
    // value here.
    sliderSwatchColour_ = clLime;
    Shape1->SetBrushColor(sliderSwatchColour_);
    PlaceInColumn(Shape1, QRect(616, 150, 121, 17));
    // The swatch has no caption, so this name is what tells a screen reader what the colour stands
    // for.
    SetTranslatedText(Shape1, TTextRole::AccessibleName,
                      UiText("Tzakladni", "přibližná barva světla"));

    Panel1 = new QFrame(column);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceInColumn(Panel1, QRect(616, 174, 121, 91));
    // Relative to Panel1, so it is not passed through PlaceInColumn. The buttons take 8 to 41 and
    // 48 to 81 of the panel's 91 pixels in height.
    Button1 =
        CreateButton(Panel1, "Button1", UiText("Tzakladni", "Vykresli"), QRect(8, 8, 105, 33));
    Button4 = CreateButton(Panel1, "Button4", UiText("Tzakladni", "Konec"), QRect(8, 48, 105, 33));

    GroupBox1 = new TGroupBox(QString(), column);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    SetTranslatedText(GroupBox1, TTextRole::Text, UiText("Tzakladni", "Graf"));
    PlaceInColumn(GroupBox1, QRect(616, 268, 121, 94));
    // The type of the text argument picks the overload: a TUiText gives a label that is
    // translated, a plain QString such as "mm" below one that stays the same in every language.
    QLabel *from = CreateLabel(GroupBox1, "Label10", UiText("Tzakladni", "Od:"), {24, 19});
    Edit1 = CreateEdit(GroupBox1, "Edit1", QStringLiteral("-30"), QRect(48, 16, 41, 21));
    CreateLabel(GroupBox1, "Label16", QStringLiteral("mm"), {96, 19});
    QLabel *to = CreateLabel(GroupBox1, "Label11", UiText("Tzakladni", "Do:"), {24, 43});
    Edit2 = CreateEdit(GroupBox1, "Edit2", QStringLiteral("30"), QRect(48, 40, 41, 21));
    CreateLabel(GroupBox1, "Label20", QStringLiteral("mm"), {96, 43});
    QLabel *steps = CreateLabel(GroupBox1, "Label12", UiText("Tzakladni", "Kroků:"), {10, 67});
    Edit3 = CreateEdit(GroupBox1, "Edit3", QStringLiteral("1500"), QRect(48, 64, 41, 21));
    // Keeps the left edges 24, 24 and 10 while the labels still stand at their design places.
    // PlaceRangeLabels multiplies these by the window's scale; edges read later from labels
    // already moved would have the scale applied twice.
    rangeLabels_ = {{{from, from->x(), Edit1}, {to, to->x(), Edit2}, {steps, steps->x(), Edit3}}};
    // The labels are not made buddies of the fields here, so the fields carry names of their own,
    // with the unit included for the two ends of the range.
    SetTranslatedText(Edit1, TTextRole::AccessibleName,
                      UiText("Tzakladni", "rozsah na stínítku od, mm"));
    SetTranslatedText(Edit2, TTextRole::AccessibleName,
                      UiText("Tzakladni", "rozsah na stínítku do, mm"));
    SetTranslatedText(Edit3, TTextRole::AccessibleName, UiText("Tzakladni", "počet kroků"));
    SetTranslatedText(Button1, TTextRole::AccessibleDescription,
                      UiText("Tzakladni", "vykreslí křivku podle posuvníků a rozsahu"));
    SetTranslatedText(Button4, TTextRole::AccessibleDescription,
                      UiText("Tzakladni", "ukončí program"));

    auto *radioGroup = new TRadioGroup(QString(), column);
    RadioGroup1 = radioGroup;
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    SetTranslatedText(RadioGroup1, TTextRole::Text, UiText("Tzakladni", "Závislost na"));
    PlaceInColumn(RadioGroup1, QRect(616, 366, 121, 59));
    // The items start without captions and are fetched again below by the ids 0 and 1. The order
    // of these two calls therefore decides which button means position and which angle.
    radioGroup->AddItem(QStringLiteral("RadioGroup1Item0"), QString(), QRect(8, 16, 105, 17));
    radioGroup->AddItem(QStringLiteral("RadioGroup1Item1"), QString(), QRect(8, 35, 105, 17));
    RadioGroup1Items = radioGroup->Items();
    SetTranslatedText(RadioGroup1Items->button(0), TTextRole::Text, UiText("Tzakladni", "Poloze"));
    SetTranslatedText(RadioGroup1Items->button(1), TTextRole::Text, UiText("Tzakladni", "Úhlu"));
    RadioGroup1Items->button(0)->setChecked(true);

    GroupBox3 = new TGroupBox(QString(), column);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    SetTranslatedText(GroupBox3, TTextRole::Text, UiText("Tzakladni", "Další"));
    PlaceInColumn(GroupBox3, QRect(616, 429, 121, 100));
    Edit4 = CreateEdit(GroupBox3, "Edit4", QStringLiteral("0"), QRect(8, 20, 105, 21));
    Edit4->setFont(DesignFont(16, true));
    SetTranslatedText(Edit4, TTextRole::AccessibleName,
                      UiText("Tzakladni", "poloha odečtená dvojklikem na graf"));
    // The last two arguments are the checked and the enabled state. CheckBox3 and CheckBox1 start
    // unchecked and disabled, while CheckBox2 starts checked and enabled.
    CheckBox3 = CreateCheckBox(GroupBox3, "CheckBox3", UiText("Tzakladni", "Jen černě"),
                               QRect(8, 48, 105, 17), false, false);
    // Shares its line with CheckBox2: this one ends at 8 + 49 = 57, the other starts at 64 and
    // ends at 113, level with the right edge of the wider controls above.
    CheckBox1 = CreateCheckBox(GroupBox3, "CheckBox1", UiText("Tzakladni", "Fixuj"),
                               QRect(8, 72, 49, 17), false, false);
    CheckBox2 = CreateCheckBox(GroupBox3, "CheckBox2", UiText("Tzakladni", "Auto"),
                               QRect(64, 72, 49, 17), true, true);
    SetTranslatedText(CheckBox3, TTextRole::AccessibleDescription,
                      UiText("Tzakladni", "všechny křivky černě"));
    SetTranslatedText(CheckBox1, TTextRole::AccessibleDescription,
                      UiText("Tzakladni", "ponechá zobrazenou křivku a další vykreslí vedle ní"));
    SetTranslatedText(CheckBox2, TTextRole::AccessibleDescription,
                      UiText("Tzakladni", "překreslí při každém pohybu posuvníku"));
}

void Tzakladni::CreateMenu() {
    QMenuBar *MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // An action placed straight on the menu bar has no menu to open: choosing it triggers it at
    // once. The same holds for Oprogramu1.
    Npovda1 = MainMenu1->addAction(QString());
    Npovda1->setObjectName(QStringLiteral("Npovda1"));
    SetTranslatedText(Npovda1, TTextRole::Text, UiText("Tzakladni", "Nápověda"));
    Npovda1->setShortcut(QKeySequence::HelpContents); // F1
    Oprogramu1 = MainMenu1->addAction(QString());
    Oprogramu1->setObjectName(QStringLiteral("Oprogramu1"));
    SetTranslatedText(Oprogramu1, TTextRole::Text, UiText("Tzakladni", "O programu "));
    CreateToolsMenu();
    // Comes last, when the bar already holds both plain items and the tools menu.
    EnableMenuBarKeys(MainMenu1);
}

namespace {

// The item is made blank and gets its caption through SetTranslatedText. The menu owns the action,
// so the callers' stored pointers are valid as long as the menu lives.
QAction *AddToolItem(QMenu *menu, std::string_view name, TUiText text, bool checkable) {
    QAction *item = menu->addAction(QString());
    item->setObjectName(Text(name));
    SetTranslatedText(item, TTextRole::Text, text);
    item->setCheckable(checkable);
    return item;
}

} // namespace

// Our teaching tools beyond the design, after its two items; every check item starts off.
void Tzakladni::CreateToolsMenu() {
    QMenu *menu = menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("Nastroje"));
    SetTranslatedText(menu, TTextRole::Text, UiText("Tzakladni", "Nástroje"));
    menu->setToolTipsVisible(true); // the window has no status bar for the status tips
    for (const TToolItem &item : ToolList()) {
        QAction *action = AddToolItem(menu, item.objectName, item.text, true);
        SetTranslatedText(action, TTextRole::Tip, item.tip);
        // Indexed by the tool's enum value, not by its place in the list, so the list can be
        // reordered without breaking lookups. A new tool needs a value that fits the array.
        ToolItems[static_cast<std::size_t>(item.tool)] = action;
    }
    // Entries appear in the order they are added, so moving one of these calls moves its submenu
    // among the items.
    CreateSourceMenu(menu);
    CreateExampleMenu(menu);
    NastrojeStinitko =
        AddToolItem(menu, "NastrojeStinitko", UiText("Tzakladni", "Pohled na stínítko"), false);
    menu->addSeparator();
    NastrojeUlozit =
        AddToolItem(menu, "NastrojeUlozit", UiText("Tzakladni", "Uložit graf…"), false);
    NastrojeUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    NastrojeKopirovat =
        AddToolItem(menu, "NastrojeKopirovat", UiText("Tzakladni", "Kopírovat data"), false);
    // With Shift added, plain Ctrl+C stays free for copying text in the edit fields.
    NastrojeKopirovat->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    NastrojeProjektor =
        AddToolItem(menu, "NastrojeProjektor", UiText("Tzakladni", "Režim pro projektor"), true);
    SetTranslatedText(NastrojeProjektor, TTextRole::Tip,
                      UiText("Tzakladni", "Větší písmo, silnější čáry a kontrastnější fixovaná "
                                          "křivka pro promítání v učebně."));
    menu->addSeparator();
    CreateLanguageMenu(menu);
}

// The interface languages, each item in its own language; Czech at start-up.
void Tzakladni::CreateLanguageMenu(QMenu *tools) {
    // A fixed title in both languages instead of a translated one, so that a user can find it
    // whichever language is set.
    QMenu *menu = tools->addMenu(QStringLiteral("Jazyk / Language"));
    menu->setObjectName(QStringLiteral("Jazyk"));
    // A QActionGroup is exclusive by default: checking one language unchecks the previous one. Its
    // parent is the menu, so it lives as long as the items do.
    auto *group = new QActionGroup(menu);
    for (const TLanguageItem &item : LanguageList()) {
        // Added directly rather than through AddToolItem, which would hand the caption over for
        // translation.
        QAction *action = menu->addAction(Text(item.text));
        action->setObjectName(Text(item.objectName));
        action->setCheckable(true);
        group->addAction(action);
        LanguageItems[static_cast<std::size_t>(item.language)] = action;
    }
    // Done after the loop, since the array is filled there. LanguageList must contain Czech for
    // this entry to be set.
    LanguageItems[static_cast<std::size_t>(TInterfaceLanguage::Czech)]->setChecked(true);
}

// A label of the range rows stands at its design place (at the window's scale), or, with a
// longer text than the design's, ends just left of its field instead of running into it.
void Tzakladni::PlaceRangeLabels() {
    // Expects the labels and fields to have their current text, size and scale already, as it
    // reads widths and positions. Take a field at x = 48 and a design left of 24 at scale 1: a
    // label 20 wide could start as far right as 48 - 1 - 20 = 27, so it stays at 24, while one 30
    // wide is moved to 17 and ends a pixel before the field.
    for (const TRangeLabel &row : rangeLabels_) {
        const int left = static_cast<int>(std::lround(row.designLeft * designScale_->Factor()));
        row.label->move(std::min(left, row.field->x() - 1 - row.label->width()), row.label->y());
    }
}

// Scales from ChartFont() on each call instead of from the font a chart has now, so repeated calls
// do not multiply the factor.
void Tzakladni::ScaleChartFonts() {
    for (TChart *chart : {Chart1, Chart2})
        chart->SetAxisFont(ScaledFont(ChartFont(), designScale_->Factor()));
}

// tr translates at the moment of the call and these texts are not registered through
// SetTranslatedText, so after a change of language this has to be called again. Both charts share
// the intensity title and differ in the bottom axis.
void Tzakladni::ShowChartTitles() {
    for (TChart *chart : {Chart1, Chart2})
        chart->SetLeftAxisTitle(tr("normovaná intenzita"));
    Chart1->SetBottomAxisTitle(tr("poloha na stínítku [mm]"));
    Chart2->SetBottomAxisTitle(tr("úhlová poloha na stínítku [deg]"));
    Chart1->setAccessibleName(tr("graf intenzity podle polohy"));
    Chart2->setAccessibleName(tr("graf intenzity podle úhlu"));
}

// The light the draws compute with: exclusive items, the slider's wavelength at start-up.
void Tzakladni::CreateSourceMenu(QMenu *tools) {
    QMenu *menu = tools->addMenu(QString());
    menu->setObjectName(QStringLiteral("ZdrojSvetla"));
    SetTranslatedText(menu, TTextRole::Text, UiText("Tzakladni", "Zdroj světla"));
    auto *group = new QActionGroup(menu);
    for (const TLightSourceItem &item : LightSourceList()) {
        QAction *action = AddToolItem(menu, item.objectName, item.text, true);
        group->addAction(action);
        SourceItems[static_cast<std::size_t>(item.source)] = action;
    }
    // Follows the loop, because the item has to exist before it can be checked; the exclusive
    // group then keeps a single source selected.
    SourceItem(TLightSource::Slider)->setChecked(true);
}

// Ready set-ups, each explained in its status tip, shown as its tool tip too.
void Tzakladni::CreateExampleMenu(QMenu *tools) {
    QMenu *menu = tools->addMenu(QString());
    menu->setObjectName(QStringLiteral("Priklady"));
    SetTranslatedText(menu, TTextRole::Text, UiText("Tzakladni", "Příklady"));
    // Tool tips are off by default in a QMenu and the setting belongs to one menu, so the submenu
    // needs it besides its parent.
    menu->setToolTipsVisible(true);
    for (std::size_t i = 0; i < ExampleCount; ++i) {
        const TExample &example = ExampleList()[i];
        QAction *item = AddToolItem(menu, example.objectName, example.text, false);
        SetTranslatedText(item, TTextRole::Tip, example.explanation);
        // Kept under the same index as in ExampleList, so an item's position leads back to its
        // example.
        ExampleItems[i] = item;
    }
}

// Run this once the controls exist, as it reads the member pointers. Tab skips hidden and disabled
// widgets, so Chart2, CheckBox1 and CheckBox3 keep a place in the chain although they start out of
// reach.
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
    // Qt links two widgets at a time, so the pairs are made from front to back, each starting
    // where the last one ended: 18 widgets take 17 calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
