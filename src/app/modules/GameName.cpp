/*
 * Converts a player's name and avatar to and from one text, stores and sends that text, and makes
 * up random names. A submitted name is saved before the service has answered, and the callback
 * undoes the save if the answer is a refusal.
 */
#include "app/modules/GameName.h"

#include "app/data/DAO.h"
#include "app/data/NameTables.h"
#include "app/modules/KTPlayManage.h"
#include "app/modules/Services.h"
#include "app/rules/Dice.h"
#include "base/Numbers.h"

#include <array>
#include <utility>

namespace quillomo {
namespace {

// Indices into `NameTables::pools`; the parts of a name are joined in the order given, so the
// first and last pairs differ.
constexpr std::array<std::array<std::size_t, 2>, 4> POOL_PAIRS{{{0, 1}, {0, 2}, {1, 2}, {1, 0}}};
constexpr std::string_view WHITE_SPACE = " \t\r\n";

template <typename List>
const auto& pickFrom(const List& list, Dice& dice) {
    // The roll starts at 1, hence the subtraction. The list must not be empty.
    return list[static_cast<std::size_t>(dice.myRandomRange(1, static_cast<int>(list.size())) - 1)];
}

} // namespace

GameName parseGameName(std::string_view text) {
    // The first "#" ends the name. "Ann#3" gives Ann with avatar 3; "Ann" and "Ann#9" both give
    // avatar 1.
    const std::size_t mark = text.find('#');
    const int avatar = mark == std::string_view::npos ? 1 : parseInt(text.substr(mark + 1)).value_or(1);
    return {.name = std::string(text.substr(0, mark)),
            .avatar = avatar >= 1 && avatar <= GameName::AVATARS ? avatar : 1};
}

std::optional<GameName> savedGameName(DAO& dao) {
    const auto text = dao.load<std::string>(GAME_NAME_KEY);
    return text ? std::optional(parseGameName(*text)) : std::nullopt;
}

std::string avatarPicture(int avatar) {
    return "creName_icon" + std::to_string(avatar) + ".png";
}

void submitGameName(Services& services, const GameName& name, std::function<void(bool)> receiver) {
    DAO& dao = services.dao;
    // The order matters twice: `former` is loaded before the save below overwrites it, and the
    // callback is in place before the name is sent. `receiver` is called unchecked, so it must not
    // be empty.
    services.community.onSetNameFunction(
        [&dao, former = dao.load<std::string>(GAME_NAME_KEY), receiver = std::move(receiver)](bool accepted) {
            if (!accepted && former)
                dao.save(GAME_NAME_KEY, *former);
            else if (!accepted)
                dao.remove(GAME_NAME_KEY);
            receiver(accepted);
        });
    dao.save(GAME_NAME_KEY, name.text());
    services.communityBridge.updateName(name.text());
}

std::string randomName(const NameTables& tables, Dice& dice) {
    std::string name;
    for (const std::size_t pool : pickFrom(POOL_PAIRS, dice)) {
        // An empty pool is skipped, as `pickFrom` needs an entry; the name is then shorter, or
        // empty if both pools are.
        if (!tables.pools[pool].empty())
            name += trimName(pickFrom(tables.pools[pool], dice));
    }
    return name;
}

std::string trimName(std::string_view name) {
    const std::size_t first = name.find_first_not_of(WHITE_SPACE);
    // Without this exit a blank name would pass npos to `substr`, which throws.
    if (first == std::string_view::npos)
        return {};
    return std::string(name.substr(first, name.find_last_not_of(WHITE_SPACE) - first + 1));
}

} // namespace quillomo
