#pragma once
// Whether a chart holds changes it has not yet handed to QCustomPlot. Every point added notes
// a change, so noting one is an inline test of the flag; only the first change after the flag
// was cleared calls back, to have the chart flushed.
#include <functional>
#include <utility>

class TChartChangeFlag {
public:
    explicit TChartChangeFlag(std::function<void()> firstChange)
        : firstChange_(std::move(firstChange)) {}

    void Note() {
        if (!pending_) {
            pending_ = true;
            firstChange_();
        }
    }
    bool Pending() const { return pending_; }
    void Clear() { pending_ = false; }

private:
    std::function<void()> firstChange_;
    bool pending_ = false;
};
