#pragma once
// The packaged files found damaged while the game starts (the catalogue, the settings, the service
// texts): each reader reports its file here and the start-up screen says so instead of opening a
// game that cannot work. Reports belong to the data folder they were made in, so a new folder
// (as between tests) starts clean. Process-wide; no instances.

#include <string>
#include <vector>

namespace engine {

class DamagedData {
public:
    // `file` is the data-relative name; `reason` says what is wrong with it. Also logged.
    static void Report(const std::string& file, const std::string& reason);
    // For a packaged file that could not be read: a report when something other than a readable
    // file is at `path` (a missing file is the reader's own business).
    static void ReportUnreadable(const std::string& path);
    // The files reported in the current data folder, in order (the reasons are in the log).
    static std::vector<std::string> Reports();
};

}  // namespace engine
