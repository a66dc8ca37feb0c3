#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillomo {

class DAO;
class Dice;
struct NameTables;
struct Services;

/// The save key of the player's own name.
inline constexpr std::string_view GAME_NAME_KEY = "GameName";

/// A player on the leaderboard; stored and sent as the name, "#" and the avatar's number.
struct GameName {
    static constexpr int AVATARS = 5;

    std::string name;
    int avatar = 1;

    [[nodiscard]] std::string text() const { return name + '#' + std::to_string(avatar); }
};

/// Whatever follows the "#" and is not the number of an avatar gives the first one.
[[nodiscard]] GameName parseGameName(std::string_view text);
[[nodiscard]] std::optional<GameName> savedGameName(DAO& dao);
[[nodiscard]] std::string avatarPicture(int avatar);

/// Stores the name and sends it to the community service. A refusal puts the former name back, whatever has
/// become of the screen that asked.
void submitGameName(Services& services, const GameName& name, std::function<void(bool accepted)> receiver);

[[nodiscard]] std::string randomName(const NameTables& tables, Dice& dice);
/// The name without white space at its ends.
[[nodiscard]] std::string trimName(std::string_view name);

} // namespace quillomo
