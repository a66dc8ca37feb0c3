#pragma once

#include "app/rules/elimination/PassMaps.h"

#include <optional>
#include <vector>

namespace quillomo {

/// The bomb of a range, row or column machine: the kinds that a blast sets off.
[[nodiscard]] std::optional<BombType> blastMachineAt(const Field& field, Cell cell);

/// The machines of one kind that touch a landed ball, each with the colour that it takes: that of the
/// touching ball drawn highest, and of two at one level the left one.
[[nodiscard]] BallGrid triggerMac(const Field& field, ElementId kind, const BallGrid& landed);

/// Turns each of the dyeing machines into a ball of its colour and recolours the balls within two rings.
void applyDyeing(Field& field, const BallGrid& dyeingMachines);

/// Turns the other machines that touch a landed ball into balls with bombs, and marks their blasts.
void packTriggeredMachines(Field& field, PassMaps& maps, const BallGrid& landed);

/// The cells through which the lightning runs, from the top down and from left to right.
[[nodiscard]] std::vector<Cell> lightningPath(const PassMaps& maps);

} // namespace quillomo
