#pragma once
// What a screen reader is told a chart is: AT-SPI's chart role, with the name and the
// description the window gives the widget (what is plotted, where the maxima lie).

// Installs, once, Qt's accessibility factory that gives every TChart the chart role.
void InstallChartAccessibility();
