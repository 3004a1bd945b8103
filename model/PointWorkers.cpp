#include "PointWorkers.h"

#include <algorithm>

std::size_t TPointWorkers::DefaultWorkerCount() {
    const std::size_t hardwareThreads = std::thread::hardware_concurrency();
    return std::min<std::size_t>(hardwareThreads > 0 ? hardwareThreads - 1 : 0,
                                 MaximumDefaultWorkers);
}

TPointWorkers::TPointWorkers(std::size_t workerCount)
    : slots_(std::make_unique<TSlot[]>(workerCount)) {
    threads_.reserve(workerCount);
    for (std::size_t i = 0; i < workerCount; ++i)
        threads_.emplace_back([this, i](std::stop_token stop) { WorkerLoop(stop, slots_[i]); });
}

// Each jthread asks its worker to stop, which wakes it, and joins it.
TPointWorkers::~TPointWorkers() = default;

std::size_t TPointWorkers::BlockCount(std::size_t count) const {
    return std::clamp<std::size_t>(count / MinimumBlockPoints, 1, threads_.size() + 1);
}

void TPointWorkers::ForBlocks(std::size_t count, const TBlockBody &body) {
    const std::size_t blocks = BlockCount(count);
    if (blocks == 1) {
        body(0, count);
        return;
    }
    HandOut(count, blocks, body);
    body(0, count / blocks);
    WaitForWorkers();
}

// Blocks 1 to blocks - 1 go to the first workers; block 0 stays with the caller.
void TPointWorkers::HandOut(std::size_t count, std::size_t blocks, const TBlockBody &body) {
    body_ = &body;
    busy_.store(static_cast<std::uint32_t>(blocks - 1), std::memory_order_relaxed);
    for (std::size_t block = 1; block < blocks; ++block) {
        TSlot &slot = slots_[block - 1];
        slot.begin = block * count / blocks;
        slot.end = (block + 1) * count / blocks;
        slot.ticket.fetch_add(1, std::memory_order_release);
        slot.ticket.notify_one();
    }
}

void TPointWorkers::WaitForWorkers() {
    for (std::uint32_t busy = busy_.load(std::memory_order_acquire); busy != 0;
         busy = busy_.load(std::memory_order_acquire))
        busy_.wait(busy, std::memory_order_acquire);
}

void TPointWorkers::WorkerLoop(std::stop_token stop, TSlot &slot) {
    const std::stop_callback wake(stop, [&slot] {
        slot.ticket.fetch_add(1, std::memory_order_release);
        slot.ticket.notify_one();
    });
    std::uint32_t seen = 0;
    for (;;) {
        slot.ticket.wait(seen, std::memory_order_acquire);
        seen = slot.ticket.load(std::memory_order_acquire);
        if (stop.stop_requested())
            return;
        (*body_)(slot.begin, slot.end);
        if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            busy_.notify_one();
    }
}
