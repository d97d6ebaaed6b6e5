#pragma once
// The IQ curve of the results panel: a bell over IQ 40 to 160, edge to edge, so that a cursor at
// (IQ − 40) / 120 of the picture's width stands over its score; marks and numbers at 70, 100 and
// 130, on a white card.

#include <string>

namespace iqgen {

constexpr int CURVE_WIDTH = 480, CURVE_HEIGHT = 230;

std::string CurvePicture();

}  // namespace iqgen
