/*
 * Keeps the best score under one save key, and a score that the leaderboard has still to accept
 * under another. The object holds no score itself, which is why its methods are const and its
 * copies are interchangeable.
 */
#include "app/modules/BestScore.h"

#include "app/data/DAO.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManage.h"
#include "base/CallIfSet.h"

#include <utility>

namespace quillomo {
namespace {

constexpr const char* BEST_KEY = "highestScore";
constexpr const char* PENDING_KEY = "subimtScore";

} // namespace

int BestScore::value() const {
    return services_.dao.RGET(BEST_KEY, 0);
}

void BestScore::record(int score) const {
    if (score > value())
        services_.dao.save(BEST_KEY, score);
    // The value is read again after the save: with 500 stored, a score of 300 still reports 500.
    services_.achievements.updateData({.score = value()});
}

void BestScore::submit(std::function<void(bool)> receiver) const {
    // The callback holds a copy of this object, so the reply may come after the original is gone;
    // only the services must still exist.
    services_.sdk.submitScore(value(), [best = *this, receiver = std::move(receiver)](bool stored) {
        if (!stored)
            best.leavePending();
        callIfSet(receiver, stored);
    });
}

void BestScore::leavePending() const {
    services_.dao.save(PENDING_KEY, value());
}

bool BestScore::isPending() const {
    return services_.dao.load<int>(PENDING_KEY).has_value();
}

void BestScore::submitPending(std::function<void(bool)> receiver) const {
    DAO& dao = services_.dao;
    services_.sdk.submitScore(dao.RGET(PENDING_KEY, 0), [&dao, receiver = std::move(receiver)](bool stored) {
        if (stored)
            dao.remove(PENDING_KEY);
        receiver(stored);
    });
}

void BestScore::rankUpData(int boardScore) const {
    // A tie goes to `record`, which then saves nothing but still informs the achievements.
    if (value() > boardScore)
        submit();
    else
        record(boardScore);
}

} // namespace quillomo
