/*
 * Plays a pass's timeline on a repeating timer, one step per tick. Each entry shows its score,
 * burst, blast or debris at once and is hidden by a delayed call of its own, so steps overlap.
 * nEliSpriteAmount_ counts the entries not yet hidden, and the pass runner commits only when it is
 * back at zero, because scores, blasts and flights still read the field.
 */
#include "app/scenes/play/passes/TimelinePlayer.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/elimination/BombChain.h"
#include "app/rules/elimination/MonsterHarms.h"
#include "app/scenes/play/FieldEffects.h"
#include "app/scenes/play/MonsterHarm.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/passes/BlastEffects.h"
#include "app/scenes/play/passes/TargetFlights.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillomo {
namespace {

constexpr double BALL_ELIMI_DELAY = 0.2;
constexpr int BALL_BURST_SOUND = 2034;

} // namespace

TimelinePlayer::TimelinePlayer(PlayContext& play, MonsterHarm& harm, TargetFlights& flights)
    : play_(play), harm_(harm), flights_(flights) {}

void TimelinePlayer::playEliminationAni(const PassMaps& maps, Timeline timeline) {
    maps_ = maps;
    tbTotalEliminationList_ = std::move(timeline);
    // Without steps no timer may start, as playNextStep would ask for a step that does not exist.
    // isOver then holds at once.
    if (!hadSteps())
        return;
    for (const auto& step : tbTotalEliminationList_)
        nEliSpriteAmount_ += step.size();
    stepsPlayed_ = 0;
    nIndexForBall_ = 0;
    tbShotSameColor_.clear();
    lastStepSounded_ = false;
    // Harm from plain matches is dealt at the start, while harm from explosions waits for a
    // monster's entry in the timeline.
    harm_.harmMonsters(normalAffectMonster(play_.field, maps_));
    stepTimer_ = play_.scene.every(ELIMI_INTERVAL, [this] { playNextStep(); });
}

void TimelinePlayer::playNextStep() {
    const std::vector<TimelineEntry>& step = tbTotalEliminationList_.at(stepsPlayed_);
    // Counted before the comparison, so the timer stops within the last step: with three steps,
    // the third call makes the count 3.
    if (++stepsPlayed_ == tbTotalEliminationList_.size())
        stepTimer_.stop();
    // Read once for the whole step, so all its balls get the same answer. Three steps with balls
    // in a row go sound, silence, sound.
    const bool maySound = !lastStepSounded_;
    for (const TimelineEntry& entry : step)
        playEntry(entry, maySound);

    const auto hasBall = [](const TimelineEntry& entry) { return entry.nBallId.has_value(); };
    lastStepSounded_ = maySound && std::ranges::any_of(step, hasBall);
}

void TimelinePlayer::playEntry(const TimelineEntry& entry, bool maySound) {
    if (entry.nMonsterKey)
        harm_.harmMonstersOnce(explosionHarmMonster(play_.field, maps_));
    else if (const auto score = takeScoreOf(entry))
        playElimiScore(play_, entry.cell, *score);
    if (entry.nBallId) {
        playBallBurst(play_, entry.cell, *entry.nBallId);
        // Every ball asks; the sound's own guard lets one of those of a single instant be heard.
        if (maySound)
            play_.services.sound.play(BALL_BURST_SOUND, 0, 0);
    }
    if (const auto bomb = maps_.tbBombElimination.get(entry.cell))
        playBlast(entry.cell, *bomb);
    if (entry.nObsId)
        playObstacleDebris(play_, entry.cell, *entry.nObsId);
    // Four intervals long, so entries of the first step are still in sight while the next ones
    // play.
    play_.scene.after(BALL_ELIMI_DELAY, [this, entry] { hideEntry(entry); });
}

// The first match wins, so a diamond's cell scores as a diamond even if it was also matched, and
// does not advance nIndexForBall_. Only matched and exploded balls get the score factor.
std::optional<int> TimelinePlayer::takeScoreOf(const TimelineEntry& entry) {
    const auto withBonus = [this](int points) {
        // Rounded up: 15 points at a factor of 1.1 are 16.5 and give 17.
        return static_cast<int>(std::ceil(points * play_.params.scoreFactor()));
    };
    if (play_.field.tbDiamond.has(entry.cell))
        return getScoreForFormula(ScoreKind::Diamond);
    if (maps_.tbNormalEliBall.has(entry.cell))
        return withBonus(getScoreForFormula(ScoreKind::General, ++nIndexForBall_));
    if (maps_.tbExplosionSite.has(entry.cell))
        return withBonus(getScoreForFormula(ScoreKind::Special));
    if (entry.nObsId)
        return getScoreForFormula(ScoreKind::Obstacle);
    return std::nullopt;
}

void TimelinePlayer::playBlast(Cell cell, BombType bomb) {
    if (bomb != BombType::SameColor) {
        runBombExplosionAni(play_, bomb, cell);
        return;
    }
    // Lightning has its own bolts, so a bomb it takes shoots no beams.
    if (maps_.tbLightningElim.has(cell))
        return;
    // The pet's targets go to the first same-colour bomb that gets here. Later ones find the set
    // empty and use the colour of their own ball.
    CellSet targets = std::exchange(maps_.petSameColor, {});
    if (const auto color = maps_.tbBallElimination.get(cell); color && targets.empty())
        targets = getSameColorExplosionRange(play_.field, *color);
    // Each ball is aimed at once per pass: if one bomb shot at A and B, a second with targets A, B
    // and C shoots only at C.
    targets -= tbShotSameColor_;
    tbShotSameColor_ |= targets;
    shootBeams(play_, cell, targets);
}

void TimelinePlayer::hideEntry(const TimelineEntry& entry) {
    --nEliSpriteAmount_;
    if (entry.nBallId) {
        // Reads the ball from the field, so it has to run before the commit; hiding the picture
        // does not remove the ball.
        flights_.flyBall(entry.cell);
        play_.view.hide(FieldLayer::Ball, entry.cell);
        play_.view.hide(FieldLayer::Bomb, entry.cell);
    }
    // A bird stays in sight until the commit frees it.
    if (entry.nObsId && entry.nObsId != ElementId::Bird) {
        flights_.flyObject(entry.cell, *entry.nObsId);
        play_.view.hide(FieldLayer::Obstacle, entry.cell);
    }
    if (entry.nMacId)
        play_.view.hide(FieldLayer::Machine, entry.cell);
}

} // namespace quillomo
