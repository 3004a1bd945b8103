#include "MenuBarKeys.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <algorithm>

namespace {

// The desktop's style with the menu bar's keyboard navigation on, which Qt's Fusion style
// leaves off; everything else is drawn and measured as by the style itself.
class TKeyboardMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void EnableMenuBarKeys(QMenuBar *bar) {
    auto *style = new TKeyboardMenuBarStyle(QStyleFactory::create(qApp->style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        const QList<QAction *> items = bar->actions();
        const auto menu = std::find_if(items.begin(), items.end(),
                                       [](const QAction *item) { return item->menu() != nullptr; });
        if (menu != items.end())
            bar->setActiveAction(*menu);
    });
}
