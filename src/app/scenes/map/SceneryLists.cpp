/*
 * Supplies the pictures and places for three background layers, as a new list on each call that
 * the caller may keep or change. The clouds are the same for both maps, while the mountains and
 * the floating pieces start from one full list that is adjusted for the older map. Heights rise
 * through each list, so what stands lowest is built first.
 */
#include "app/scenes/map/SceneryLists.h"

#include <array>
#include <cstddef>

namespace quillomo {

namespace {

// Index of the mountain at height 2750, counted from 0. A piece inserted before it in the list
// shifts this index.
constexpr std::size_t MIRRORED_ON_OLDER_MAP = 8;
/// From the back, so that each index holds while they are taken out.
constexpr std::array MISSING_ON_OLDER_MAP{23, 17, 10, 2};

} // namespace

// On the newer map this layer scrolls no further than height 4600, so a cloud wholly above that
// would not come into view. The same limit is 4400 for the mountains and 8500 for the floating
// pieces; it is set in parallaxOf().
SceneryList cloudPieces() {
    return {
        {"main_yun_qian_3.png", {-260, 680}},  {"main_yun_hou_1.png", {210, 860}},
        {"main_yun_qian_6.png", {-40, 1050}},  {"main_yun_hou_2.png", {300, 1230}},
        {"main_yun_qian_2.png", {-230, 1410}}, {"main_yun_hou_3.png", {70, 1600}},
        {"main_yun_qian_4.png", {270, 1780}},  {"main_yun_qian_3.png", {-300, 1960}},
        {"main_yun_hou_1.png", {-20, 2150}},   {"main_yun_qian_6.png", {240, 2330}},
        {"main_yun_hou_2.png", {-200, 2510}},  {"main_yun_qian_2.png", {130, 2690}},
        {"main_yun_hou_3.png", {-310, 2880}},  {"main_yun_qian_4.png", {290, 3060}},
        {"main_yun_qian_3.png", {-90, 3240}},  {"main_yun_hou_1.png", {200, 3430}},
        {"main_yun_qian_6.png", {-260, 3610}}, {"main_yun_hou_2.png", {40, 3790}},
        {"main_yun_qian_2.png", {300, 3980}},  {"main_yun_hou_3.png", {-180, 4160}},
    };
}

SceneryList mountainPieces(MapKind kind) {
    SceneryList pieces{
        {"main_yuan_7.png", {-40, 730}},
        {"main_yuan_1.png", {230, 980}},
        {"main_yuan_1.png", {-260, 1200}},
        {"main_yuan_7.png", {170, 1440}},
        {"main_yuan_2.png", {-200, 1660}, true},
        {"main_yuan_2.png", {270, 1860}},
        {"main_yuan_3.png", {-250, 2220}},
        {"main_yuan_3.png", {120, 2450}},
        {"main_yuan_3.png", {340, 2750}},
        {"main_yuan_11.png", {-230, 2950}},
        {"main_yuan_4.png", {170, 3330}, false, 1.5F},
        {"main_yuan_4.png", {-270, 3780}, true},
        {"main_yuan_11.png", {250, 4350}},
    };
    pieces[MIRRORED_ON_OLDER_MAP].mirrored = kind == MapKind::Older;
    return pieces;
}

SceneryList floatingPieces(MapKind kind) {
    SceneryList pieces{
        {"main_zhong_1.png", {-255, 900}},        {"main_qian_2.png", {280, 1130}},
        {"main_qian_5.png", {-270, 1400}},        {"main_zhong_6.png", {260, 1640}},
        {"main_qian_4.png", {-270, 1900}},        {"main_zhong_2.png", {-250, 2330}},
        {"main_zhong_3.png", {255, 2560}},        {"main_qian_3.png", {-285, 2860}},
        {"main_zhong_7.png", {250, 3130}},        {"main_zhong_3.png", {-260, 3440}, true},
        {"main_qian_4.png", {275, 3690}},         {"main_qian_2.png", {-280, 3990}},
        {"main_zhong_4.png", {255, 4350}},        {"main_zhong_8.png", {-255, 4700}},
        {"main_qian_3.png", {280, 4980}},         {"main_zhong_4.png", {-260, 5250}, true},
        {"main_zhong_9.png", {255, 5480}},        {"main_qian_4.png", {-270, 5800}},
        {"main_zhong_5.png", {255, 6150}},        {"main_zhong_10.png", {-255, 6440}},
        {"main_qian_2.png", {285, 6700}},         {"main_zhong_11.png", {-250, 6960}},
        {"main_zhong_5.png", {260, 7200}, true},  {"main_qian_4.png", {-275, 7460}},
        {"main_zhong_10.png", {255, 7680}, true}, {"main_qian_3.png", {-260, 8300}},
    };
    if (kind == MapKind::Older) {
        // Takes out the pieces at heights 7460, 5800, 3690 and 1400, which leaves 22 of 26.
        // Starting with index 2 instead would move the piece at 3990 down to index 10, and that
        // one would go in place of its neighbour at 3690.
        for (const int index : MISSING_ON_OLDER_MAP)
            pieces.erase(pieces.begin() + index);
    }
    return pieces;
}

} // namespace quillomo
