#pragma once

#include <cstdint>
#include <utility>

namespace quillomo {

/// Where a round stands. Exactly one holds at a time; `RoundPhases` is the only place that changes it.
enum class RoundPhase : std::uint8_t {
    /// The field is shown and the goal explained; no group has come yet.
    Preview,
    /// A group is in the air.
    Falling,
    /// A landing, an item or a pet skill has set the field going: passes, flights and the rising floor.
    Passes,
    /// A monster acts; the clock stands.
    Monsters,
    /// The pet's skill winds up and flies; the clock stands.
    PetSkill,
    /// The round has been judged, and no new group has come.
    Verdict,
    Won,
    Lost,
};

/// Where an item stands between the tap on its button and its end.
enum class ItemStage : std::uint8_t {
    None,
    /// Chosen, but not yet aimed or used: the clock stands.
    Chosen,
    /// The next touch on the field is its target: the clock stands.
    Aiming,
    /// Used, and acting on the field.
    Acting,
};

/// The round's phase and what lies over it. Whether the player may touch and whether the clock runs are
/// computed here, and only here, from these; a timer that once set them asks for a change, which is refused
/// when it no longer applies.
class RoundPhases {
public:
    [[nodiscard]] RoundPhase phase() const { return phase_; }
    [[nodiscard]] ItemStage item() const { return item_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isDialogOpen() const { return dialog_; }
    /// An item has the group waiting: it is being aimed or is acting.
    [[nodiscard]] bool isItemMode() const { return item_ == ItemStage::Aiming || item_ == ItemStage::Acting; }
    /// From the moment a landing or an item sets the field going until that round is judged.
    [[nodiscard]] bool isTailRunning() const {
        return phase_ == RoundPhase::Passes || phase_ == RoundPhase::Monsters ||
               phase_ == RoundPhase::PetSkill;
    }
    [[nodiscard]] bool isOver() const { return phase_ == RoundPhase::Won || phase_ == RoundPhase::Lost; }
    /// The group is in the air: it has come and not landed, and no item holds it at the top. An item that is
    /// only chosen leaves it there.
    [[nodiscard]] bool isGroupFalling() const {
        return phase_ == RoundPhase::Falling && (item_ == ItemStage::None || item_ == ItemStage::Chosen);
    }

    /// The group can be steered, or an item chosen or aimed.
    [[nodiscard]] bool touchEnabled() const {
        if (paused_ || dialog_ || isOver())
            return false;
        if (item_ == ItemStage::Aiming)
            return true;
        return phase_ == RoundPhase::Falling && item_ == ItemStage::None && groupTouchable_;
    }

    /// The limit's clock runs. A decided level's clock is the rules' own, and is not asked here.
    [[nodiscard]] bool clockRuns() const {
        if (paused_ || dialog_ || guideHoldsClock_ || isOver() || item_ == ItemStage::Chosen ||
            item_ == ItemStage::Aiming)
            return false;
        return phase_ != RoundPhase::Monsters && phase_ != RoundPhase::PetSkill;
    }

    // The round.

    /// A new group comes; it takes touches only once `grantTouch` is asked for in the same fall. A won or
    /// lost level keeps its phase.
    void startFall(int fallCycle) {
        if (isOver())
            return;
        phase_ = RoundPhase::Falling;
        fall_ = fallCycle;
        groupTouchable_ = false;
    }
    /// The new group's touch delay is over. Refused once that group has landed or been set aside.
    bool grantTouch(int fallCycle) {
        if (phase_ != RoundPhase::Falling || fall_ != fallCycle)
            return false;
        groupTouchable_ = true;
        return true;
    }
    /// The group drops fast, or is gone: it takes no more touches.
    void withdrawTouch() { groupTouchable_ = false; }
    /// A landing, an item or a revive's hummingbird sets the field going; refused once the level is over.
    void startPasses() {
        if (isOver())
            return;
        phase_ = RoundPhase::Passes;
        groupTouchable_ = false;
    }
    /// The pet phase spans the end of a round from the rising floor's end, when the pet's skills take their
    /// turn, to the round's verdict, or to the banner of a win: the passes that run in it were started by the
    /// pet. Only a skill's own flight is `PetSkill`; its passes and the rising floor after them are `Passes`.
    [[nodiscard]] bool isPetPhase() const { return petPhase_; }
    void beginPetPhase() { petPhase_ = true; }
    void endPetPhase() { petPhase_ = false; }
    /// A monster or the pet's skill begins; refused once the level is over.
    bool startTurn(RoundPhase turn) {
        if (isOver() || phase_ == RoundPhase::Monsters || phase_ == RoundPhase::PetSkill)
            return false;
        beforeTurn_ = phase_;
        phase_ = turn;
        return true;
    }
    /// The monster or the skill is done, and the phase it came in returns; refused when that turn is no
    /// longer the phase.
    bool endTurn(RoundPhase turn) {
        if (phase_ != turn)
            return false;
        phase_ = beforeTurn_;
        return true;
    }
    /// The round's end; a won or lost level keeps its phase.
    void judge() {
        if (!isOver())
            phase_ = RoundPhase::Verdict;
    }
    void win() { phase_ = RoundPhase::Won; }
    /// A lost level stays lost; a revive is only ever offered before.
    void lose() {
        lost_ = true;
        if (phase_ != RoundPhase::Won)
            phase_ = RoundPhase::Lost;
    }
    /// The level is lost for good, whatever the phase has come to since.
    [[nodiscard]] bool isLost() const { return lost_; }

    // What the end of a round leaves waiting.

    /// The round has been judged and play goes on. A win noticed before the next round begins takes the
    /// round's tail again; `takeAwaitedRound` tells whether that is so, once.
    void awaitNextRound() { roundAwaited_ = true; }
    bool takeAwaitedRound() { return std::exchange(roundAwaited_, false); }
    /// The next round comes due. Behind the pause panel it is held until the panel's close; returns whether
    /// it may begin now.
    bool beginNextRound() {
        roundAwaited_ = false;
        roundHeld_ = paused_;
        return !roundHeld_;
    }
    /// A round came due behind the pause panel.
    [[nodiscard]] bool isRoundHeld() const { return roundHeld_; }
    /// The offer of a revive came due behind the pause panel, and is made at its close.
    void holdOffer() { offerHeld_ = true; }
    bool takeHeldOffer() { return std::exchange(offerHeld_, false); }

    /// The player has taken a revive; it takes effect once the field is at rest and the pause panel is
    /// closed.
    void grantRevive() { reviveDue_ = true; }
    [[nodiscard]] bool isReviveDue() const { return reviveDue_; }
    /// The revive that is due takes effect: play has not ended any more, and the offer's dialog is closed.
    /// Refused behind the pause panel and while the field moves, when it is kept for later, and once the
    /// level is lost, when it is dropped.
    bool takeRevive() {
        if (paused_ || isTailRunning() || !std::exchange(reviveDue_, false) || lost_)
            return false;
        playEnded_ = false;
        dialog_ = false;
        return true;
    }

    // The overlays.

    void setPaused(bool paused) { paused_ = paused; }
    void setDialogOpen(bool open) { dialog_ = open; }
    void setItem(ItemStage stage) { item_ = stage; }
    /// A guide explains something on the field, and the clock stands until it lets the clock go.
    [[nodiscard]] bool guideHoldsClock() const { return guideHoldsClock_; }
    void setGuideHoldsClock(bool held) { guideHoldsClock_ = held; }

    /// Play has ended: the level is won or lost, or an extreme game has gone over the line. Only a revive
    /// (`takeRevive`) takes that back.
    [[nodiscard]] bool isPlayEnded() const { return playEnded_; }
    void endPlay() { playEnded_ = true; }

    // The win's "flights settled" gate.

    /// No copy of a removed target is still on its way to its counter. A win is shown only then.
    [[nodiscard]] bool flightsSettled() const { return flightsSettled_; }
    /// Set from the rules' count of the copies due, at the start and at each arrival.
    void settleFlights(bool settled) { flightsSettled_ = settled; }

private:
    RoundPhase phase_ = RoundPhase::Preview;
    RoundPhase beforeTurn_ = RoundPhase::Passes;
    ItemStage item_ = ItemStage::None;
    int fall_ = 0;
    bool groupTouchable_ = false;
    bool petPhase_ = false;
    // The overlays.
    bool paused_ = false;
    bool dialog_ = false;
    bool guideHoldsClock_ = false;
    // The end of play, and the win's gate.
    bool playEnded_ = false;
    bool lost_ = false;
    bool flightsSettled_ = true;
    // What the end of a round leaves waiting.
    bool roundAwaited_ = false;
    bool roundHeld_ = false;
    bool offerHeld_ = false;
    bool reviveDue_ = false;
};

} // namespace quillomo
