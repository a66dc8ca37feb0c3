/*
 * Plays the games in forked processes that share one list of slots. The memory is mapped before
 * the first fork, so what a child writes there reaches the parent. Each worker walks through the
 * games and plays those that it is first to claim. The parent waits for its children, replaces
 * those that failed while games remain, and then copies the outcomes.
 */
#include "playtest/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <system_error>

namespace quillomo {
namespace {

/// A process that spends this long on one game hangs, and is ended.
constexpr unsigned GAME_LIMIT_SECONDS = 300;

// The outcome stays at its default, a stall, until `play` has returned, so a game that ends its
// process counts as one. Only plain values belong here, as a pointer into one process's heap means
// nothing in another.
struct Slot {
    std::atomic<bool> isTaken = false;
    GameOutcome outcome;
};

/// A slot for each game, in memory that the workers share with their parent.
class SharedSlots {
public:
    explicit SharedSlots(std::size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(Slot), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "cannot share memory");
        slots = {static_cast<Slot*>(memory), count};
        std::uninitialized_default_construct(slots.begin(), slots.end());
    }
    ~SharedSlots() { munmap(slots.data(), slots.size_bytes()); }
    SharedSlots(const SharedSlots&) = delete;
    SharedSlots& operator=(const SharedSlots&) = delete;

    std::span<Slot> slots;
};

void startWorker(const std::function<void()>& work) {
    // The child gets a copy of whatever is still buffered, which could then be printed twice.
    std::fflush(nullptr);
    const pid_t worker = fork();
    if (worker < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    if (worker == 0) {
        work();
        // Skips the exit handlers and the buffers that the child has inherited.
        _exit(0);
    }
}

} // namespace

std::vector<GameOutcome> playInWorkers(const std::vector<GameSetup>& games, int workers,
                                       const std::function<GameOutcome(const GameSetup&)>& play) {
    const SharedSlots shared(games.size());
    const auto work = [&] {
        for (std::size_t index = 0; index < games.size(); ++index) {
            // `exchange` answers the old value, so just one process sees false and plays the game.
            if (shared.slots[index].isTaken.exchange(true))
                continue;
            // Each call replaces the alarm before it, so the time counts anew for every game.
            alarm(GAME_LIMIT_SECONDS);
            shared.slots[index].outcome = play(games[index]);
        }
    };
    for (int started = 0; started < workers; ++started)
        startWorker(work);
    for (int status = 0; wait(&status) > 0;) {
        // Slots are claimed from first to last, so while the last is free there are games left.
        // The new worker passes over the game that ended the old one, as that is still marked as
        // taken.
        if (status != 0 && !shared.slots.back().isTaken)
            startWorker(work);
    }

    std::vector<GameOutcome> outcomes;
    for (const Slot& slot : shared.slots)
        outcomes.push_back(slot.outcome);
    return outcomes;
}

} // namespace quillomo
