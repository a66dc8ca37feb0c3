/*
 * Loads effect data into one animation library, either at once by name or in a run that fetches
 * pictures one after another and reports progress. extraEffJudge has to come before
 * loadAllEffectAsync, which copies the extra names into the run as it starts. nextLoadAsync and
 * pictureArrived then take turns until the names are used up, and only after that is the effects'
 * full data loaded. A timer starts the run afresh if no picture has arrived when it fires.
 */
#include "app/ui/effects/EffectLoader.h"

#include "app/data/DAO.h"
#include "app/rules/Dice.h"
#include "base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"

#include <array>
#include <utility>

namespace quillomo {
namespace {

constexpr std::string_view EFFECT_FOLDER = "res/effect/";
constexpr const char* ARMATURE_FOLDER = "res/test/";
constexpr const char* PET_FOLDER = "res/petSkeleton";
/// The save key that is set once the opening comic has been shown.
constexpr std::string_view COMIC_SHOWN = "starScene";
constexpr double FIRST_PICTURE_TIMEOUT = 1;

constexpr std::array START_UP_NAMES{"loading", "homePageButton", "startScene"};
constexpr std::array COMIC_NAMES{"start_1", "start_2", "start_3"};
constexpr std::array MAP_NAMES{"paopaoboom", "bitButton", "shouzhi2", "guangbo", "star", "level", "heart"};
constexpr std::array FIRST_LEVEL_NAMES{
    "convert",   "line", "feng",       "paopao",      "jiangli", "stage",    "shu",  "boom4", "suipian",
    "maomaoqiu", "bird", "lihePaoPao", "maomaochong", "shouzhi", "shouzhi2", "four", "cuizi"};
constexpr std::array LAST_LEVEL_NAMES{"boom2", "stargood"};
constexpr std::array EXTREME_NAMES{"DyeingBubble",    "LightningBubble", "BoneBubble", "SpecialTransverse",
                                   "SpecialVertical", "jixian",          "rewardBox",  "chaojiBall"};
constexpr std::array SEASON_NAMES{"dong", "xia", "chun", "qiu"};
constexpr const char* PET_SKILL_NAME = "petSkill2";

constexpr const char* MAP_ARMATURE = "xiaoyihangguangxiao";
constexpr std::array LEVEL_ARMATURES{"0808_bz_6color_cg", "lvse",    "fense",        "zise",    "lanse",
                                     "huangse",           "chengse", "bomb_xiao_bz", "zhuanshi"};

constexpr auto NAMES_BY_ELEMENT = std::to_array<std::pair<int, const char*>>({
    {10001, "DyeingBubble"},
    {10002, "LightningBubble"},
    {10003, "BoneBubble"},
    {10004, "SpecialTransverse"},
    {10005, "SpecialVertical"},
    {7001, "ShilaimuBoss"},
    {7002, "DumoguBoss"},
    {7003, "XiaocaoBoss"},
    {7004, "WoniuBoss"},
    {7004, "WoniuAttack"},
});

void append(std::vector<std::string>& names, const auto& more) {
    names.insert(names.end(), more.begin(), more.end());
}

} // namespace

// One asynchronous pass. `arrived` is both the count of pictures answered for and the index of the
// name being waited for.
struct EffectLoader::Run {
    Receiver receiver;
    EffectTarget target;
    std::vector<std::string> names;
    std::size_t arrived = 0;
};

EffectLoader::EffectLoader(Director& director, DAO& dao, Dice& dice)
    : director_(director), dao_(dao), dice_(dice), library_(director.resources()) {}

EffectLoader::~EffectLoader() {
    // The timer's callback holds `this`, so it must not fire once the loader is gone.
    guard_.stop();
}

void EffectLoader::loadAllEffect() {
    removeAllEffList();
    for (const char* name : START_UP_NAMES)
        load(name);
    library_.load(AnimationFiles::in(PET_FOLDER));
}

void EffectLoader::load(const std::string& name) {
    library_.load(filesOf(name));
}

AnimationFiles EffectLoader::filesOf(const std::string& name) const {
    // Each of the three files falls back on its own: a folder whose only boss file is
    // texture_boss.png pairs that picture with the plain skeleton and atlas.
    return {.skeleton = getFilePath(name + "/skeleton_boss.xml", name + "/skeleton.xml"),
            .atlas = getFilePath(name + "/texture_boss.xml", name + "/texture.xml"),
            .picture = getFilePath(name + "/texture_boss.png", name + "/texture.png")};
}

std::string EffectLoader::getFilePath(const std::string& path, const std::string& defaultPath) const {
    const std::string folder(EFFECT_FOLDER);
    return folder + (director_.resources().find(folder + path) ? path : defaultPath);
}

std::string EffectLoader::getFilePathAt(const std::string& name) {
    return library_.pictureOf(filesOf(name));
}

std::shared_ptr<const AnimationData> EffectLoader::animation(const std::string& name) {
    if (auto data = library_.find(name))
        return data;
    const auto found = library_.folders().find(name);
    if (found == library_.folders().end())
        return nullptr;
    const std::string& folder = found->second;
    // Effect folders go through load() to get the boss variants. "res/effect/star" is cut to
    // "star", because filesOf puts the prefix back.
    if (folder.starts_with(EFFECT_FOLDER))
        load(folder.substr(EFFECT_FOLDER.size()));
    else
        library_.load(AnimationFiles::in(folder));
    return library_.find(name);
}

void EffectLoader::addExtraEff(std::string name) {
    extraNames_.push_back(std::move(name));
}

void EffectLoader::addNewElement(int element) {
    // The loop goes on after a match, since 7004 stands in two rows and adds both names. An id
    // without a row adds nothing.
    for (const auto& [id, name] : NAMES_BY_ELEMENT) {
        if (id == element)
            addExtraEff(name);
    }
}

void EffectLoader::extraEffJudge(const ComingLevel& level) {
    removeAllEffList();
    // The draw counts from 1 and the array from 0, so 3 picks index 2, "chun". The stored number
    // and the queued name come from the same draw and so agree.
    backgroundNumber_ = dice_.myRandomRange(1, static_cast<int>(SEASON_NAMES.size()));
    if (level.hasFightPet)
        addExtraEff(PET_SKILL_NAME);
    addExtraEff(SEASON_NAMES.at(static_cast<std::size_t>(backgroundNumber_ - 1)));
    if (level.isExtreme) {
        append(extraNames_, EXTREME_NAMES);
        return;
    }
    for (const int element : level.newElements)
        addNewElement(element);
}

std::vector<std::string> EffectLoader::namesFor(EffectTarget target) const {
    std::vector<std::string> names;
    // Until the save key is set, the comic's names lead for each target: a StartScene run then has
    // 3 + 7 names. No target gives an empty list, which nextLoadAsync relies on.
    if (target == EffectTarget::AiScene || !dao_.has(COMIC_SHOWN))
        append(names, COMIC_NAMES);
    if (target == EffectTarget::StartScene)
        append(names, MAP_NAMES);
    if (target == EffectTarget::MainScene) {
        append(names, FIRST_LEVEL_NAMES);
        // A copy, so later changes to the list do not reach a run under way. The fixed names that
        // follow make "stargood" the one reported with 100.
        append(names, extraNames_);
        append(names, LAST_LEVEL_NAMES);
    }
    return names;
}

void EffectLoader::registerArmatures(EffectTarget target) {
    const std::string folder = ARMATURE_FOLDER;
    if (target == EffectTarget::StartScene)
        library_.load(AnimationFiles::in(folder + MAP_ARMATURE));
    if (target == EffectTarget::MainScene) {
        for (const char* name : LEVEL_ARMATURES)
            library_.load(AnimationFiles::in(folder + name));
    }
}

void EffectLoader::loadAllEffectAsync(Receiver receiver, EffectTarget target) {
    run_ = std::make_shared<Run>(Run{std::move(receiver), target, namesFor(target)});
    registerArmatures(target);
    guard_.stop();
    guard_ = director_.after(FIRST_PICTURE_TIMEOUT, [this] { restartIfStuck(); });
    nextLoadAsync();
}

void EffectLoader::restartIfStuck() {
    if (!run_ || run_->arrived > 0)
        return;
    logWarning("资源请求超时，重新加载");
    // The arguments are passed by value, so they are copied out of the old run before it is
    // replaced. The call also sets the timer again, so restarts repeat until a first picture
    // arrives.
    loadAllEffectAsync(run_->receiver, run_->target);
}

// Asks for a single picture; its answer triggers the next request. The loader holds the run, so
// after the loader is gone the weak pointer is empty and a late answer does not touch `this`.
void EffectLoader::nextLoadAsync() {
    // A run that was replaced is gone by the time its picture arrives.
    director_.resources().loadAsync(getFilePathAt(run_->names[run_->arrived]),
                                    [this, asker = std::weak_ptr(run_)] {
                                        if (const auto run = asker.lock())
                                            pictureArrived(run);
                                    });
}

void EffectLoader::pictureArrived(const std::shared_ptr<Run>& run) {
    // The reference outlives a restart made by the receiver, because the caller holds its own
    // shared pointer to this run.
    const std::string& name = run->names[run->arrived++];
    // Whole-number division after the count is raised: three names give 33, 66 and 100.
    run->receiver(static_cast<int>(run->arrived * 100 / run->names.size()), name);
    // The receiver may have started another run. Going on would ask for a picture that the new run
    // has already requested.
    if (run != run_)
        return;
    if (run->arrived < run->names.size()) {
        nextLoadAsync();
        return;
    }
    run_.reset();
    for (const std::string& loaded : run->names)
        load(loaded);
}

} // namespace quillomo
