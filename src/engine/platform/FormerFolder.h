#pragma once
// The one-time move of the player's files from the folder an older version kept them in to the
// folders Paths names now. Each file moves whole: a hard link then an unlink within one file
// system, a full copy written atomically then an unlink across two. A file whose name is taken
// at the new place stays where it is (logged), unless it holds the same bytes (a move that was
// cut short), so nothing is ever overwritten or lost. The former folder goes once empty.

#include <string>

namespace engine {

class FormerFolder {
public:
    // The preferences file (and its damaged copies) goes to `preferencesFolder`, every other file
    // to `saveFolder`. Nothing happens when `former` does not exist; target folders are created
    // only for a file that moves.
    static void MoveFiles(const std::string& former, const std::string& saveFolder,
                          const std::string& preferencesFolder);
};

}  // namespace engine
