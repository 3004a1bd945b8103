#pragma once
// A few persistent worker threads that run a loop over points in contiguous blocks: the first
// block on the calling thread, the others on the workers. A block that no worker has claimed
// by the time the calling thread is free runs there too, so that a worker the system has not
// scheduled yet never holds the loop up. Idle workers sleep; threads are created once, with
// the object, because creating one costs more than a whole block.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TPointWorkers {
public:
    // The loop's body for the points [begin, end).
    using TBlockBody = std::function<void(std::size_t begin, std::size_t end)>;

    // The fewest points a block gets: below twice this, the calling thread runs the whole
    // loop, since waking a worker and waiting for its block costs about as much as computing
    // this many points.
    static constexpr std::size_t MinimumBlockPoints = 1000;
    static constexpr std::size_t MaximumDefaultWorkers = 3;
    // A loop is cut into more blocks than there are threads, and each thread takes the next
    // unclaimed one: a worker the system wakes late then simply takes fewer.
    static constexpr std::size_t MaximumBlocks = 16;

    // One fewer than the processor's hardware threads (the calling thread takes a block too),
    // at most MaximumDefaultWorkers.
    static std::size_t DefaultWorkerCount();

    explicit TPointWorkers(std::size_t workerCount = DefaultWorkerCount());
    ~TPointWorkers(); // wakes the workers and joins them
    TPointWorkers(const TPointWorkers &) = delete;
    TPointWorkers &operator=(const TPointWorkers &) = delete;

    std::size_t WorkerCount() const { return threads_.size(); }

    // Calls body on contiguous blocks that cover [0, count) once each and returns when all
    // blocks are done. Each block has at least MinimumBlockPoints points, so a short loop
    // stays one block, run on the calling thread.
    void ForBlocks(std::size_t count, const TBlockBody &body);

private:
    struct TClaim {
        const TBlockBody *body;
        std::size_t begin;
        std::size_t end;
    };

    std::size_t BlockCount(std::size_t count) const;
    bool HasUnclaimedBlock() const { return nextBlock_ < blocks_; }
    TClaim Claim();
    void RunClaimed(std::unique_lock<std::mutex> &lock, const TClaim &claim);
    void WorkerLoop(std::stop_token stop);

    std::mutex mutex_; // guards the loop's description below
    std::condition_variable_any blockToClaim_;
    std::condition_variable allFinished_;
    const TBlockBody *body_ = nullptr;
    std::size_t count_ = 0;
    std::size_t blocks_ = 0;
    std::size_t nextBlock_ = 0;         // the first unclaimed block
    std::size_t finished_ = 0;          // blocks done
    std::vector<std::jthread> threads_; // last: stopped and joined first
};
