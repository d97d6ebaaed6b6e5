#pragma once
// The shared picture, colour, random-draw and JSON helpers, named here as catgen's own.

#include "Colour.h"
#include "Glyph.h"
#include "JsonText.h"
#include "Rng.h"
#include "Svg.h"

namespace catgen {
using namespace contentkit;
}  // namespace catgen
