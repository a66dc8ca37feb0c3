#pragma once

#include "platform/scene/Task.h"

#include <optional>
#include <string>

namespace quillomo {

class AppHarness;
class GameScene;
class Node;

/// The frontmost dialog over the scene; null if there is none.
[[nodiscard]] const Node* frontWindow(const Node& scene);

/// Checks after every step what must hold however a level is played, and keeps the first thing that does not.
class PlayWatch {
public:
    PlayWatch(AppHarness& app, GameScene& scene);
    ~PlayWatch() { timer_.stop(); }
    PlayWatch(const PlayWatch&) = delete;
    PlayWatch& operator=(const PlayWatch&) = delete;

    /// Empty while all is well.
    [[nodiscard]] const std::string& fault() const { return fault_; }

    [[nodiscard]] bool isWon() const;
    [[nodiscard]] bool isLost() const;

private:
    [[nodiscard]] std::string look();
    [[nodiscard]] std::string newRoundFault() const;
    [[nodiscard]] std::string groupFault() const;
    [[nodiscard]] std::string fallFault() const;
    [[nodiscard]] std::string targetFault() const;
    [[nodiscard]] std::string resultFault() const;

    AppHarness& app_;
    GameScene& scene_;
    TaskHandle timer_;
    std::string fault_;
    int rounds_ = 0;
    int stepsInRound_ = 0;
    /// How far the group had come at the last look, if it was free to fall.
    std::optional<double> descent_;
    bool wasCovered_ = false;
};

} // namespace quillomo
