/*
 * Bakes each motion script into animations and lists them all in one index, which is added once
 * every script has been read. The particle scripts follow and have no part in the index. An
 * output's folder mirrors the place of its script.
 */
#include "bake/steps/MotionStep.h"

#include "bake/Files.h"
#include "bake/Plan.h"
#include "bake/drawing/SvgFile.h"
#include "bake/motion/Animations.h"
#include "bake/motion/Particles.h"

namespace quillomo {

void MotionStep::addTo(Plan& plan) const {
    namespace fs = std::filesystem;
    const fs::path sources = plan.assets() / "motion";
    // `motion/effect/spark.motion` gives `effect/spark`.
    const auto stemOf = [&](const fs::path& script) {
        return script.lexically_relative(sources).replace_extension();
    };

    pugi::xml_document document;
    pugi::xml_node index = document.append_child("animations");
    for (const fs::path& script : filesUnder(sources, ".motion")) {
        const fs::path folder = stemOf(script);
        // Only scripts that lie directly in `effect` get the prefix; those in deeper folders do
        // not.
        const std::string prefix = folder.parent_path() == "effect" ? "effect/" : "";
        for (const std::string& name : addAnimations(plan, script, folder, prefix)) {
            // The index is shared by all scripts, so a name must be unique across them and not
            // just within its own.
            if (index.find_child_by_attribute("name", name.c_str()))
                throw SourceError({script}, "there is already an animation " + name);
            pugi::xml_node entry = index.append_child("animation");
            entry.append_attribute("name") = name.c_str();
            entry.append_attribute("folder") = ("res" / folder).c_str();
        }
    }
    plan.addFile("animations.xml", markupOf(index), {sources});

    for (const fs::path& script : filesUnder(sources, ".particles"))
        addParticles(plan, script, stemOf(script));
}

} // namespace quillomo
