/*
 * Numbers canvases from 1 in the order they are constructed.
 */
#include "engine/ui/TrailCanvas.h"

namespace engine {
namespace {
std::uint64_t nextSerial = 1;
}

TrailCanvas::TrailCanvas() : id(nextSerial++) {}

}  // namespace engine
