#pragma once

#include "platform/nodes/Sprite.h"

namespace quillomo {

class ScrollView;
struct PetEntry;
struct PetSkillEntry;
struct Services;

/// A box that lists a pet's skills, present and to come.
class SkillList : public Sprite {
public:
    enum class Descriptions { OnTap, InRows };

    SkillList(Services& services, Size size, Descriptions descriptions);

    void showPet(const PetEntry& pet);

private:
    void addRow(const PetSkillEntry& skill, float y);
    void addAboutButtons(Node& row, const std::string& desc, float nameEnd);
    void showSkillDesc(const std::string& desc, Vec2 pointAt);

    Services& services_;
    Descriptions descriptions_;
    ScrollView& view_;
};

} // namespace quillomo
