#pragma once
// A window's fixed design at a larger scale and back: every widget inside it (other windows
// excepted) at its rectangle times the factor, every font set on the window or a widget
// times the factor (the others inherit theirs), the window's size too, and the anchored
// children re-placed from their scaled design. At factor 1 each widget gets back the
// rectangle and font it had when the first scale was set, so the window is again exactly as
// it was.
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

class TDesignScale {
public:
    explicit TDesignScale(QWidget &window) : window_(window) {}

    void Set(double factor);
    double Factor() const { return factor_; }

private:
    struct TDesigned {
        QPointer<QWidget> widget;
        QRect rect;
        std::optional<QFont> font; // only a font set on the widget itself
    };
    void RecordDesign();

    QWidget &window_;
    QSize windowSize_;
    std::optional<QFont> windowFont_;
    std::vector<TDesigned> design_; // parents before their children
    double factor_ = 1.0;
};
