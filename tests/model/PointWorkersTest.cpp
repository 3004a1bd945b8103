#include "PointWorkers.h"
#include "Intensity.h"
#include "TestRegistry.h"
#include "UpperVectorState.h"

#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int MinimumBlock = static_cast<int>(TPointWorkers::MinimumBlockPoints);
constexpr int Capacity = static_cast<int>(TIntensityTable::Capacity);

struct TBlock {
    std::size_t begin;
    std::size_t end;
    std::thread::id thread;
};

// The blocks one ForBlocks call ran, in the order of their points.
std::vector<TBlock> RunBlocks(TPointWorkers &workers, std::size_t count) {
    std::mutex mutex;
    std::vector<TBlock> blocks;
    workers.ForBlocks(count, [&](std::size_t begin, std::size_t end) {
        const std::lock_guard lock(mutex);
        blocks.push_back({begin, end, std::this_thread::get_id()});
    });
    std::sort(blocks.begin(), blocks.end(),
              [](const TBlock &a, const TBlock &b) { return a.begin < b.begin; });
    return blocks;
}

// Counts the worker threads that have ended after running a block.
std::atomic<int> endedThreads{0};
struct TThreadEndNotice {
    ~TThreadEndNotice() { endedThreads.fetch_add(1); }
};
void NoteThreadEnd() {
    static thread_local TThreadEndNotice notice;
    (void)notice;
}

using TTable = std::unique_ptr<TIntensityTable>;

TTable Computed(const TSetup &setup, const TScreenRange &range, TPointWorkers *workers) {
    TTable table = std::make_unique<TIntensityTable>();
    ComputeIntensity(setup, range, *table, workers);
    return table;
}

// The first of a's points whose position, angle or intensity differs from b's in any bit, or -1.
int FirstDifference(const TIntensityTable &a, const TIntensityTable &b) {
    for (std::size_t i = 0; i < a.count; ++i) {
        if (std::memcmp(&a.x[i], &b.x[i], sizeof(double)) != 0 ||
            std::memcmp(&a.theta[i], &b.theta[i], sizeof(double)) != 0 ||
            std::memcmp(&a.I[i], &b.I[i], sizeof(double)) != 0)
            return static_cast<int>(i);
    }
    return -1;
}

TSetup StartupSetup() {
    return TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
}

} // namespace

class PointWorkersTest : public QObject {
    Q_OBJECT
private slots:
    void blocksCoverEachPointOnce_data() {
        QTest::addColumn<int>("workerCount");
        QTest::addColumn<int>("count");
        for (int w : {0, 1, 3}) {
            // clang-format off
            QTest::addRow("no points, %d workers", w) << w << 0;
            QTest::addRow("one point, %d workers", w) << w << 1;
            QTest::addRow("below one block, %d workers", w) << w << MinimumBlock - 1;
            QTest::addRow("one block, %d workers", w) << w << MinimumBlock;
            QTest::addRow("just short of two blocks, %d workers", w) << w << 2 * MinimumBlock - 1;
            QTest::addRow("two blocks, %d workers", w) << w << 2 * MinimumBlock;
            QTest::addRow("just above two blocks, %d workers", w) << w << 2 * MinimumBlock + 1;
            QTest::addRow("three blocks and a point, %d workers", w) << w << 3 * MinimumBlock + 1;
            QTest::addRow("odd count 9999, %d workers", w) << w << 9999;
            QTest::addRow("the table's capacity, %d workers", w) << w << Capacity;
            // clang-format on
        }
    }
    void blocksCoverEachPointOnce() {
        QFETCH(int, workerCount);
        QFETCH(int, count);
        TPointWorkers workers(static_cast<std::size_t>(workerCount));
        const std::vector<TBlock> blocks = RunBlocks(workers, static_cast<std::size_t>(count));

        // Contiguous from 0 to count, so every point exactly once.
        QVERIFY(!blocks.empty());
        std::size_t next = 0;
        for (const TBlock &block : blocks) {
            QCOMPARE(block.begin, next);
            QVERIFY(block.end > block.begin || count == 0);
            next = block.end;
        }
        QCOMPARE(next, static_cast<std::size_t>(count));

        // The first block on the calling thread, the others on it or on the workers.
        QCOMPARE(blocks.front().thread, std::this_thread::get_id());
        std::vector<std::thread::id> threads;
        for (const TBlock &block : blocks)
            threads.push_back(block.thread);
        std::sort(threads.begin(), threads.end());
        const auto threadCount = std::unique(threads.begin(), threads.end()) - threads.begin();
        QVERIFY(threadCount <= workerCount + 1);

        // Without workers one block; with them as many as the minimum block allows, up to
        // MaximumBlocks, so that a worker that starts late takes fewer of them.
        const std::size_t blockCount = blocks.size();
        if (workerCount == 0)
            QCOMPARE(blockCount, std::size_t{1});
        QVERIFY(blockCount <= TPointWorkers::MaximumBlocks);
        if (blockCount > 1) {
            for (const TBlock &block : blocks)
                QVERIFY(block.end - block.begin >= TPointWorkers::MinimumBlockPoints);
        }
        if (workerCount > 0 && blockCount < TPointWorkers::MaximumBlocks)
            QVERIFY(static_cast<std::size_t>(count) / (blockCount + 1) <
                    TPointWorkers::MinimumBlockPoints);
    }

    void computationIsBitIdentical_data() {
        QTest::addColumn<int>("workerCount");
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("xmin");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<double>("N");
        // clang-format off
        QTest::newRow("start-up, 1500 steps") << 1 << 2.0 << -0.03 << 0.03 << 1500.0;
        QTest::newRow("start-up, 9999 steps") << 1 << 2.0 << -0.03 << 0.03 << 9999.0;
        QTest::newRow("start-up, 9999 steps, 3 workers") << 3 << 2.0 << -0.03 << 0.03 << 9999.0;
        QTest::newRow("grating of 50, off centre") << 3 << 50.0 << 0.003 << 0.009 << 9999.0;
        QTest::newRow("non-integral count fills the table") << 3 << 7.0 << -0.0125 << 0.04 << 9999.5;
        QTest::newRow("single aperture, capacity, 1 worker") << 1 << 1.0 << -0.03 << 0.03 << 9999.5;
        QTest::newRow("short table stays on one thread") << 3 << 3.0 << -0.005 << 0.005 << 10.5;
        QTest::newRow("all zero, too far out") << 3 << 1000.0 << -1e300 << 1e300 << 9999.0;
        // clang-format on
    }
    void computationIsBitIdentical() {
        QFETCH(int, workerCount);
        QFETCH(double, M);
        QFETCH(double, xmin);
        QFETCH(double, xmax);
        QFETCH(double, N);
        TSetup setup = StartupSetup();
        setup.M = M;
        const TScreenRange range{xmin, xmax, N, (xmax - xmin) / N};
        TPointWorkers workers(static_cast<std::size_t>(workerCount));

        const TTable alone = Computed(setup, range, nullptr);
        const TTable shared = Computed(setup, range, &workers);
        QCOMPARE(shared->count, alone->count);
        QCOMPARE(FirstDifference(*shared, *alone), -1);
    }

    // Hundreds of draws in a row, alternating tables, each one equal to its own.
    void repeatedUse_data() {
        QTest::addColumn<int>("workerCount");
        // clang-format off
        QTest::newRow("1 worker") << 1;
        QTest::newRow("3 workers") << 3;
        // clang-format on
    }
    void repeatedUse() {
        QFETCH(int, workerCount);
        TSetup other = StartupSetup();
        other.lambda = 547e-9;
        const TSetup setups[] = {StartupSetup(), other};
        const TScreenRange ranges[] = {{-0.03, 0.03, 9999, 0.06 / 9999},
                                       {-0.03, 0.03, 2500, 0.06 / 2500}};
        TTable expected[2][2];
        for (int s = 0; s < 2; ++s)
            for (int r = 0; r < 2; ++r)
                expected[s][r] = Computed(setups[s], ranges[r], nullptr);

        TPointWorkers workers(static_cast<std::size_t>(workerCount));
        const TTable table = std::make_unique<TIntensityTable>();
        for (int call = 0; call < 300; ++call) {
            const int s = call % 2, r = (call / 2) % 2;
            ComputeIntensity(setups[s], ranges[r], *table, &workers);
            QCOMPARE(table->count, expected[s][r]->count);
            QVERIFY2(FirstDifference(*table, *expected[s][r]) < 0,
                     qPrintable(QString::number(call)));
        }
    }

    // Destroyed while idle, after every worker has run a block: each worker thread has ended.
    // The blocks wait for one another to start, so that each worker takes one.
    void destructionEndsIdleWorkers_data() {
        QTest::addColumn<int>("workerCount");
        // clang-format off
        QTest::newRow("1 worker") << 1;
        QTest::newRow("3 workers") << 3;
        // clang-format on
    }
    void destructionEndsIdleWorkers() {
        QFETCH(int, workerCount);
        const int endedBefore = endedThreads.load();
        {
            TPointWorkers workers(static_cast<std::size_t>(workerCount));
            const std::size_t blocks = workers.WorkerCount() + 1;
            std::latch allStarted(static_cast<std::ptrdiff_t>(blocks));
            workers.ForBlocks(blocks * TPointWorkers::MinimumBlockPoints,
                              [&allStarted](std::size_t, std::size_t) {
                                  NoteThreadEnd();
                                  allStarted.arrive_and_wait();
                              });
        }
        QCOMPARE(endedThreads.load() - endedBefore, workerCount);
    }

    // Blocks handed out while the upper halves of the vector registers are in use on every
    // thread (each block of a first call leaves them so): every block of the next call, the
    // caller's own too, begins with them clear. Each thread takes one block of each call.
    void blocksBeginWithUpperVectorStateClear() {
        if (!CanTellUpperVectorState())
            QSKIP("the processor does not report the upper vector state");
        TPointWorkers workers(3);
        const std::size_t blocks = workers.WorkerCount() + 1;
        const auto runOnEachThread = [&](const auto &body) {
            std::latch allStarted(static_cast<std::ptrdiff_t>(blocks));
            workers.ForBlocks(blocks * TPointWorkers::MinimumBlockPoints,
                              [&](std::size_t, std::size_t) {
                                  body();
                                  allStarted.arrive_and_wait();
                              });
        };
        std::atomic<int> leftInUse{0}, began{0}, beganInUse{0};
        runOnEachThread([&] {
            PutUpperVectorStateInUse();
            leftInUse.fetch_add(UpperVectorStateInUse());
        });
        PutUpperVectorStateInUse();
        runOnEachThread([&] {
            began.fetch_add(1);
            beganInUse.fetch_add(UpperVectorStateInUse());
        });
        QCOMPARE(leftInUse.load(), static_cast<int>(blocks));
        QCOMPARE(began.load(), static_cast<int>(blocks));
        QCOMPARE(beganInUse.load(), 0);
        // A loop too short to share (the start-up draw's 1 501 points) runs as one block on
        // the calling thread, and begins clear too.
        std::optional<bool> shortLoopInUse;
        PutUpperVectorStateInUse();
        workers.ForBlocks(TPointWorkers::MinimumBlockPoints, [&](std::size_t, std::size_t) {
            shortLoopInUse = UpperVectorStateInUse();
        });
        QCOMPARE(shortLoopInUse, std::optional<bool>(false));
    }
};

REGISTER_TEST(PointWorkersTest);
#include "PointWorkersTest.moc"
