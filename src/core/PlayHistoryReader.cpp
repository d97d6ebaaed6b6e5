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

std::optional<PlayMode> ModeNamed(std::string_view name) {
    for (PlayMode mode : MODES)
        if (name == PlayHistory::ModeName(mode)) return mode;
    return std::nullopt;
}

// A count the file holds, within what play can produce: a damaged or edited file can neither
// overflow the sums built from it nor show what no play gives.
int ReadCount(JsonPullReader& reader, int highest) {
    return reader.ReadClampedInt(0, highest);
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
    enum Field : unsigned {
        At = 1,
        Mode = 2,
        Category = 4,
        Test = 8,
        Level = 16,
        Stars = 32,
        Speed = 64,
        Score = 128,
        Seconds = 256,
        All = 511
    };
    unsigned seen = 0;
    int score = 0;
    reader.BeginObject();
    std::string_view key;
    while (reader.NextKey(key)) {
        if (key == "at") {
            if (!engine::Clock::Parse(reader.ReadText(), record.when)) return false;
            seen |= At;
        } else if (key == "mode") {
            const std::optional<PlayMode> mode = ModeNamed(reader.ReadText());
            if (!mode) return false;
            record.mode = *mode;
            seen |= Mode;
        } else if (key == "category") {
            record.category = ReadCount(reader, INT_MAX);
            seen |= Category;
        } else if (key == "test") {
            record.test = ReadCount(reader, INT_MAX);
            seen |= Test;
        } else if (key == "level") {
            record.level = ReadCount(reader, INT_MAX);
            seen |= Level;
        } else if (key == "stars") {
            record.stars = ReadCount(reader, MAX_STARS);
            seen |= Stars;
        } else if (key == "speed") {
            record.speed = ReadCount(reader, MAX_LEVEL_SCORE);
            seen |= Speed;
        } else if (key == "score") {
            score = ReadCount(reader, INT_MAX);
            seen |= Score;
        } else if (key == "seconds") {
            record.seconds = ReadCount(reader, PlayHistory::MAX_SECONDS);
            seen |= Seconds;
        } else {
            reader.SkipValue();
        }
    }
    // Only quiz levels give stars and speed.
    if (record.mode != PlayMode::Quiz) record.stars = record.speed = 0;
    record.score = std::min(score, HighestScore(record.mode));
    return seen == All;
}

bool ReadDay(JsonPullReader& reader, DayTotal& day) {
    enum Field : unsigned {
        Date = 1,
        Plays = 2,
        Stars = 4,
        Seconds = 8,
        Speed = 16,
        Attention = 32,
        Arithmetic = 64,
        IQ = 128,
        All = 255
    };
    unsigned seen = 0;
    reader.BeginObject();
    std::string_view key;
    while (reader.NextKey(key)) {
        if (key == "date") {
            if (!ParseDay(std::string(reader.ReadText()), day.day)) return false;
            seen |= Date;
        } else if (key == "plays") {
            day.plays = ReadCount(reader, INT_MAX);
            seen |= Plays;
        } else if (key == "stars") {
            day.stars = ReadCount(reader, INT_MAX);
            seen |= Stars;
        } else if (key == "seconds") {
            day.seconds = ReadCount(reader, INT_MAX);
            seen |= Seconds;
        } else if (key == "speed") {
            day.bestSpeed = ReadCount(reader, MAX_LEVEL_SCORE);
            seen |= Speed;
        } else if (key == "attention") {
            day.bestAttention = ReadCount(reader, MAX_LEVEL_SCORE);
            seen |= Attention;
        } else if (key == "arithmetic") {
            day.bestArithmetic = ReadCount(reader, MAX_ARITHMETIC_SCORE);
            seen |= Arithmetic;
        } else if (key == "iq") {
            day.bestIQ = ReadCount(reader, MAX_IQ);
            seen |= IQ;
        } else {
            reader.SkipValue();
        }
    }
    // No play gives more than three stars or a day's length.
    day.stars = static_cast<int>(std::min<long long>(day.stars, 3LL * day.plays));
    day.seconds = static_cast<int>(
        std::min<long long>(day.seconds, 1LL * PlayHistory::MAX_SECONDS * day.plays));
    return seen == All;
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
    for (std::size_t count = 1; reader.NextElement(); ++count) {
        if (count % RECORDS_BETWEEN_PROGRESS == 0) progress(reader.Offset());
        PlayRecord record;
        if (!ReadRecord(reader, record)) {
            ok = false;
            return;
        }
        parsed.records.push_back(record);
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
    if (version != PlayHistory::FILE_VERSION || !hasDays || !hasRecords) {
        engine::Log::Error("The play history has not the shape of version ",
                           PlayHistory::FILE_VERSION);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace core
