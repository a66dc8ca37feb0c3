#pragma once

#include "platform/nodes/Sprite.h"

#include <optional>
#include <vector>

namespace quillomo {

class Label;
class ProgressIndicator;
struct PetEntry;
struct Services;

/// A box with a pet's four values: each as a bar and a percentage, and what the next level adds.
class PetValueList : public Sprite {
public:
    PetValueList(Services& services, Size size, const PetEntry& pet);

    /// Lets the bars run to the pet's level; a percentage that has grown pulses.
    void changeValue(const PetEntry& pet);

private:
    struct Row {
        ProgressIndicator* bar;
        Label* percentage;
        Node* arrow;
        Label* increment;
        std::optional<int> shownPoints;
    };

    void addRow(std::size_t place, const std::string& name);

    Services& services_;
    std::vector<Row> rows_;
};

} // namespace quillomo
