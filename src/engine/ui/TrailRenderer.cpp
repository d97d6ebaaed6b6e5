#include "engine/ui/TrailRenderer.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::uint64_t nextSerial = 1;
// A stroke of a few seconds fits without growing.
constexpr std::size_t RESERVED_POINTS = 256;
}  // namespace

TrailRenderer::TrailRenderer() : id(nextSerial++) {
    raycastTarget = false;
    path.reserve(RESERVED_POINTS);
}

void TrailRenderer::MoveTo(Vec2 anchoredPosition) {
    gameObject().rectTransform().anchoredPosition = anchoredPosition;
    if (!path.empty() && path.back() == anchoredPosition) return;
    path.push_back(anchoredPosition);
}

}  // namespace engine
