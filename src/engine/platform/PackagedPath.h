#pragma once
// Checks a picture or sound path named by a data file before it is opened: it must be relative,
// stay inside the data folder (no "..", not absolute), name a regular file and be at most
// Files::MAX_READ_SIZE bytes. Data files are authored, but a damaged or altered one must not make
// the game read the rest of the disk or a device that never ends. No instances.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PackagedPath {
public:
    static constexpr const char* NO_SUCH_FILE = "no such file";

    // The full path of `relative` inside `folder`, or nothing with `reason` set.
    static std::optional<std::string> Resolve(const std::string& folder, std::string_view relative,
                                              std::string& reason);
};

}  // namespace engine
