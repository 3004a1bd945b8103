/*
 * Keeps the near-field overlay in step with the live curve. Show compares the curve with what the
 * last computation was started for, then starts a new one, redraws the finished result or leaves a
 * running one alone. The computing threads' callbacks are queued to this object's thread, so the
 * members are used there without a lock. Each queued call carries its draw number, and a number
 * other than latestDraw_ marks it as outdated.
 */
#include "NearFieldView.h"

#include "Chart.h"
#include "CurveDocument.h"
#include "NearFieldThread.h"
#include "TranslatedText.h"

#include <algorithm>

namespace {

// The far-field curve's positions and angles, for the near field to be computed at.
std::unique_ptr<TIntensityTable> Positions(const TIntensityTable &curve) {
    auto table = std::make_unique<TIntensityTable>();
    std::copy_n(curve.x.begin(), curve.count, table->x.begin());
    std::copy_n(curve.theta.begin(), curve.count, table->theta.begin());
    table->count = curve.count;
    return table;
}

} // namespace

QString NearFieldProgressText(int percent) {
    return Translated(UiText("NearFieldView", "počítám blízké pole… %1 %")).arg(percent);
}

TNearFieldView::TNearFieldView(const TPlotTargets &targets) : targets_(targets) {}

// The thread goes first, so that no callback runs into what follows it.
TNearFieldView::~TNearFieldView() {
    thread_.reset();
}

void TNearFieldView::Show(const TCurveDocument &document) {
    const TCurve *live = document.Live();
    if (!document.Tools().IsOn(TTool::NearField) || !live) {
        Stop();
        return;
    }
    std::size_t chart = 0;
    // The colours are read again on each draw, even when the computation is kept, because the live
    // curve may have changed colour or series.
    for (const auto &[target, view] : targets_.Charts())
        colours_[chart++] = CurveSeriesColour(document, TCurveRole::Live, target);
    const TIntensityTable &positions = *live->table;
    // The four-iterator std::equal also compares lengths, so a changed number of points counts as
    // a different curve.
    const bool same = computedFor_ && computedFor_->setup == live->setup &&
                      computedFor_->lines == live->lines &&
                      std::equal(computedFor_->x.begin(), computedFor_->x.end(),
                                 positions.x.begin(), positions.x.begin() + positions.count);
    // When the curve is the same but result_ is still empty, neither branch runs: the computation
    // goes on and TakeResult plots it later.
    if (!same)
        Start(document);
    else if (result_)
        PlotResult();
}

void TNearFieldView::Start(const TCurveDocument &document) {
    const TCurve &live = *document.Live();
    const TIntensityTable &curve = *live.table;
    // Progress and results of the previous draw may already be queued; the new number makes them
    // fall through.
    ++latestDraw_;
    computedFor_ =
        TComputedFor{live.setup, live.lines, {curve.x.begin(), curve.x.begin() + curve.count}};
    result_.reset();
    ClearNearFieldSeries(targets_);
    computing_ = true;
    percent_ = 0;
    SetNotes(NearFieldProgressText(0));
    if (!thread_)
        thread_ = std::make_unique<TNearFieldThread>(
            [this](std::uint64_t draw, int percent) {
                QMetaObject::invokeMethod(
                    this, [this, draw, percent] { TakeProgress(draw, percent); },
                    Qt::QueuedConnection);
            },
            [this](TNearFieldJob job) {
                // The job owns its table by unique_ptr and cannot be copied; the shared pointer
                // makes the queued lambda copyable.
                auto finished = std::make_shared<TNearFieldJob>(std::move(job));
                QMetaObject::invokeMethod(
                    this, [this, finished] { TakeResult(std::move(*finished)); },
                    Qt::QueuedConnection);
            });
    thread_->Start({latestDraw_, live.setup, live.lines, Positions(curve)});
}

// Nothing is left of the tool; with nothing shown, nothing is touched.
void TNearFieldView::Stop() {
    if (!computedFor_)
        return;
    if (thread_)
        thread_->Cancel();
    // Cancel cannot recall a callback that is already queued, so the number moves on here too.
    ++latestDraw_;
    computedFor_.reset();
    result_.reset();
    computing_ = false;
    ClearNearFieldSeries(targets_);
    SetNotes({});
}

void TNearFieldView::TakeProgress(std::uint64_t draw, int percent) {
    // Several threads report, so a lower percent can arrive after a higher one; the note never
    // runs backwards.
    if (draw != latestDraw_ || !computing_ || percent <= percent_)
        return;
    percent_ = percent;
    SetNotes(NearFieldProgressText(percent));
}

void TNearFieldView::TakeResult(TNearFieldJob job) {
    if (job.draw != latestDraw_ || !computing_)
        return;
    computing_ = false;
    result_ = std::move(job.table);
    SetNotes({});
    PlotResult();
}

void TNearFieldView::PlotResult() {
    PlotNearFieldSeries(*result_, colours_, targets_);
}

void TNearFieldView::SetNotes(const QString &text) {
    for (const auto &[chart, view] : targets_.Charts())
        chart.SetLowerNote(text);
}
