#include "iqtest/IQTestDataController.h"

#include <string>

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
    if (!iQTestLevelDatas || index < 0 ||
        static_cast<std::size_t>(index) >= iQTestLevelDatas->size())
        return nullptr;
    return &(*iQTestLevelDatas)[static_cast<std::size_t>(index)];
}

}  // namespace iqtest
