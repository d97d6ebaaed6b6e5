#pragma once
// The catalogue test and its saved record named by the current selection (category and test of
// SelectionManager), for the level screen's components. Nothing when the selection matches none.

#include "core/CatalogueData.h"
#include "core/GameData.h"

namespace quiz {

const core::TestItemData* SelectedTest();
core::TestItemDataSaved* SelectedSavedTest();

}  // namespace quiz
