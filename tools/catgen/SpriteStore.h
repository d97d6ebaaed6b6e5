#pragma once
// Gives every picture its sprite path under the data folder and keeps the files to write. A
// picture identical to one already stored takes that one's path, so repeats cost nothing.

#include <map>
#include <string>

#include "Puzzle.h"

namespace catgen {

class SpriteStore {
public:
    static constexpr const char* ROOT = "sprites/quiz/";

    // The path of `picture`: its shared name under "shared/", the path of an identical picture
    // stored before, or else `wanted` (relative to ROOT, without ".svg").
    std::string Place(const Picture& picture, const std::string& wanted);
    // Path relative to the data folder -> SVG text.
    const std::map<std::string, std::string>& Files() const { return files; }

private:
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> pathOfContent;
};

}  // namespace catgen
