/*
 * Builds five fixed colour sets through one helper, so they share the same white and dark ink and
 * differ just in the two colours that each function passes in.
 */
#include "Theme.h"

namespace catgen::theme {
namespace {

const Rgb WHITE = Rgb::Hex(0xFFFFFF);
const Rgb INK = Rgb::Hex(0x263238);

QuestionColours With(std::uint32_t item, std::uint32_t mark) {
    return {Rgb::Hex(item), WHITE, WHITE, INK, Rgb::Hex(mark), WHITE};
}

}  // namespace

QuestionColours Logic() {
    return With(0x3949AB, 0xE65100);
}
QuestionColours Numbers() {
    return With(0x00796B, 0xD84315);
}
QuestionColours Attention() {
    return With(0xAD1457, 0x4527A0);
}
QuestionColours Arithmetic() {
    return With(0xEF6C00, 0x283593);
}

QuestionColours Memory() {
    return With(0x00695C, 0xC62828);
}

}  // namespace catgen::theme
