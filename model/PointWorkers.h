#pragma once
// A few persistent worker threads that run a loop over points in contiguous blocks: one block
// on the calling thread, one on each worker that is needed. Idle workers sleep; threads are
// created once, with the object, because creating one costs more than a whole block.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
    // One worker's block: the caller sets begin and end, then advances the ticket to wake it.
    struct TSlot {
        std::atomic<std::uint32_t> ticket{0};
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    std::size_t BlockCount(std::size_t count) const;
    void HandOut(std::size_t count, std::size_t blocks, const TBlockBody &body);
    void WaitForWorkers();
    void WorkerLoop(std::stop_token stop, TSlot &slot);

    const TBlockBody *body_ = nullptr;   // the body of the loop being run
    std::atomic<std::uint32_t> busy_{0}; // workers whose block is not yet done
    std::unique_ptr<TSlot[]> slots_;
    std::vector<std::jthread> threads_; // last: stopped and joined before the slots go
};
