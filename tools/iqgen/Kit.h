#pragma once
// The shared picture, colour, random-draw and JSON helpers, named here as iqgen's own.

#include "Colour.h"
#include "Glyph.h"
#include "JsonText.h"
#include "Rng.h"
#include "Svg.h"

namespace iqgen {
using namespace contentkit;
}  // namespace iqgen
