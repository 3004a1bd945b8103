/*
 * Registers a Qt accessibility factory that answers for widgets of class TChart and declines other
 * objects.
 */
#include "ChartAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *ChartInterface(const QString &className, QObject *object) {
    if (className == QLatin1String("TChart") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    // Null lets Qt go on to its other factories and the base class's name.
    return nullptr;
}

} // namespace

void InstallChartAccessibility() {
    static const bool installed = (QAccessible::installFactory(ChartInterface), true);
    (void)installed;
}
