/*
 * Feeds finger movements to TouchSteering and checks the columns shifted, the distance pushed down
 * and what the release means. A gesture runs through begin, then move for each step, then release,
 * with a fresh object each time so that nothing carries over.
 */
#include "app/rules/field/TouchSteering.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillomo {
namespace {

using Release = TouchSteering::Release;

struct Gesture {
    const char* name;
    std::vector<FieldPoint> steps;
    int columns;
    double pushed;
    Release release;
    bool blocked = false;
};

// A column takes 57 points: three steps of 38 make 114 and so two columns, while 40 make none and
// still end as a tap. A shift that was tried rules out a turn even if a wall blocked it. A mostly
// downward drag shifts nothing, although the slanted flick covers 60 points sideways.
TEST(TouchSteering, ReadsEachGesture) {
    const std::vector<Gesture> gestures{
        {"tap", {}, 0, 0, Release::Turn},
        {"short drag", {{40, 0}}, 0, 0, Release::Turn},
        {"steady drag", {{38, 0}, {38, 0}, {38, 0}}, 2, 0, Release::Nothing},
        {"one long step left", {{-120, -30}}, -2, 0, Release::Nothing},
        {"there and back", {{60, 0}, {-30, 0}, {-30, 0}}, 0, 0, Release::Nothing},
        {"against a wall", {{60, -20}}, 0, 0, Release::Nothing, true},
        {"flick", {{0, -20}, {0, -20}, {0, -20}}, 0, -60, Release::FastDrop},
        {"hesitant swipe", {{0, -12}, {0, -12}, {0, 6}}, 0, -24, Release::Nothing},
        {"slow push", {{0, -10}, {0, -10}}, 0, -20, Release::Turn},
        {"slanted flick", {{30, -50}, {30, -50}}, 0, -100, Release::FastDrop},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        TouchSteering steering;
        FieldPoint finger{300, 600};
        steering.begin(finger);
        int columns = 0;
        double pushed = 0;
        for (const FieldPoint step : gesture.steps) {
            finger = {finger.x + step.x, finger.y + step.y};
            pushed += steering.move(finger, [&](int shift) {
                columns += gesture.blocked ? 0 : shift;
                // The answer tells the steering whether the group really moved.
                return shift != 0 && !gesture.blocked;
            });
        }
        EXPECT_EQ(columns, gesture.columns);
        EXPECT_EQ(pushed, gesture.pushed);
        EXPECT_EQ(steering.release(), gesture.release);
    }
}

} // namespace
} // namespace quillomo
