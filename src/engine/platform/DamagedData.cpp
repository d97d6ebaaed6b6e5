/*
 * Collects reports about packaged files in one process-wide list, each stamped with the data
 * folder current when it was made. The Report functions log the reason and append; Reports and
 * DataUnusable filter by the folder current when they are asked, so older entries stay in the list
 * but no longer show.
 */
#include "engine/platform/DamagedData.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
struct Entry {
    std::string folder;
    DamagedData::Problem problem;
    bool wholeData = false;
};

// Built on first use, so a report made before main finds the list ready.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void Add(const std::string& file, DamagedData::Kind kind, bool wholeData = false) {
    Entries().push_back({Paths::DataPath(), {file, kind}, wholeData});
}
}  // namespace

void DamagedData::Report(const std::string& file, const std::string& reason) {
    Log::Error("The packaged file ", file, " is damaged: ", reason);
    Add(file, Kind::Damaged);
}

void DamagedData::ReportMissing(const std::string& file) {
    Log::Error("The packaged file ", file, " is missing");
    Add(file, Kind::Missing);
}

void DamagedData::ReportUnreadable(const std::string& path) {
    // A path that does not exist adds nothing here; the reader may call ReportMissing itself. Only
    // the last part of the path is kept as the name.
    if (PackagedFiles::Exists(path))
        Report(std::filesystem::path(path).filename().string(), "not a readable file");
}

void DamagedData::ReportData(Kind kind, const std::string& reason) {
    Log::Error("The game data ", Paths::DataPath(),
               kind == Kind::Missing ? " is missing: " : " is damaged: ", reason);
    Add(std::filesystem::path(Paths::DataPath()).filename().string(), kind, true);
}

bool DamagedData::DataUnusable() {
    const std::vector<Entry>& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [](const Entry& entry) {
        return entry.wholeData && entry.folder == Paths::DataPath();
    });
}

std::vector<DamagedData::Problem> DamagedData::Reports() {
    // Files inside data that cannot be read at all are not worth naming.
    const bool wholeData = DataUnusable();
    std::vector<Problem> problems;
    for (const Entry& entry : Entries()) {
        // Once the data as a whole is reported, the entries for single files are left out,
        // including those made before it.
        if (entry.folder != Paths::DataPath() || (wholeData && !entry.wholeData)) continue;
        // The first report of a name wins: a file reported Missing and later Damaged is listed
        // once, as Missing.
        const bool named =
            std::any_of(problems.begin(), problems.end(),
                        [&](const Problem& problem) { return problem.file == entry.problem.file; });
        if (!named) problems.push_back(entry.problem);
    }
    return problems;
}

}  // namespace engine
