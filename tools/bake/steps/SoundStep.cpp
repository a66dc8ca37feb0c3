/*
 * Gathers all tunes and patches under the list's folder by name, then reads the list line by line.
 * Each line gives an id, a source's name and options, and becomes one row of the table. The first
 * line to use a source also adds the job that renders, levels and encodes it. Lines can thus share
 * one sound file and differ in volume and delay.
 */
#include "bake/steps/SoundStep.h"

#include "bake/Files.h"
#include "bake/Plan.h"
#include "bake/sound/Synthesiser.h"
#include "bake/sound/Tune.h"

#include <fmt/format.h>

#include <set>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

/// In decibels below full scale. The music stays behind the effects.
constexpr double MUSIC_LOUDNESS = -22;
constexpr double EFFECT_LOUDNESS = -16;

/// What a line of the list can name.
struct Source {
    // Goes into the job's recipe together with the loudness.
    std::string recipe;
    std::function<Clip()> render;
    bool isMusic = false;
    Origin origin;
};

class Sources {
public:
    explicit Sources(const fs::path& folder) {
        for (const fs::path& file : filesUnder(folder, ".abc")) {
            // The tune is read now, so a faulty one fails even if no line uses it, but it is
            // played only when its job runs. The job keeps its own copy, as this one ends with the
            // loop's turn.
            const Tune tune(file);
            add(file.stem(), {tune.text(), [tune] { return tune.render(); }, tune.loops(), {file}});
        }
        for (const fs::path& file : filesUnder(folder, ".synth")) {
            for (const Patch& patch : readPatches(file))
                add(patch.name, {patch.text, [patch] { return synthesise(patch); }, false, patch.origin});
        }
    }

    // The result points into the map, so it is valid only as long as this object.
    [[nodiscard]] const Source& named(const std::string& name) const {
        const auto found = sources_.find(name);
        if (found == sources_.end())
            throw std::runtime_error("there is no tune or patch '" + name + "'");
        return found->second;
    }

private:
    void add(const std::string& name, const Source& source) {
        // Tunes and patches share one set of names. `emplace` leaves the earlier source in place,
        // so `other` is the one that the message has to name.
        if (const auto [other, added] = sources_.emplace(name, source); !added)
            throw SourceError(source.origin, name + " is already made by " + other->second.origin.text());
    }

    std::map<std::string, Source> sources_;
};

void addSound(Plan& plan, const std::string& file, const Source& source) {
    const double loudness = source.isMusic ? MUSIC_LOUDNESS : EFFECT_LOUDNESS;
    // The source is copied, because the collection it comes from lives only until `addTo` returns.
    const auto make = [source, loudness] {
        Clip clip = source.render();
        clip.level(loudness);
        return clip.toOgg();
    };
    plan.addJob("sound/" + file, fmt::format("sound {} {}", loudness, source.recipe), make, source.origin);
}

std::string rowText(const std::string& file, bool isMusic, Parameters options) {
    // The known options are taken out first, so that whatever is left must be a mistake. `options`
    // is a copy, and the caller's stay whole.
    const double volume = takeNumber(options, "volume", 1);
    const double delay = takeNumber(options, "delay", 0);
    requireAllTaken(options);
    // Doubled braces print as single ones. Music gets an isLoop of -1 and an isbg of 1, an effect
    // 0 for both.
    return fmt::format(R"({{"music":"{}","isLoop":{},"isbg":{},"delay":{},"volume":{}}})", file,
                       isMusic ? -1 : 0, isMusic ? 1 : 0, delay, volume);
}

} // namespace

void SoundStep::addTo(Plan& plan) const {
    const fs::path list = plan.assets() / "sound/sounds.txt";
    if (!fs::exists(list))
        return;

    const Sources sources(list.parent_path());
    std::set<std::string> files;
    std::set<double> ids;
    std::vector<std::string> rows;
    for (const SourceLine& line : readLines(list)) {
        // Whatever fails inside is reported against this line of the list.
        blaming(line.origin, [&] {
            std::string_view text = line.text;
            const double id = requireNumber(takeWord(text));
            // Ids are compared as numbers, so two spellings of the same number clash.
            if (!ids.insert(id).second)
                throw std::runtime_error("the id is taken");
            const Call call = parseCall(text);
            const Source& source = sources.named(call.drawing);
            const std::string file = call.drawing + ".ogg";
            // A source named on several lines is baked once, though each line still gets its row.
            if (files.insert(file).second)
                addSound(plan, file, source);
            rows.push_back(fmt::format("\"{}\":{}", id, rowText(file, source.isMusic, call.parameters)));
        });
    }
    plan.addTable("sound", fmt::format("{{{}}}", fmt::join(rows, ",")), {list});
}

} // namespace quillomo
