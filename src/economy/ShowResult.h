#pragma once

namespace economy {

// The outcome of a rewarded video, handed to the callback given with the request. Skipped is
// never produced by the game's ad wrapper; callers may still handle it.
enum class ShowResult { Finished = 0, Failed = 1, Skipped = 2 };

}  // namespace economy
