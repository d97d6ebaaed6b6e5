#pragma once
// Keeps the save state shaped like the catalogue: a new save gets one record per category, test
// and level, and an older save written before the catalogue grew gets records for what it lacks.
// Nothing is ever removed, so no progress is lost when content shrinks.

#include "core/CatalogueData.h"
#include "core/GameData.h"

namespace core {

// The state of a first start: 1000 coins, English, no riddle solved, two empty IQ results and a
// zeroed record for every level of `tests` (five explanation flags in categories 0 and 1), plus
// one arithmetic score per test of the arithmetic category.
GameData CreateNewSave(const Catalogue& tests);

// Appends fresh records wherever `data` is smaller than `tests` (categories, tests, levels,
// explanation flags, arithmetic scores, IQ results). Returns whether anything was added.
bool ExtendToCatalogue(GameData& data, const Catalogue& tests);

// Brings every value into the range play can produce (stars, speed, attention, arithmetic scores,
// coins, IQ results, the last riddle solved); records beyond the catalogue are clamped too but
// kept. Returns whether anything changed.
bool ClampToPlay(GameData& data);

}  // namespace core
