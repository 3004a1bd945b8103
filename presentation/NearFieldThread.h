#pragma once
// The near field's computations, one at a time, on a thread of their own that shares each
// computation's points out to a few workers of its own. A new computation stops the one that
// runs and takes the place of one that waits, so the thread is always busy with the latest.
// The callbacks run on the computing threads: they hand what they get on to where it is shown.
#include "LightSources.h"
#include "PointWorkers.h"
#include "Setup.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

struct TNearFieldJob {
    std::uint64_t draw = 0; // the draw the computation belongs to
    TSetup setup;
    std::vector<TSpectralLine> lines;
    // The far-field curve's positions and angles in, the near field there out.
    std::unique_ptr<TIntensityTable> table;
};

class TNearFieldThread {
public:
    // The share of the job's points done, whenever it has grown by a whole percent; from
    // several threads at once.
    using TProgress = std::function<void(std::uint64_t draw, int percent)>;
    // A job computed to the end; a stopped one is dropped.
    using TFinished = std::function<void(TNearFieldJob job)>;

    TNearFieldThread(TProgress progress, TFinished finished);
    ~TNearFieldThread(); // stops the running job and joins the thread
    TNearFieldThread(const TNearFieldThread &) = delete;
    TNearFieldThread &operator=(const TNearFieldThread &) = delete;

    void Start(TNearFieldJob job);
    // Stops the running job and drops a waiting one.
    void Cancel();

private:
    void Run(std::stop_token quit);
    bool Compute(TNearFieldJob &job, std::stop_token stop);

    TProgress progress_;
    TFinished finished_;
    std::mutex mutex_; // guards the two below
    std::optional<TNearFieldJob> waiting_;
    std::stop_source running_; // the running job's
    std::condition_variable_any jobWaits_;
    TPointWorkers workers_;
    std::jthread thread_; // last: joined before the rest goes
};
