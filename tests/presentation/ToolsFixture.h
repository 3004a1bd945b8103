#pragma once
// Two charts as the main window has them, a document and its views, drawn at 546 nm.
#include "Chart.h"
#include "CurveDocument.h"
#include "CurveViews.h"

#include <algorithm>
#include <initializer_list>

struct ToolsFixture {
    TChart chart1, chart2;
    TCurveDocument document;
    TCurveViews views{TPlotTargets{chart1, chart2}};
    TSetup setup;
    bool hold = false;

    explicit ToolsFixture(const TSetup &s) : setup(s) {
        for (TChart *chart : {&chart1, &chart2})
            AddCurveSeries(*chart);
    }
    // The listed tools on, every other one off.
    void SetTools(std::initializer_list<TTool> on) {
        for (TTool tool : AllTools)
            document.SetTool(tool, std::find(on.begin(), on.end(), tool) != on.end());
    }
    void Draw(double xminMm, double xmaxMm, double N) {
        TDrawRequest request;
        request.setup = setup;
        request.wavelengthNm = 546;
        const double xmin = xminMm * 0.001, xmax = xmaxMm * 0.001;
        request.range = TScreenRange{xmin, xmax, N, (xmax - xmin) / N};
        document.Draw(request, hold);
        views.ShowDrawnCurve(document);
    }
};

