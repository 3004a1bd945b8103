#include "PointWorkers.h"

#include "VectorState.h"

#include <algorithm>

std::size_t TPointWorkers::DefaultWorkerCount() {
    const std::size_t hardwareThreads = std::thread::hardware_concurrency();
    return std::min<std::size_t>(hardwareThreads > 0 ? hardwareThreads - 1 : 0,
                                 MaximumDefaultWorkers);
}

TPointWorkers::TPointWorkers(std::size_t workerCount) {
    threads_.reserve(workerCount);
    for (std::size_t i = 0; i < workerCount; ++i)
        threads_.emplace_back([this](std::stop_token stop) { WorkerLoop(stop); });
}

// Each jthread asks its worker to stop, which wakes it, and joins it.
TPointWorkers::~TPointWorkers() = default;

std::size_t TPointWorkers::BlockCount(std::size_t count) const {
    if (threads_.empty())
        return 1;
    return std::clamp<std::size_t>(count / MinimumBlockPoints, 1, MaximumBlocks);
}

void TPointWorkers::ForBlocks(std::size_t count, const TBlockBody &body) {
    const std::size_t blocks = BlockCount(count);
    if (blocks == 1) {
        ClearUpperVectorState();
        body(0, count);
        return;
    }
    std::unique_lock lock(mutex_);
    body_ = &body;
    count_ = count;
    blocks_ = blocks;
    nextBlock_ = 0;
    finished_ = 0;
    const TClaim first = Claim();
    // One wake-up per worker that can get a block: a further one would find no sleeper left,
    // but still pass through the condition's own lock.
    const std::size_t wakeUps = std::min(blocks - 1, threads_.size());
    for (std::size_t worker = 0; worker < wakeUps; ++worker)
        blockToClaim_.notify_one();
    RunClaimed(lock, first);
    while (HasUnclaimedBlock())
        RunClaimed(lock, Claim());
    allFinished_.wait(lock, [this] { return finished_ == blocks_; });
}

TPointWorkers::TClaim TPointWorkers::Claim() {
    const std::size_t block = nextBlock_++;
    return {body_, block * count_ / blocks_, (block + 1) * count_ / blocks_};
}

// Runs a claimed block with the lock released and counts it done. Nothing else a worker thread
// runs clears the upper halves of the vector registers (see VectorState.h): each block begins
// with them clear.
void TPointWorkers::RunClaimed(std::unique_lock<std::mutex> &lock, const TClaim &claim) {
    lock.unlock();
    ClearUpperVectorState();
    (*claim.body)(claim.begin, claim.end);
    lock.lock();
    if (++finished_ == blocks_)
        allFinished_.notify_one();
}

void TPointWorkers::WorkerLoop(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (blockToClaim_.wait(lock, stop, [this] { return HasUnclaimedBlock(); }))
        RunClaimed(lock, Claim());
}
