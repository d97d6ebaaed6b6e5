#include "iqtest/IQTestDataController.h"

#include <string>

#include "core/ItemAt.h"
#include "engine/platform/Paths.h"

namespace iqtest {

const std::vector<core::IQTestLevelData>& IQTestDataController::LoadedTests() {
    // Keyed by path, so a run pointed at another data folder reads that folder's tests.
    static std::string loadedFrom;
    static std::vector<core::IQTestLevelData> tests;
    const std::string path = engine::Paths::Data(core::IQ_TESTS_FILE);
    if (path != loadedFrom) {
        tests = core::LoadIQTests(path);
        loadedFrom = path;
    }
    return tests;
}

void IQTestDataController::Awake() {
    iQTestLevelDatas = &LoadedTests();
}

const core::IQTestLevelData* IQTestDataController::TestAt(int index) const {
    return iQTestLevelDatas ? core::ItemAt(*iQTestLevelDatas, index) : nullptr;
}

}  // namespace iqtest
