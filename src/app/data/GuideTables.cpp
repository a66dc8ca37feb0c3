/*
 * Reads the optional table `GuideTable` into one flat list and sorts it, so that the steps of a
 * guide stand together whatever order the file has.
 */
#include "app/data/GuideTables.h"

#include "app/data/TableFile.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

// The match is exact, spelling and case included; other text gives `Unknown` instead of an error.
GuideKind kindNamed(const std::string& name) {
    return name == "singleGide"       ? GuideKind::Single
           : name == "clippingGuide"  ? GuideKind::Spotlight
           : name == "operationGuide" ? GuideKind::Operation
           : name == "obstacleGuide"  ? GuideKind::Explainer
                                      : GuideKind::Unknown;
}

GuideRow readGuide(const TableRow& row) {
    return {.id = row.get<int>("GuideId"),
            .cutStep = row.get<int>("cutStep"),
            .countStep = row.get<int>("countStep"),
            .kind = kindNamed(row.get<std::string>("guidetType")),
            .guideExplain = row.get("guideExplain", std::string()),
            .showText = row.get("showText", 0) == 1,
            .controlScene = row.get("controlScene", 0) == 1,
            .checkpoint = row.get("checkpoint", 0),
            .music = row.get("music", 0)};
}

} // namespace

GuideTables GuideTables::read(const TableFile& file) {
    if (!file.has("GuideTable"))
        return {};
    GuideTables tables{file.scanned("GuideTable", readGuide)};
    // The id decides first and the step breaks ties: (100301, 2) comes before (100302, 1). Rows
    // equal in both may end up in either order.
    std::ranges::sort(tables.rows, {}, [](const GuideRow& row) { return std::pair(row.id, row.cutStep); });
    return tables;
}

} // namespace quillomo
