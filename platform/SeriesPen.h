#pragma once
// How a chart series draws its line: the width in logical pixels and the dash pattern. The
// colour is the series' own (SetSeriesColor), so that recolouring keeps the pen.

// The width of every curve the program draws, in logical pixels.
constexpr double DefaultSeriesPenWidth = 2.0;

enum class TSeriesLineStyle { Solid, Dash, Dot };

struct TSeriesPen {
    double width = DefaultSeriesPenWidth;
    TSeriesLineStyle style = TSeriesLineStyle::Solid;

    bool operator==(const TSeriesPen &) const = default;
};
