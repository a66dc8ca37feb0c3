/*
 * Pairs a parsed SVG document with its source text, so that a node's offset can be traced back to
 * a line.
 */
#pragma once

#include "bake/SourceError.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace quillomo {

/// A parsed source that knows the line of each element.
class SvgFile {
public:
    explicit SvgFile(const std::filesystem::path& path);

    [[nodiscard]] pugi::xml_node root() const { return document_.document_element(); }
    [[nodiscard]] Origin originOf(pugi::xml_node node) const { return originAt(node.offset_debug()); }

private:
    [[nodiscard]] Origin originAt(ptrdiff_t offset) const;

    // Initialised in this order: the constructor parses document_ from text_, and originAt needs
    // both path_ and text_.
    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
};

[[nodiscard]] std::string markupOf(pugi::xml_node node);

} // namespace quillomo
