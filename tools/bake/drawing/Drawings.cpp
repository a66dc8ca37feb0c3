/*
 * Indexes the kit and the shared definitions once, then serves calls from them. Each load gets an
 * Expansion of its own, which comes back here to find files and definitions, so what changes
 * during a call is not shared between calls.
 */
#include "bake/drawing/Drawings.h"

#include "bake/Files.h"
#include "bake/drawing/Expansion.h"
#include "bake/drawing/SvgFile.h"

namespace quillomo {

namespace fs = std::filesystem;

Drawings::Drawings(const fs::path& assets) : assets_(assets), palette_(assets / "kit/palette.txt") {
    for (const fs::path& file : filesUnder(assets / "kit", ".svg")) {
        // The key is the bare stem, so kit/a/box.svg and kit/b/box.svg clash.
        if (const auto [other, added] = kit_.emplace(file.stem(), file); !added)
            throw SourceError({file}, "has the same name as " + other->second.string());
    }

    const SvgFile shared(assets / "kit/definitions.svg");
    pugi::xml_document gradients;
    gradients.load_string(palette_.gradients().c_str());
    // The gradients come second, so one of them replaces a shared definition of the same id.
    // Markup is kept as text because both documents end with the constructor.
    for (const pugi::xml_node parent : {shared.root().child("defs"), gradients.root()}) {
        for (const pugi::xml_node definition : parent.children())
            definitions_[definition.attribute("id").value()] = markupOf(definition);
    }
}

Drawing Drawings::load(const Call& call, const Origin& origin) const {
    return blaming(origin, [&] { return Expansion(*this).run(call, origin); });
}

fs::path Drawings::find(const std::string& name, const std::vector<fs::path>& folders) const {
    if (const auto word = kit_.find(name); word != kit_.end())
        return word->second;
    // Backwards, as the innermost folder is the last.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if (fs::is_regular_file(*folder / name))
            return (*folder / name).lexically_normal();
    }
    if (!fs::is_regular_file(assets_ / name))
        throw std::runtime_error("there is no drawing '" + name + "'");
    return (assets_ / name).lexically_normal();
}

} // namespace quillomo
