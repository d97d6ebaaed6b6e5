/*
 * Keeps a process-wide list of damaged files, each tagged with the data folder in use when it was
 * reported. Reading filters by the current folder, so returning to an earlier folder brings its
 * reports back.
 */
#include "engine/platform/DamagedData.h"

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
struct Entry {
    std::string folder;
    std::string line;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void DamagedData::Report(const std::string& file, const std::string& reason) {
    Log::Error("The packaged file ", file, " is damaged: ", reason);
    Entries().push_back({Paths::DataPath(), file});
}

void DamagedData::ReportUnreadable(const std::string& path) {
    std::error_code ec;
    // With an error code, a failed check does not throw but counts as nothing there.
    if (std::filesystem::exists(path, ec))
        Report(std::filesystem::path(path).filename().string(), "not a readable file");
}

std::vector<std::string> DamagedData::Reports() {
    std::vector<std::string> lines;
    for (const Entry& entry : Entries())
        if (entry.folder == Paths::DataPath()) lines.push_back(entry.line);
    return lines;
}

}  // namespace engine
