// Which addresses the game may fetch, the same on every platform.
#include "engine/services/Http.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

bool Http::IsWebAddress(const std::string& url) {
    auto hasScheme = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return url[scheme.size()] != '/';  // a host follows
    };
    if (!hasScheme("http://") && !hasScheme("https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace engine
