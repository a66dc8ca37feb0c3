#pragma once

#include "platform/animation/AnimationLibrary.h"
#include "platform/scene/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillomo {

class DAO;
class Dice;
class Director;

/// The screen that comes next: the map, a level or the opening comic.
enum class EffectTarget { StartScene, MainScene, AiScene };

/// What decides the extra effects of the level about to be entered.
struct ComingLevel {
    /// A pet is owned, and one is chosen to fight.
    bool hasFightPet = false;
    bool isExtreme = false;
    /// The `new_Element` ids of the level's row.
    std::vector<int> newElements;
};

/// Loads the effects' data in groups, chosen by the screen that comes next. Names are those of folders under
/// "res/effect/".
class EffectLoader {
public:
    using Receiver = std::function<void(int percent, const std::string& name)>;

    EffectLoader(Director& director, DAO& dao, Dice& dice);
    ~EffectLoader();

    /// Loads the start-up group at once.
    void loadAllEffect();
    /// Starts a run, in place of any other. The receiver hears of each name when its picture has arrived or
    /// has failed to; the last name, and no other, comes with 100.
    void loadAllEffectAsync(Receiver receiver, EffectTarget target);
    void load(const std::string& name);

    /// Chooses the extra effects and draws the background of a level; call it just before the way in.
    void extraEffJudge(const ComingLevel& level);
    void addExtraEff(std::string name);
    void removeAllEffList() { extraNames_.clear(); }
    /// The season last drawn, from 1 to 4.
    [[nodiscard]] int getGameSceneBgNum() const { return backgroundNumber_; }

    /// `path` under "res/effect/" if that file exists, else `defaultPath` there.
    [[nodiscard]] std::string getFilePath(const std::string& path, const std::string& defaultPath) const;
    /// The atlas picture of a folder, which may lie in another folder.
    [[nodiscard]] std::string getFilePathAt(const std::string& name);

    /// An animation by its full name, loaded now if no group has brought it; null when there is none.
    [[nodiscard]] std::shared_ptr<const AnimationData> animation(const std::string& name);
    [[nodiscard]] AnimationLibrary& library() { return library_; }

private:
    struct Run;

    [[nodiscard]] AnimationFiles filesOf(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> namesFor(EffectTarget target) const;
    void registerArmatures(EffectTarget target);
    void addNewElement(int element);
    void nextLoadAsync();
    void pictureArrived(const std::shared_ptr<Run>& run);
    void restartIfStuck();

    Director& director_;
    DAO& dao_;
    Dice& dice_;
    AnimationLibrary library_;
    std::vector<std::string> extraNames_;
    int backgroundNumber_ = 1;
    std::shared_ptr<Run> run_;
    TaskHandle guard_;
};

} // namespace quillomo
