#pragma once

#include "app/rules/field/Field.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <array>
#include <map>
#include <vector>

namespace quillomo {

class ProgressIndicator;
struct PlayLayers;
struct Services;

/// The pictures that one cell can have.
enum class FieldLayer { Ball, Bomb, Obstacle, Machine };

/// The pictures of all that stands on the field. They follow the data: a step changes the field and then
/// refreshes, which drops, places and makes pictures until they match. Animations may run ahead of that.
class FieldView {
public:
    FieldView(Services& services, const PlayLayers& layers, const Field& field);

    /// All layers, and the monsters.
    void refresh();
    /// A hidden ball is shown again; other pictures that still match keep their look.
    void refresh(FieldLayer layer);
    void refreshMonsterSprite();

    /// Null where there is none. A picture may be hidden, moved or removed: the next refresh repairs that.
    [[nodiscard]] Node* picture(FieldLayer layer, Cell cell) const;
    /// Hides the picture, if there is one.
    void hide(FieldLayer layer, Cell cell) const;
    [[nodiscard]] Node* monsterPicture(int key) const;
    /// Sets a monster's bar to its hit points.
    void showHitPoints(int key) const;

    /// Lets the pictures of cells and monsters fall by so many rows. `done` is called when the last has
    /// landed, or at once when none falls; it must make the same move in the field.
    void runFallDown(const FieldGrid<int>& objectRows, const std::map<int, int>& monsterRows, Callback done);
    /// Moves all pictures up by one row, with those of a new row beneath. `done` must do that to the field.
    void runRaise(const FieldRow& row, Callback done);

    /// Draws rows below the floor into a node of the caller's, and keeps no track of them.
    void drawLoose(Node& parent, const std::vector<FieldRow>& underFloor) const;

    /// Whether every object, and nothing else, has a visible picture of its own look in its place.
    [[nodiscard]] bool matchesField() const;

private:
    /// What a picture was made to show.
    struct Look {
        ElementId element{};
        std::optional<BombType> bomb = std::nullopt;

        friend bool operator==(const Look&, const Look&) = default;
    };

    struct Picture {
        NodeRef<> node;
        Look look;
    };

    struct MonsterPicture {
        NodeRef<> node;
        NodeRef<ProgressIndicator> progressHP;
    };

    using Mirror = std::map<Cell, Picture>;
    using RowsUp = std::function<int(Cell)>;

    [[nodiscard]] static std::optional<Look> lookOf(FieldLayer layer, const CellContent& content);
    [[nodiscard]] Mirror& mirror(FieldLayer layer) { return mirrors_.at(static_cast<std::size_t>(layer)); }
    [[nodiscard]] const Mirror& mirror(FieldLayer layer) const {
        return mirrors_.at(static_cast<std::size_t>(layer));
    }
    [[nodiscard]] Node& nodeOf(FieldLayer layer) const;
    Node& createPicture(Node& parent, FieldLayer layer, Cell cell, const Look& look) const;
    void addPicture(FieldLayer layer, Cell cell, const CellContent& content);
    void addMonster(int key, const MonsterRecord& monster);
    void finishMove(double seconds, RowsUp rowsUp, Callback done);
    [[nodiscard]] static Mirror moved(const Mirror& pictures, const RowsUp& rowsUp);

    Services& services_;
    const PlayLayers& layers_;
    const Field& field_;
    std::array<Mirror, 4> mirrors_;
    std::map<int, MonsterPicture> tbSprMonster_;
    std::vector<TaskHandle> moves_;
    bool isMoving_ = false;
};

} // namespace quillomo
