/*
 * Fills one plan from eight steps in a fixed order, with `ReferenceStep` last. Each step is a
 * temporary that dies after `addTo`, so no job may refer back to it.
 */
#include "bake/Bakery.h"

#include "bake/steps/ArtStep.h"
#include "bake/steps/LevelStep.h"
#include "bake/steps/MotionStep.h"
#include "bake/steps/PlainFileStep.h"
#include "bake/steps/ReferenceStep.h"
#include "bake/steps/SoundStep.h"
#include "bake/steps/TableStep.h"
#include "bake/steps/TextFontStep.h"

namespace quillomo {

void planEverything(Plan& plan) {
    ArtStep().addTo(plan);
    LevelStep().addTo(plan);
    MotionStep().addTo(plan);
    PlainFileStep().addTo(plan);
    SoundStep().addTo(plan);
    TableStep().addTo(plan);
    TextFontStep().addTo(plan);
    ReferenceStep().addTo(plan);
}

} // namespace quillomo
