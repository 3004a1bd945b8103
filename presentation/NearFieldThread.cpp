/*
 * Runs near-field jobs one after another on a single thread, which shares each job's points out
 * through workers_. Start and Cancel touch waiting_ and running_ under mutex_; Run takes the
 * waiting job out under the same lock, computes it unlocked and passes it to finished_ when the
 * computation reports success.
 */
#include "NearFieldThread.h"

#include "NearFieldIntensity.h"

#include <atomic>

TNearFieldThread::TNearFieldThread(TProgress progress, TFinished finished)
    : progress_(std::move(progress)), finished_(std::move(finished)),
      thread_([this](std::stop_token quit) { Run(quit); }) {}

TNearFieldThread::~TNearFieldThread() {
    // Cancel empties waiting_ first, so that when request_stop ends the wait its predicate is
    // false and Run returns.
    Cancel();
    thread_.request_stop();
    thread_.join();
}

void TNearFieldThread::Start(TNearFieldJob job) {
    {
        const std::lock_guard lock(mutex_);
        running_.request_stop();
        waiting_ = std::move(job);
    }
    jobWaits_.notify_one();
}

void TNearFieldThread::Cancel() {
    const std::lock_guard lock(mutex_);
    running_.request_stop();
    waiting_.reset();
}

void TNearFieldThread::Run(std::stop_token quit) {
    for (;;) {
        TNearFieldJob job;
        std::stop_token stop;
        {
            std::unique_lock lock(mutex_);
            if (!jobWaits_.wait(lock, quit, [this] { return waiting_.has_value(); }))
                return;
            job = std::move(*waiting_);
            waiting_.reset();
            // A stop request cannot be withdrawn, so each job needs a fresh source.
            running_ = std::stop_source();
            stop = running_.get_token();
        }
        if (Compute(job, stop))
            finished_(std::move(job));
    }
}

bool TNearFieldThread::Compute(TNearFieldJob &job, std::stop_token stop) {
    const std::size_t count = job.table->count;
    std::atomic<int> reported = 0;
    const auto progress = [&](std::size_t done) {
        const int percent = static_cast<int>(done * 100 / count);
        int before = reported.load();
        // A failed exchange reloads before, so a percent that another thread has already reported
        // or passed is dropped.
        while (percent > before)
            if (reported.compare_exchange_weak(before, percent)) {
                progress_(job.draw, percent);
                return;
            }
    };
    return ComputeNearFieldIntensity(job.setup, job.lines, *job.table, *job.table,
                                     {std::move(stop), progress}, &workers_);
}
