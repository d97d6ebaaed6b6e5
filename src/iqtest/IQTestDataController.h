#pragma once
// The IQ tests a screen offers: test i of the selection screen is element i. The records are read
// from the packaged "iqtests.json" once per run and shared by both IQ screens (only the answers'
// isSelected flag changes at run time). Lives on an object of its screen; the records outlive it.

#include <vector>

#include "core/IQTestContent.h"
#include "engine/scene/Component.h"

namespace iqtest {

class IQTestDataController : public engine::Component {
public:
    // The tests, taken when the object is created; empty when the file is missing or unreadable.
    const std::vector<core::IQTestLevelData>* iQTestLevelDatas = nullptr;

    // The tests of the packaged data folder, read on first use; a missing or broken file is logged
    // once and gives no tests.
    static const std::vector<core::IQTestLevelData>& LoadedTests();
    // The test at index, or nullptr when there is none.
    const core::IQTestLevelData* TestAt(int index) const;

protected:
    void Awake() override;
};

}  // namespace iqtest
