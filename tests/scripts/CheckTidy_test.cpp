// scripts/check-tidy.sh over a source tree of one file and one header: a file is checked again
// exactly when something its result depends on has changed since it passed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One check keeps the expected findings predictable. Treating warnings as errors turns a finding
// into a failing run, and the header filter matches the src folder of the temporary tree, so
// findings in a.h are reported too.
constexpr const char* CONFIG =
    "Checks: '-*,modernize-use-nullptr'\nWarningsAsErrors: '*'\n"
    "HeaderFilterRegex: '/(src|tests|tools|bench)/'\n";

// Each test gets a new fixture and so a new tree, which means its first run has no earlier pass to
// rely on.
class CheckTidy : public ::testing::Test {
protected:
    CheckTidy() {
        // copy_file does not create folders, so this one has to exist first; WriteFile makes the
        // parents of the files below itself.
        fs::create_directories(tree.File("scripts"));
        for (const char* script : {"scripts/check-tidy.sh", "scripts/check-tidy.py"})
            fs::copy_file(std::string(TAVRIN_SOURCE_DIR) + "/" + script, tree.File(script));
        fixtures::WriteFile(tree.File(".clang-tidy"), CONFIG);
        fixtures::WriteFile(tree.File("src/a.h"), "int* Get();\n");
        fixtures::WriteFile(tree.File("src/a.cpp"),
                            "#include \"a.h\"\nint* Get() { return nullptr; }\n");
        // The single entry makes this a project of one file. It is put together at run time
        // because the tree's path differs from run to run.
        fixtures::WriteFile(tree.File("build/compile_commands.json"),
                            R"([{"directory": ")" + tree.File("build") +
                                R"(", "command": "/usr/bin/c++ -std=c++20 -I)" + tree.File("src") +
                                " -o a.o -c " + tree.File("src/a.cpp") + R"(", "file": ")" +
                                tree.File("src/a.cpp") + "\"}]");
    }

    // The exit status; `output` is what the check printed.
    int Check(std::string& output) {
        return testing_support::RunCommand("TAVRIN_TIDY_JOBS=1 /bin/bash " +
                                               tree.File("scripts/check-tidy.sh") + " " +
                                               tree.File("build"),
                                           tree.File("out.txt"), output);
    }
    // With 1 the file must have been checked in this run, with 0 its earlier pass must have been
    // reused. A failing run is reported here as well, with its output, whatever the count says.
    bool Checked(int files) {
        std::string output;
        const int status = Check(output);
        EXPECT_EQ(status, 0) << output;
        return output.find(std::to_string(files) + " of 1 files checked") != std::string::npos;
    }
    void Header(const std::string& text) { fixtures::WriteFile(tree.File("src/a.h"), text); }

    testing_support::TempDir tree;
};

// The steps build on each other: each expects the pass left by the one before, so their order
// matters.
TEST_F(CheckTidy, AFileIsCheckedAgainOnlyWhenWhatItsResultDependsOnHasChanged) {
    EXPECT_TRUE(Checked(1));
    EXPECT_TRUE(Checked(0)) << "nothing changed";

    // Only the header changes, and only by a comment; a.cpp, the file that gets checked, stays as
    // it was.
    Header("int* Get();\n// a comment\n");
    EXPECT_TRUE(Checked(1)) << "a header it includes changed";
    EXPECT_TRUE(Checked(0));

    // The added line is a YAML comment, so even a change that leaves the settings alone calls for
    // a new check.
    fixtures::WriteFile(tree.File(".clang-tidy"), std::string(CONFIG) + "# another check soon\n");
    EXPECT_TRUE(Checked(1)) << "the configuration changed";
}

TEST_F(CheckTidy, AFindingFailsEveryRunUntilItIsMendedOrExcused) {
    // The literal 0 returned as a pointer sits on the second line, hence a.h:2: below. The text
    // ends without a line break so that the excuse can be added to that same line.
    const std::string finding = "int* Get();\ninline int* Null() { return 0; }";
    Header(finding + "\n");
    // The second run shows that a failure is not remembered as a pass.
    for (int run = 0; run < 2; ++run) {
        std::string output;
        EXPECT_EQ(Check(output), 1) << output;
        EXPECT_NE(output.find("a.h:2:"), std::string::npos) << output;
        EXPECT_NE(output.find("[modernize-use-nullptr"), std::string::npos) << output;
    }

    Header(finding + "  // NOLINT\n");
    EXPECT_TRUE(Checked(1));
    // Taking the excuse back must be seen, though the code is the same.
    Header(finding + "\n");
    std::string output;
    EXPECT_EQ(Check(output), 1) << output;
}

}  // namespace
