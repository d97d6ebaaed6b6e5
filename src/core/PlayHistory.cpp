#include "core/PlayHistory.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>

#include "core/PlayHistoryReader.h"
#include "core/Serializer.h"
#include "core/WriteFailureNotice.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Time.h"

namespace core {
namespace {
// Some 400,000 records: far more than any player's, and read in well under a second.
constexpr std::uintmax_t MAX_FILE_SIZE = std::uintmax_t{64} * 1024 * 1024;

struct Store {
    std::string folder;  // the save folder the history was loaded from; empty: not loaded
    std::vector<DayTotal> folded;
    std::vector<PlayRecord> records;
    // The records as they stand in the file, one "\n{...}," each, kept beside them so a new
    // record costs one line of text rather than ten thousand.
    std::string recordLines;
    // The front belongs to the oldest record; KeepBounded adds these up to know how much text to
    // cut from the start of recordLines.
    std::deque<std::size_t> lineLengths;
    double clockStart = -1.0;  // game time of StartClock; negative: not started
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string FilePath(const std::string& folder) {
    return folder + "/" + PlayHistory::FILE_NAME;
}

void Append(std::string& out, const char* format, auto... values) {
    char line[256];
    const int length = std::snprintf(line, sizeof line, format, values...);
    // snprintf returns the length of the uncut text, hence the cap at the 255 characters that fit
    // beside the terminator. A longer format would lose its end and break the JSON.
    if (length > 0) out.append(line, static_cast<std::size_t>(std::min<int>(length, 255)));
}

void AppendLine(Store& store, const PlayRecord& r) {
    // The length includes the leading newline and the trailing comma, so cutting whole lines off
    // the front leaves the rest well formed.
    const std::size_t before = store.recordLines.size();
    Append(store.recordLines,
           "\n{\"at\":\"%s\",\"mode\":\"%s\",\"category\":%d,\"test\":%d,\"level\":%d,"
           "\"stars\":%d,\"speed\":%d,\"score\":%d,\"seconds\":%d},",
           engine::Clock::Format(r.when).c_str(), PlayHistory::ModeName(r.mode), r.category, r.test,
           r.level, r.stars, r.speed, r.score, r.seconds);
    store.lineLengths.push_back(store.recordLines.size() - before);
}

void Load(Store& store, const std::string& folder) {
    // A write still on its way would be read half old.
    engine::BackgroundWriter::WaitUntilWritten();
    const double clockStart = store.clockStart;  // a play under way goes on counting
    store = Store{};
    store.clockStart = clockStart;
    store.folder = folder;
    const std::string path = FilePath(folder);
    engine::Files::RemoveTemporariesOf(path);
    if (!engine::Files::Exists(path)) return;
    // Mapped and given back as it is read: a long file costs the start little memory.
    engine::MappedFile file(path, MAX_FILE_SIZE);
    std::optional<PlayHistoryFile> loaded =
        file.IsMapped()
            ? ReadPlayHistory(file.Text(), [&file](std::size_t offset) { file.Release(offset); })
            : std::nullopt;
    if (loaded) {
        store.folded = std::move(loaded->folded);
        store.records.assign(loaded->records.begin(), loaded->records.end());
        store.recordLines.reserve(store.records.size() * 160);
        for (const PlayRecord& record : store.records) AppendLine(store, record);
        return;
    }
    // Play goes on with a new history; the old file stays for whoever can mend it.
    const std::optional<std::string> aside = engine::Files::SetAside(path);
    engine::Log::Error("The play history was set aside as ", aside.value_or("(not renamed)"),
                       "; a new one starts");
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.folder != engine::Paths::PersistentPath())
        Load(store, engine::Paths::PersistentPath());
    return store;
}

// Folds the oldest records past the bound into their days' totals.
void KeepBounded(Store& store) {
    if (store.records.size() <= PlayHistory::MAX_RECORDS) return;
    // With 10001 records this is the second one, so just the first is folded. A loaded file with
    // more surplus is folded down in one go at the next Record.
    const auto oldest = store.records.end() - static_cast<std::ptrdiff_t>(PlayHistory::MAX_RECORDS);
    std::size_t foldedText = 0;
    // Goes by position, not by date: after a clock change the first record may bear a later day
    // than the next, and AddDay still puts each in its sorted place.
    for (auto record = store.records.begin(); record != oldest; ++record) {
        AddDay(store.folded, DayOf(*record));
        foldedText += store.lineLengths.front();
        store.lineLengths.pop_front();
    }
    // Erasing has to wait until the loop is done, because `record` and `oldest` point into this
    // vector.
    store.records.erase(store.records.begin(), oldest);
    store.recordLines.erase(0, foldedText);
}

// The whole file: the folded days (a line a day, few) written anew, then the kept record lines.
std::vector<std::uint8_t> FileBytes(const Store& store) {
    std::string head;
    Append(head, "{\"version\":%d,\"days\":[", PlayHistory::FILE_VERSION);
    for (std::size_t i = 0; i < store.folded.size(); ++i) {
        const DayTotal& d = store.folded[i];
        Append(head,
               "%s\n{\"date\":\"%s\",\"plays\":%d,\"stars\":%d,\"seconds\":%d,\"speed\":%d,"
               "\"attention\":%d,\"arithmetic\":%d,\"iq\":%d}",
               i ? "," : "", FormatDay(d.day).c_str(), d.plays, d.stars, d.seconds, d.bestSpeed,
               d.bestAttention, d.bestArithmetic, d.bestIQ);
    }
    head += "],\"records\":[";
    // Without the comma after the last record.
    const std::size_t lines = store.recordLines.empty() ? 0 : store.recordLines.size() - 1;
    const std::string_view tail = "]}\n";
    std::vector<std::uint8_t> bytes;
    bytes.reserve(head.size() + lines + tail.size());
    bytes.insert(bytes.end(), head.begin(), head.end());
    bytes.insert(bytes.end(), store.recordLines.begin(),
                 store.recordLines.begin() + static_cast<std::ptrdiff_t>(lines));
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}
}  // namespace

// These names are stored in the file and matched by ModeNamed; renaming one makes files that hold
// the old name unreadable.
const char* PlayHistory::ModeName(PlayMode mode) {
    switch (mode) {
        case PlayMode::Quiz:
            return "quiz";
        case PlayMode::Arithmetic:
            return "arithmetic";
        case PlayMode::IQTest:
            return "iq_test";
        case PlayMode::Riddle:
            return "riddle";
    }
    return "quiz";
}

// A quiz with speed 70 and score 80 gives one play with bestSpeed 70 and bestAttention 80, the
// other bests staying 0 so that MergeDay's maximum ignores them. A riddle adds its play and
// seconds but no best.
DayTotal DayOf(const PlayRecord& record) {
    DayTotal day;
    day.day = DayNumber(record.when);
    day.plays = 1;
    day.stars = record.stars;
    day.seconds = record.seconds;
    switch (record.mode) {
        case PlayMode::Quiz:
            day.bestSpeed = record.speed;
            day.bestAttention = record.score;
            break;
        case PlayMode::Arithmetic:
            day.bestArithmetic = record.score;
            break;
        case PlayMode::IQTest:
            day.bestIQ = record.score;
            break;
        case PlayMode::Riddle:
            break;
    }
    return day;
}

void PlayHistory::Load() {
    Loaded();
}

// Does not load the history; Load carries the start over, so a play may begin before the file is
// read. A second call restarts the count.
void PlayHistory::StartClock() {
    TheStore().clockStart = engine::Time::time;
}

void PlayHistory::Record(PlayRecord record) {
    Store& store = Loaded();
    record.when = engine::Clock::Now();
    if (store.clockStart >= 0.0)
        record.seconds = static_cast<int>(std::clamp(engine::Time::time - store.clockStart, 0.0,
                                                     double{PlayHistory::MAX_SECONDS}));
    store.clockStart = -1.0;
    // The file holds counts only: an index the game could not place is stored as 0.
    for (int* count : {&record.category, &record.test, &record.level, &record.stars, &record.speed,
                       &record.score})
        *count = std::max(*count, 0);
    store.records.push_back(record);
    AppendLine(store, record);
    KeepBounded(store);
    // The whole file is written each time, so a history that failed to reach the disk is tried
    // again with this record; the player hears of a failure at the record after it, unless the
    // save is failing too: its notice, at the checkpoint that follows, says more.
    const std::string path = FilePath(store.folder);
    if (!Serializer::LastSaveFailed())
        WriteFailureNotice::History().Record(!engine::BackgroundWriter::LastWriteFailed(path));
    engine::BackgroundWriter::Write(path, FileBytes(store));
}

// Refers to the live list: Record may move or erase its elements, so don't keep pointers or
// iterators into it across that call.
const std::vector<PlayRecord>& PlayHistory::Records() {
    return Loaded().records;
}

const std::vector<DayTotal>& PlayHistory::FoldedDays() {
    return Loaded().folded;
}

// A day can be partly folded and partly still in records: 3 folded plays and 2 recorded ones come
// out as one day with 5. The list is built anew on each call.
std::vector<DayTotal> PlayHistory::Days() {
    const Store& store = Loaded();
    std::vector<DayTotal> days = store.folded;
    for (const PlayRecord& record : store.records) AddDay(days, DayOf(record));
    return days;
}

// Unlike a reload for another folder, this also drops a running StartClock.
void PlayHistory::Reset() {
    engine::BackgroundWriter::WaitUntilWritten();
    TheStore() = Store{};
}

}  // namespace core
