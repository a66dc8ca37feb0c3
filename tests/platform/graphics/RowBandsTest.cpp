#include "platform/graphics/RowBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace quillomo {
namespace {

TEST(RowBandsTest, TakeEachBandOfEachRunOnceAndReturnWhenAllAreDone) {
    // Runs of many sizes follow each other at once, as a frame's do, so that a thread late for one meets
    // the next: each band of each run is taken once, and all before the run returns. A late thread that took
    // a band of a run gone would count it in that run's counts, which are gone by then (and caught by the
    // address sanitizer), or count one past the end of the next run's.
    for (const unsigned threads : {1U, 2U, 5U}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        RowBands bands(threads);
        EXPECT_EQ(bands.threads(), threads);
        for (int run = 0; run < 3000; ++run) {
            const int count = run % 40;
            std::vector<std::atomic<int>> taken(static_cast<std::size_t>(std::max(count, 1)));
            std::atomic<int> strangers{0};
            bands.run(count, [&](int band) {
                if (band < 0 || band >= std::max(count, 1))
                    ++strangers;
                else
                    ++taken[static_cast<std::size_t>(band)];
            });
            ASSERT_EQ(strangers.load(), 0) << "run " << run;
            for (std::size_t band = 0; band < taken.size(); ++band)
                ASSERT_EQ(taken[band].load(), 1) << "run " << run << ", band " << band;
        }
    }
}

} // namespace
} // namespace quillomo
