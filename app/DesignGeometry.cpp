// Writes the main window's geometry as a shell file for the scripts that drive the real
// window: the window and client sizes, the charts' rectangle, the click points of the
// controls they use and the colour of the start-up curve. The window is built on Qt's
// offscreen platform and the places are read back from its widgets, so the file always
// follows the layout. Usage: pruhovka_design_geometry OUTPUT
#include "Chart.h"
#include "ColorConversion.h"
#include "WavelengthColour.h"
#include "zakladni1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// One "NAME=value" line per value, in logical pixels.
class TGeometryFile {
public:
    void Add(const std::string &name, int value) { text_ << name << '=' << value << '\n'; }
    void Add(const std::string &name, const std::string &value) {
        text_ << name << "='" << value << "'\n";
    }
    void AddPoint(const std::string &name, QPoint point) {
        Add(name + "_X", point.x());
        Add(name + "_Y", point.y());
    }
    void AddSize(const std::string &name, QSize size) {
        Add(name + "_WIDTH", size.width());
        Add(name + "_HEIGHT", size.height());
    }
    void Comment(const std::string &line) { text_ << "# " << line << '\n'; }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

std::string ShellName(const QObject &object) {
    return object.objectName().toUpper().toStdString();
}

QPoint ClientCentre(const Tzakladni &window, const QWidget &widget) {
    return widget.mapTo(window.centralWidget(), widget.rect().center());
}

QPoint MenuItemCentre(const Tzakladni &window, QAction *item) {
    const QMenuBar *menu = window.menuBar();
    return menu->mapTo(&window, menu->actionGeometry(item).center());
}

// The centre of a slider's arrow (SC_ScrollBarSubLine: left, SC_ScrollBarAddLine: right).
QPoint ArrowCentre(const Tzakladni &window, const QScrollBar &slider,
                   QStyle::SubControl arrowControl) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    const QRect arrow = slider.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                       arrowControl, &slider);
    return slider.mapTo(window.centralWidget(), arrow.center());
}

// Each item's place in the menu as the Down key counts it from the menu bar (1 the first; a
// separator is skipped): NASTROJE_ITEM_<object name> for an item, of its submenu for one.
void AddMenuItemPlaces(TGeometryFile &file, const QMenu &menu) {
    file.Comment("The places of the items in the menu \"" + menu.title().toStdString() + "\".");
    int place = 0;
    for (QAction *item : menu.actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        ++place;
        const QObject &named = item->menu() ? static_cast<const QObject &>(*item->menu()) : *item;
        if (!named.objectName().isEmpty())
            file.Add(ShellName(menu) + "_ITEM_" + ShellName(named), place);
    }
}

std::string CurveColour(int wavelengthNm) {
    const auto colour = WavelengthColour(wavelengthNm);
    return colour ? ToQColor(*colour).name().toUpper().toStdString() : std::string();
}

std::string GeometryText(const Tzakladni &window) {
    TGeometryFile file;
    file.Comment("The main window's geometry in logical pixels, written by");
    file.Comment("pruhovka_design_geometry from the layout. Points are the controls' centres,");
    file.Comment("in the client area below the menu bar unless they are menu items, which are");
    file.Comment("in the window.");
    file.AddSize("WINDOW", window.size());
    file.AddSize("CLIENT", window.centralWidget()->size());
    const QRect chart = window.Chart1->geometry();
    file.AddPoint("CHART", chart.topLeft());
    file.AddSize("CHART", chart.size());
    const std::array<const QWidget *, 7> clickedControls{
        window.Button1, window.Button4,   window.Edit1,    window.Edit2,
        window.Edit3,   window.CheckBox2, window.CheckBox1};
    for (const QWidget *control : clickedControls)
        file.AddPoint(ShellName(*control), ClientCentre(window, *control));
    for (const TSliderRow row : {TSliderRow::ScreenDistance, TSliderRow::ApertureCount,
                                 TSliderRow::Spacing, TSliderRow::Wavelength,
                                 TSliderRow::ApertureSize}) {
        const QScrollBar &slider = *window.ScrollBar(row);
        file.AddPoint(ShellName(slider) + "_LEFT_ARROW",
                      ArrowCentre(window, slider, QStyle::SC_ScrollBarSubLine));
        file.AddPoint(ShellName(slider) + "_RIGHT_ARROW",
                      ArrowCentre(window, slider, QStyle::SC_ScrollBarAddLine));
    }
    for (QAction *item : {window.Npovda1, window.Oprogramu1})
        file.AddPoint(ShellName(*item), MenuItemCentre(window, item));
    const QMenu &tools = *window.findChild<QMenu *>(QStringLiteral("Nastroje"));
    file.AddPoint(ShellName(tools), MenuItemCentre(window, tools.menuAction()));
    AddMenuItemPlaces(file, tools);
    AddMenuItemPlaces(file, *tools.findChild<QMenu *>(QStringLiteral("Jazyk")));
    file.Comment("The right-hand column's scroll bar, shown when the window is lower than the design.");
    const auto &column = *window.findChild<QScrollArea *>(QStringLiteral("RightColumn"));
    file.Add("COLUMN_SCROLL_BAR_WIDTH", column.verticalScrollBar()->sizeHint().width());
    file.Comment("The colour of a curve drawn at the start-up wavelength, empty if it has none.");
    file.Add("START_CURVE_COLOUR", CurveColour(SliderRowFacts(TSliderRow::Wavelength).range.start));
    return file.Text();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // The geometry is the design's, whatever display the build happens to have.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Tzakladni window;
    std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
    output << GeometryText(window);
    output.close();
    if (!output) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
