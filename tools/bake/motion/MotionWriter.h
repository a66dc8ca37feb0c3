#pragma once

#include "bake/motion/Rig.h"

namespace quillomo {

/// Writes one motion of a rig that has been written: the `motion` line, then each line of keys.
class MotionWriter {
public:
    /// `motionNames` are those of the whole animation, in order; `shownSpeed` is undone.
    MotionWriter(pugi::xml_node animation, const ScriptLine& line,
                 const std::vector<std::string>& motionNames, double shownSpeed);

    void addKeys(const ScriptLine& line, Rig& rig);

private:
    struct Clause;

    void addTrack(const Clause& clause, const Rig::Part& part, std::size_t copy, std::string_view channel);
    [[nodiscard]] std::string keysOf(const Clause& clause, std::string_view channel, double share) const;
    [[nodiscard]] std::string waveOf(const Clause& clause, std::string_view channel, double centre,
                                     double share) const;

    pugi::xml_node motion_;
    double seconds_;
    double speed_;
};

} // namespace quillomo
