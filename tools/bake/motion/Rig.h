#pragma once

#include "bake/motion/Script.h"

#include <pugixml.hpp>

namespace quillomo {

class PieceSet;
struct ArtSettings;

/// One copy of a part or a bone.
struct Joint {
    /// Its place among the baked bones.
    int bone = 0;
    /// Seconds by which it plays its keys late.
    double delay = 0;
};

/// The parts and bones of one animation, with all their copies.
class Rig {
public:
    /// Takes a `part` or a `bone` line.
    void add(const ScriptLine& line);

    /// Writes the bones, parents first, and the slots. The root undoes `shownScale`.
    void write(pugi::xml_node animation, double shownScale, PieceSet& pieces, const ArtSettings& art);

    struct Part {
        ScriptLine line;
        Parameters options;
        /// Empty until the rig is written.
        std::vector<Joint> joints;

        [[nodiscard]] const std::string& name() const { return line.word(1); }
        [[nodiscard]] std::string option(const std::string& key, const std::string& fallback = "") const;
        /// The share of a range that a copy draws for one purpose. The copies' shares are spread evenly.
        [[nodiscard]] double share(std::size_t copy, const std::string& purpose) const;
        [[nodiscard]] double drawn(std::size_t copy, const std::string& key,
                                   const std::string& fallback) const;
    };

    [[nodiscard]] Part& part(const std::string& name, const ScriptLine& asker);

private:
    void writeBones(pugi::xml_node animation, Part& part, std::size_t depth);

    std::vector<Part> parts_;
    int boneCount_ = 1;
};

} // namespace quillomo
