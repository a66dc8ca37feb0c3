/*
 * Checks that pictures added to a gathering reach the callback of awaitAll once each with their
 * own pixels, whether or not an earlier batch was cleared midway. Each pass writes eight PNG files
 * of one colour each, adds textures that read them, waits for them all and counts arrivals by the
 * address of the texture.
 */
#include "platform/graphics/PictureGathering.h"

#include "platform/graphics/Texture.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace quillomo {
namespace {

constexpr int PICTURES = 8;

Color colourOf(int picture) {
    // Red alone tells the pictures apart; the last gets 30 * 7 = 210, which still fits in eight
    // bits.
    return {static_cast<std::uint8_t>(30 * picture), 90, 200, 255};
}

/// Pictures large enough that a clear finds some still being decoded.
std::vector<std::unique_ptr<Texture>> picturesIn(const TemporaryFolder& folder) {
    std::vector<std::unique_ptr<Texture>> textures;
    for (int picture = 0; picture < PICTURES; ++picture) {
        const std::string path = folder / fmt::format("{}.png", picture);
        const Size size(800 + picture, 600);
        EXPECT_TRUE(Image(static_cast<int>(size.width), 600, colourOf(picture)).savePng(path));
        textures.push_back(std::make_unique<Texture>(path, size));
    }
    return textures;
}

TEST(PictureGathering, EveryPictureArrivesOnceOnThreadsStartedAheadOrNotAndAClearLeavesNoneBehind) {
    const TemporaryFolder folder;
    PictureGathering::startThreadsAhead();
    for (const bool clearedFirst : {true, false}) {
        const std::vector<std::unique_ptr<Texture>> textures = picturesIn(folder);
        PictureGathering gathering;
        // The same files written again with the same contents, so that only the addresses of the
        // textures tell the two batches apart.
        const std::vector<std::unique_ptr<Texture>> cleared = picturesIn(folder);
        if (clearedFirst) {
            // What was still being decoded must not arrive in the next gathering.
            for (const auto& texture : cleared)
                gathering.add(*texture, false);
            // Time for the threads to take the first pictures up.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            gathering.clear();
        }
        for (const auto& texture : textures)
            gathering.add(*texture, false);
        std::map<const Texture*, int> arrivals;
        gathering.awaitAll([&arrivals](Texture& texture) { ++arrivals[&texture]; });
        EXPECT_TRUE(gathering.isEmpty());
        // A cleared picture that still arrived would add a ninth address here. The counts below
        // then show that each of the eight came, and came once.
        ASSERT_EQ(arrivals.size(), textures.size()) << clearedFirst;
        for (int picture = 0; picture < PICTURES; ++picture) {
            Texture& texture = *textures[static_cast<std::size_t>(picture)];
            EXPECT_EQ(arrivals[&texture], 1) << picture;
            const Image& pixels = texture.pixels();
            ASSERT_FALSE(pixels.isEmpty()) << picture;
            EXPECT_EQ(pixels.at(7, 5), colourOf(picture)) << picture;
        }
    }
}

} // namespace
} // namespace quillomo
