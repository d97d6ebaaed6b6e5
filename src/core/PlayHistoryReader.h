#pragma once
// Reads the play history file in one pass without building a document: past MAX_RECORDS the
// oldest records fold into their days as they are read, so a file of any length loads bounded;
// every field is held to what play can produce, so a damaged or edited file can neither overflow
// the sums built from it nor show what no play gives. Pure function; no state.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/PlayDays.h"
#include "core/PlayHistory.h"

namespace core {

struct PlayHistoryFile {
    std::vector<DayTotal> folded;  // sorted by day
    std::deque<PlayRecord> records;
};

// Called now and then with how far into the text the reading has come.
using PlayHistoryProgress = std::function<void(std::size_t offset)>;

// The history in the text, or nothing when it cannot be used (the reason is logged).
std::optional<PlayHistoryFile> ReadPlayHistory(std::string_view text,
                                               const PlayHistoryProgress& progress);

}  // namespace core
