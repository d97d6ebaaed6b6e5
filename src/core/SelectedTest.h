#pragma once
// The one lookup of the catalogue test and its saved records named by the current selection (its
// category and test). Nothing (nullptr) when the selection matches none.

#include "core/CatalogueData.h"
#include "core/GameData.h"
#include "core/ItemAt.h"

namespace core {

const TestItemData* SelectedTest();
TestItemDataSaved* SelectedSavedTest();
// The level records of SelectedSavedTest changed: the next checkpoint writes them.
void SelectedSavedTestChanged();
// The saved best score of the arithmetic test chosen.
ArithmeticData* SelectedArithmeticTest();

}  // namespace core
