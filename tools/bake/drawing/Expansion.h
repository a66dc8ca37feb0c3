#pragma once

#include "bake/drawing/Call.h"
#include "bake/drawing/Drawing.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quillomo {

class Drawings;
class SvgFile;
struct Scope;

/// Turns one call, with its parts, imports, repeats and lettering, into one plain SVG document.
class Expansion {
public:
    explicit Expansion(const Drawings& drawings) : drawings_(drawings) {}

    [[nodiscard]] Drawing run(const Call& call, const Origin& origin);

private:
    struct Reference {
        pugi::xml_attribute attribute;
        const SvgFile* file;
        pugi::xml_node source;
    };

    /// One drawing with its imports. Its ids get a prefix, so that those of two drawings never meet.
    struct Instance {
        std::string prefix;
        std::set<std::string> ids;
        std::set<std::filesystem::path> imports;
        std::vector<Reference> references;
    };

    /// Where the elements that are being copied come from.
    struct Context {
        const SvgFile& file;
        const Scope& scope;
        Instance& instance;
    };

    void expandDrawing(const Call& call, pugi::xml_node svg, const std::string& prefix);
    void expandChildren(pugi::xml_node source, pugi::xml_node target, const Context& context);
    void expandElement(pugi::xml_node source, pugi::xml_node target, const Context& context);
    void expandRepeat(pugi::xml_node source, pugi::xml_node target, const Context& context);
    void expandImport(pugi::xml_node source, const Context& context);
    void expandPart(pugi::xml_node source, pugi::xml_node target, const Context& context);
    void expandLettering(pugi::xml_node source, pugi::xml_node target, const Context& context);

    [[nodiscard]] const SvgFile& open(const std::filesystem::path& path);
    [[nodiscard]] Scope scopeOf(const SvgFile& file, Parameters given) const;
    [[nodiscard]] Parameters attributesOf(pugi::xml_node source, const Scope& scope) const;
    [[nodiscard]] pugi::xml_node partFor(const Call& call);
    static void setAttributes(pugi::xml_node element, const Parameters& attributes, pugi::xml_node source,
                              const Context& context);
    void resolve(pugi::xml_attribute reference, const Instance& instance);
    std::string borrowDefinition(const std::string& id);

    const Drawings& drawings_;
    Parameters variables_;
    pugi::xml_document document_;
    pugi::xml_node borrowed_;
    /// The folders of the files that led here, the innermost last.
    std::vector<std::filesystem::path> folders_;
    std::map<std::filesystem::path, std::shared_ptr<const SvgFile>> files_;
    std::map<std::pair<std::filesystem::path, Parameters>, pugi::xml_node> parts_;
    std::set<std::string> borrowedIds_;
    int serial_ = 0;
};

} // namespace quillomo
