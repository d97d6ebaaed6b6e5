#pragma once
// The catalogue test and its saved records named by the current selection (its category and
// test), for the level screen's components. Nothing when the selection matches none.

#include "core/CatalogueData.h"
#include "core/GameData.h"

namespace quiz {

// The element at a position of a list read from a file, or nullptr out of range.
template <class List>
auto* ItemAt(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

const core::TestItemData* SelectedTest();
core::TestItemDataSaved* SelectedSavedTest();
// The saved best score of the arithmetic test chosen.
core::ArithmeticData* SelectedArithmeticTest();

}  // namespace quiz
