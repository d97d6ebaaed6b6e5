/*
 * Holds one copy for the whole program; references handed out see later changes.
 */
#include "engine/ui/ReadingAids.h"

namespace engine {
namespace {
ReadingAids current;
}  // namespace

const ReadingAids& CurrentReadingAids() {
    return current;
}

void SetReadingAids(const ReadingAids& aids) {
    current = aids;
}

}  // namespace engine
