/*
 * Parses the play history text into day totals and recent records, or logs a reason and gives
 * nothing. ReadPlayHistory walks the outer object and hands the arrays to ReadDays and
 * ReadRecords; both read their items through ReadObject, which stores numbers straight into the
 * item by way of a table of pointers. One JsonPullReader is shared all the way down, so its
 * position must stay in step. Malformed JSON arrives as an exception, an unusable item as a false
 * result passed up through `ok`.
 */
#include "core/PlayHistoryReader.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/GameData.h"
#include "core/JsonPullReader.h"
#include "engine/platform/Log.h"

namespace core {
namespace {
constexpr std::array<PlayMode, 4> MODES{PlayMode::Quiz, PlayMode::Arithmetic, PlayMode::IQTest,
                                        PlayMode::Riddle};

// The name has to match what PlayHistory::ModeName gives for a mode in MODES; any other name gives
// nothing, which makes the record, and with it the file, unusable.
std::optional<PlayMode> ModeNamed(std::string_view name) {
    for (PlayMode mode : MODES)
        if (name == PlayHistory::ModeName(mode)) return mode;
    return std::nullopt;
}

// A count the file holds and the most play can produce: a damaged or edited file can neither
// overflow the sums built from it nor show what no play gives.
struct Count {
    std::string_view key;
    int* value;
    int highest;
};

// Reads an object whose counts and texts are all required: `readText(key)` reads the value of a
// key that is not a count, and answers whether it was one of its texts and readable. Unknown
// keys are skipped. False when a member is missing or unusable.
template <std::size_t N, class ReadText>
bool ReadObject(JsonPullReader& reader, const std::array<Count, N>& counts, int texts,
                ReadText readText) {
    // Flags by position in `counts`, so a count given twice cannot stand in for a missing one; of
    // two values for the same key the later stays.
    std::array<bool, N> seen{};
    int textsSeen = 0;
    reader.BeginObject();
    std::string_view key;
    while (reader.NextKey(key)) {
        const auto count = std::find_if(counts.begin(), counts.end(),
                                        [key](const Count& c) { return c.key == key; });
        if (count != counts.end()) {
            *count->value = reader.ReadClampedInt(0, count->highest);
            seen[static_cast<std::size_t>(count - counts.begin())] = true;
        } else if (const std::optional<bool> text = readText(key)) {
            if (!*text) return false;
            ++textsSeen;
        } else {
            // An empty answer means readText left the value alone, so it still has to be consumed
            // here.
            reader.SkipValue();
        }
    }
    return textsSeen == texts && std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
}

// The most a record's score can be in its mode.
int HighestScore(PlayMode mode) {
    switch (mode) {
        case PlayMode::Quiz:
            return MAX_LEVEL_SCORE;
        case PlayMode::Arithmetic:
            return MAX_ARITHMETIC_SCORE;
        case PlayMode::IQTest:
            return MAX_IQ;
        case PlayMode::Riddle:
            return 1;
    }
    return 0;
}

// A record with every field present; false when one is missing or unreadable.
bool ReadRecord(JsonPullReader& reader, PlayRecord& record) {
    // Kept apart from the record because its limit depends on the mode, and "mode" may come after
    // "score" in the object.
    int score = 0;
    const std::array<Count, 7> counts{{{"category", &record.category, INT_MAX},
                                       {"test", &record.test, INT_MAX},
                                       {"level", &record.level, INT_MAX},
                                       {"stars", &record.stars, MAX_STARS},
                                       {"speed", &record.speed, MAX_LEVEL_SCORE},
                                       {"score", &score, INT_MAX},
                                       {"seconds", &record.seconds, PlayHistory::MAX_SECONDS}}};
    const bool whole = ReadObject(reader, counts, 2, [&](std::string_view key) {
        std::optional<bool> read;
        if (key == "at") read = engine::Clock::Parse(reader.ReadText(), record.when);
        if (key == "mode") {
            const std::optional<PlayMode> mode = ModeNamed(reader.ReadText());
            read = mode.has_value();
            record.mode = mode.value_or(PlayMode::Quiz);
        }
        return read;
    });
    // Only quiz levels give stars and speed.
    if (record.mode != PlayMode::Quiz) record.stars = record.speed = 0;
    // Limited once the mode is known: a riddle with score 5 becomes 1.
    record.score = std::min(score, HighestScore(record.mode));
    return whole;
}

bool ReadDay(JsonPullReader& reader, DayTotal& day) {
    const std::array<Count, 7> counts{{{"plays", &day.plays, INT_MAX},
                                       {"stars", &day.stars, INT_MAX},
                                       {"seconds", &day.seconds, INT_MAX},
                                       {"speed", &day.bestSpeed, MAX_LEVEL_SCORE},
                                       {"attention", &day.bestAttention, MAX_LEVEL_SCORE},
                                       {"arithmetic", &day.bestArithmetic, MAX_ARITHMETIC_SCORE},
                                       {"iq", &day.bestIQ, MAX_IQ}}};
    // The sums are read up to INT_MAX first and tied to `plays` once the object is finished, since
    // keys can come in any order. A day with 2 plays and 9 stars keeps 6 stars.
    const bool whole = ReadObject(reader, counts, 1, [&](std::string_view key) {
        return key == "date"
                   ? std::optional<bool>(ParseDay(std::string(reader.ReadText()), day.day))
                   : std::nullopt;
    });
    // No play gives more than three stars or a day's length.
    day.stars = static_cast<int>(std::min<long long>(day.stars, 3LL * day.plays));
    // 1LL makes the product long long, as `plays` can be as large as INT_MAX; the minimum never
    // exceeds the old `seconds`, so the cast back fits.
    day.seconds = static_cast<int>(
        std::min<long long>(day.seconds, 1LL * PlayHistory::MAX_SECONDS * day.plays));
    return whole;
}

void ReadDays(JsonPullReader& reader, PlayHistoryFile& parsed, bool& ok) {
    reader.BeginArray();
    while (reader.NextElement()) {
        DayTotal day;
        if (!ReadDay(reader, day)) {
            ok = false;
            return;
        }
        AddDay(parsed.folded, day);
    }
}

void ReadRecords(JsonPullReader& reader, PlayHistoryFile& parsed, bool& ok,
                 const PlayHistoryProgress& progress) {
    constexpr std::size_t RECORDS_BETWEEN_PROGRESS = 4096;
    reader.BeginArray();
    // Counting from 1 puts the first progress call at the 4096th record, so a shorter array gives
    // none.
    for (std::size_t count = 1; reader.NextElement(); ++count) {
        if (count % RECORDS_BETWEEN_PROGRESS == 0) progress(reader.Offset());
        PlayRecord record;
        if (!ReadRecord(reader, record)) {
            ok = false;
            return;
        }
        parsed.records.push_back(record);
        // Checked after each append, so the deque is at most one over the limit and a single fold
        // restores it. The front counts as the oldest, which relies on the file listing records
        // from old to new.
        if (parsed.records.size() > PlayHistory::MAX_RECORDS) {
            AddDay(parsed.folded, DayOf(parsed.records.front()));
            parsed.records.pop_front();
        }
    }
}

}  // namespace

std::optional<PlayHistoryFile> ReadPlayHistory(std::string_view text,
                                               const PlayHistoryProgress& progress) {
    PlayHistoryFile parsed;
    bool ok = true;
    bool hasDays = false, hasRecords = false;
    int version = 0;
    try {
        JsonPullReader reader(text);
        reader.BeginObject();
        std::string_view key;
        // `ok` is tested first because a refused day or record leaves the reader in the middle of
        // an object.
        while (ok && reader.NextKey(key)) {
            if (key == "version") {
                version = reader.ReadClampedInt(INT_MIN, INT_MAX);
            } else if (key == "days") {
                hasDays = true;
                ReadDays(reader, parsed, ok);
            } else if (key == "records") {
                hasRecords = true;
                ReadRecords(reader, parsed, ok, progress);
            } else {
                reader.SkipValue();
            }
        }
        if (ok) reader.ExpectEnd();
    } catch (const JsonReadError& e) {
        engine::Log::Error("The play history is not readable JSON: ", e.what());
        return std::nullopt;
    }
    if (!ok) {
        engine::Log::Error("The play history holds an unreadable day or record");
        return std::nullopt;
    }
    // Checked after the whole text, since the keys have no fixed order. An empty array is
    // accepted, a missing one is not, and a missing version stays 0.
    if (version != PlayHistory::FILE_VERSION || !hasDays || !hasRecords) {
        engine::Log::Error("The play history has not the shape of version ",
                           PlayHistory::FILE_VERSION);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace core
