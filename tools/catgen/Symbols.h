#pragma once
// The pictures that stand for unknown numbers in symbol equations, with their names in both
// languages. Each is drawn once and shared by every question that uses it.

#include <string>
#include <vector>

#include "Puzzle.h"

namespace catgen {

enum class Symbol { Sun, Moon, Drop, Leaf, Apple, Flower };

const std::vector<Symbol>& AllSymbols();
Picture SymbolPicture(Symbol symbol);
// "sun" / "soleil": used as a name inside the equations of explanations.
std::string SymbolEn(Symbol symbol);
std::string SymbolFr(Symbol symbol);

}  // namespace catgen
