// A browser lends the page none of its fonts as files: the web build's fonts always come with
// its data.
#include "engine/font/SystemFont.h"

namespace engine {

std::optional<std::string> FindSystemFont(const std::string& /*family*/, bool /*bold*/) {
    return std::nullopt;
}

}  // namespace engine
