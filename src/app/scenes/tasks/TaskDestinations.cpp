/*
 * Sends the player to the place where a task of a given type can be advanced. goToWhichPlace()
 * picks a helper or calls the navigation itself, and the helpers check what the player has
 * unlocked. A locked goal gives a message, followed by the ready screen of a reachable level or,
 * for pets, by nothing more. The board's callbacks are optional and run through callIfSet(), so
 * callers without a board can pass the default.
 */
#include "app/scenes/tasks/TaskDestinations.h"

#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/Hub.h"
#include "app/modules/Navigation.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/ui/Messages.h"
#include "base/CallIfSet.h"

#include <fmt/core.h>

#include <algorithm>

namespace quillomo {
namespace {

constexpr int READY_DEPTH = 100;
constexpr int EXTREME_READY_DEPTH = 1000;
constexpr int LAST_LEVEL_BEFORE_EXTREME = 20;

// At least 1, so a save without progress still yields a level to open.
int topLevel(Services& services) {
    return std::max(1, SectionSave(services.dao).getTopLevel());
}

// Opens the task's level, or the top level if that is lower. With a target of 30 and a top level
// of 12 it shows the message and opens 12; with a target of 8 it opens 8. Without a pass-level
// task, the target falls back to the top level and no message appears.
void goToTaskLevel(Services& services) {
    const int top = topLevel(services);
    const MainTaskRow* task = services.tasks.getCutZxTask();
    const int wanted = task != nullptr && task->type == TaskType::PassLevel ? task->target : top;
    if (top < wanted)
        showTxt(services, fmt::format("尚未解锁{}关,挑战{}关吧！", wanted, top));
    services.navigation.showReadyAt(READY_DEPTH, std::min(wanted, top));
}

void goToExtremeMode(Services& services) {
    // A top level of 20 still gets the message; 21 is the first that opens the extreme mode.
    if (topLevel(services) > LAST_LEVEL_BEFORE_EXTREME) {
        services.guide.setCheckPoint(EXTREME_LEVEL);
        services.navigation.showExtremeReadyAt(EXTREME_READY_DEPTH);
        return;
    }
    showTxt(services, "未解锁极限模式，通过第20关可解锁！");
    services.navigation.showReadyAt(READY_DEPTH, topLevel(services));
}

void goToPets(Services& services, const BoardActions& board) {
    // Without a pet the board stays, since the check comes before its removal.
    if (services.pets.getPetCount() == 0) {
        showTxt(services, "尚未获得宠物！");
        return;
    }
    callIfSet(board.remove);
    services.navigation.openPets();
}

void share(Services& services, const BoardActions& board) {
    // The reply comes through a callback, so the board's actions are captured by copy. A failed
    // share ends after its message; a successful one updates the task first, so that the list and
    // the hub's coin are refreshed after the change.
    const auto onFinished = [&services, board](const ShareReply& reply) {
        showTxt(services, reply.isSuccess ? "分享成功！" : "分享失败！");
        if (!reply.isSuccess)
            return;
        services.tasks.upDateTask({.type = TaskType::AskDiamonds});
        callIfSet(board.reloadDailyList);
        services.hub.updateTaskCoin();
    };
    services.sdk.share({.content = "你们城里“鸟”真会玩！", .onFinished = onFinished});
}

} // namespace

void goToWhichPlace(Services& services, TaskType type, const BoardActions& board) {
    switch (type) {
    case TaskType::PassLevel:
        goToTaskLevel(services);
        break;
    case TaskType::UseProps:
    case TaskType::PassNum:
    case TaskType::DesCancelBubble:
    case TaskType::BackNum:
        services.navigation.showReadyAt(READY_DEPTH, topLevel(services));
        break;
    case TaskType::DesPetLevel:
    case TaskType::LevelPet:
    case TaskType::UsePet:
        goToPets(services, board);
        break;
    case TaskType::TopScoreNum:
        goToExtremeMode(services);
        break;
    // Opens no screen; the board is just asked to reload its daily list.
    case TaskType::Raffle:
        callIfSet(board.reloadDailyList);
        break;
    case TaskType::HaveGold:
        callIfSet(board.remove);
        services.navigation.openStore(StoreTab::Coins);
        break;
    case TaskType::AskDiamonds:
        share(services, board);
        break;
    }
}

} // namespace quillomo
