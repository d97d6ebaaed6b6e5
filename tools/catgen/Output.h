#pragma once
// The files the generator writes, as text: the catalogue, one explanation file per language and
// the names of categories and tests. Pictures go through the sprite store as they are referenced.

#include <map>
#include <string>
#include <vector>

#include "Puzzle.h"
#include "SpriteStore.h"

namespace catgen {

// File path relative to the data folder -> contents.
std::map<std::string, std::string> RenderFiles(const std::vector<Category>& catalogue);

}  // namespace catgen
