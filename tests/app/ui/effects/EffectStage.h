/*
 * Puts a SpecialEffect on a bare scene with real resources and an editable copy of the effect
 * rows, and notes the sounds it asks for in place of playing them.
 */
#pragma once

#include "app/data/DAO.h"
#include "app/data/EffectTables.h"
#include "app/data/TableFile.h"
#include "app/ui/effects/SpecialEffect.h"
#include "support/BareStage.h"
#include "support/ScriptedDice.h"

namespace quillomo {

/// The effects service on an empty scene, with the game's own resources behind those of the test's folder.
class EffectStage : public BareStage {
protected:
    EffectStage() {
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        resources.setRoot(programFolder);
        resources.addSearchPath(folder.path());
        resources.addSearchPath("res");
        rows = EffectTables::read(TableFile(resources.read("table.json").value_or(""))).effect;
    }

    std::map<int, EffectRow> rows;
    std::vector<int> sounds;
    DAO dao;
    ScriptedDice dice;
    // The lookup goes through `rows` at the time of the call, so a test may change a row before it
    // creates the effect.
    SpecialEffect effects{director,
                          dao,
                          dice,
                          {.findRow = [this](int id) { return findRow(rows, id); },
                           .playSound = [this](int id) { sounds.push_back(id); }}};
};

} // namespace quillomo
