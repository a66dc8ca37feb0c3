#pragma once

namespace quillomo {

struct Field;
struct PassMaps;

/// Ice breaks in place of the marked ball under it; under an item's blast both go.
void addCenter2BrokenObs(const Field& field, PassMaps& maps);

/// Wood, fuzzballs and stones beside a marked ball take one hit a pass.
void addAround2BrokenObs(const Field& field, PassMaps& maps);

/// Frees each trapped bird that the pass leaves with no neighbour but other birds.
void addBird2BrokenObsByAround(const Field& field, PassMaps& maps);

} // namespace quillomo
