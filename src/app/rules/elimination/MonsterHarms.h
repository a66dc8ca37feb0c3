#pragma once

#include "app/rules/field/CellSet.h"

#include <map>

namespace quillomo {

struct Field;
struct PassMaps;

/// What a blast, however many of them reach a monster in a pass, or the adsorption item takes off it.
inline constexpr int BLAST_HARM = 10;

/// The hit points to take off, by monster key.
using MonsterHarms = std::map<int, int>;

/// One point for each landed ball that lies on top of a monster.
[[nodiscard]] MonsterHarms landingHarms(const Field& field, const CellSet& landed);

/// Two points for each eliminated ball, to the first monster that the ball touches.
[[nodiscard]] MonsterHarms normalAffectMonster(const Field& field, const PassMaps& maps);

/// The harm of the monsters that have a cell in one of the pass's blasts.
[[nodiscard]] MonsterHarms explosionHarmMonster(const Field& field, const PassMaps& maps);

} // namespace quillomo
