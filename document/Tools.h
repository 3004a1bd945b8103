#pragma once
// The teaching tools that draw on the charts, and which of them are on. The menu lists them,
// the document keeps their states and a view draws each one. A new tool is an enumerator
// here, an item in the tool list (presentation/ToolList.cpp) and the view that draws it.
#include <array>
#include <cstddef>

enum class TTool {
    FringeStrips,     // the pattern as it looks on the screen, under each chart
    Envelope,         // the single-aperture envelope over the live curve
    OrderMarks,       // the positions of the principal maxima
    UnitIntensityAxis, // the intensity axis fixed at 0 to 1
    CursorReadout,     // a cursor over the plot area that reads the curves where the mouse is
    Ruler,             // two cursors that measure the distance between them
    Legend,            // the curves' colours and parameters
    ExactPeaks,        // the curves drawn from the formula per pixel column
    NearField,         // the live curve's setup without the far-field approximation
    PatternFacts       // the pattern's facts and the warnings where it cannot be trusted
};

inline constexpr std::array AllTools{TTool::FringeStrips,      TTool::Envelope,
                                     TTool::OrderMarks,        TTool::UnitIntensityAxis,
                                     TTool::CursorReadout,     TTool::Ruler,
                                     TTool::Legend,            TTool::ExactPeaks,
                                     TTool::NearField,         TTool::PatternFacts};

// Every tool starts off.
class TToolStates {
public:
    bool IsOn(TTool tool) const { return on_[Index(tool)]; }
    void Set(TTool tool, bool on) { on_[Index(tool)] = on; }

private:
    static constexpr std::size_t Index(TTool tool) { return static_cast<std::size_t>(tool); }
    std::array<bool, AllTools.size()> on_{};
};
