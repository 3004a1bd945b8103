#pragma once
// The teaching tools' check items in the "Nástroje" menu, in the menu's order: the item's
// object name and text, and the view that draws the tool on both charts from the document.
// The menu builds its items from this list and the views run every tool's view.
#include "Tools.h"
#include "UiText.h"

#include <array>
#include <string_view>

class TCurveDocument;
class TNearFieldView;
struct TIntensityTable;
struct TPlotTargets;

// What a tool's view may keep between draws: the envelope's table, the near field's view.
struct TToolScratch {
    TIntensityTable &envelope;
    TNearFieldView &nearField;
};

struct TToolItem {
    TTool tool;
    std::string_view objectName;
    TUiText text;
    TUiText tip; // what the tool shows, the item's status tip
    void (*show)(const TCurveDocument &document, const TPlotTargets &targets,
                 TToolScratch &scratch);
};

const std::array<TToolItem, AllTools.size()> &ToolList();
