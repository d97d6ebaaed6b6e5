#pragma once
// The packaged files found missing or damaged while the game starts (the data itself, the
// catalogue, the settings, the texts): each reader reports its file here and the start-up screen
// says so instead of opening a game that cannot work. Reports belong to the data folder they were
// made in, so a new folder (as between tests) starts clean. Process-wide; no instances.

#include <string>
#include <vector>

namespace engine {

class DamagedData {
public:
    enum class Kind { Missing, Damaged };
    struct Problem {
        std::string file;  // the data-relative name, or the data's own name
        Kind kind;
    };

    // `file` is the data-relative name; `reason` says what is wrong with it. Only logged, for
    // whoever helps the player: the screen names the file and the kind.
    static void Report(const std::string& file, const std::string& reason);
    static void ReportMissing(const std::string& file);
    // For a packaged file that could not be read: a report when the file is there but cannot be
    // read (a missing file is the reader's own business).
    static void ReportUnreadable(const std::string& path);
    // The data folder or archive as a whole: no file inside it can be read.
    static void ReportData(Kind kind, const std::string& reason);
    static bool DataUnusable();
    // The files reported in the current data folder, each once with its first report, in order.
    static std::vector<Problem> Reports();
};

}  // namespace engine
