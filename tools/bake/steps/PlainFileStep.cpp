/*
 * Adds each file under the folder to the plan with its contents unchanged, at the same relative
 * path as in the source.
 */
#include "bake/steps/PlainFileStep.h"

#include "bake/Files.h"
#include "bake/Plan.h"

namespace quillomo {

void PlainFileStep::addTo(Plan& plan) const {
    const std::filesystem::path folder = plan.assets() / "files";
    for (const std::filesystem::path& file : filesUnder(folder))
        plan.addFile(file.lexically_relative(folder), readFile(file), {file});
}

} // namespace quillomo
