/*
 * Gives each distinct SVG text one path: text seen before is answered from pathOfContent, and new
 * text enters both maps together.
 */
#include "SpriteStore.h"

#include <cstdio>
#include <cstdlib>

namespace catgen {

std::string SpriteStore::Place(const Picture& picture, const std::string& wanted) {
    if (const auto known = pathOfContent.find(picture.svg); known != pathOfContent.end())
        return known->second;
    std::string path = std::string(ROOT) +
                       (picture.sharedName.empty() ? wanted : "shared/" + picture.sharedName) +
                       ".svg";
    // emplace refuses a taken path, so a clash ends the run instead of losing a picture.
    if (!files.emplace(path, picture.svg).second) {
        std::fprintf(stderr, "catgen: two different pictures want the path %s\n", path.c_str());
        std::exit(1);
    }
    pathOfContent.emplace(picture.svg, path);
    return path;
}

}  // namespace catgen
