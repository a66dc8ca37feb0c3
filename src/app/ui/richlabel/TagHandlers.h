#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quillomo {

class Node;
class Resources;
struct MarkupGroup;
struct RichLabelParams;

using RichElements = std::vector<std::shared_ptr<Node>>;

/// The elements that show a group: a label for each character of a `div`, or the picture of an `img`. Nothing
/// for any other tag.
[[nodiscard]] std::optional<RichElements> makeElements(Resources& resources, const MarkupGroup& group,
                                                       const RichLabelParams& defaults);

/// The colour that the last six characters spell in hexadecimal.
[[nodiscard]] std::optional<Color> convertColor(std::string_view text);

} // namespace quillomo
