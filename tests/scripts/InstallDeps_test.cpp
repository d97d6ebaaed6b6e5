// scripts/install-deps.sh as a normal user on a Debian without sudo: it needs neither root nor
// sudo when nothing is missing, and otherwise prints the one command to run as root.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A PATH of its own: a user id of 1000, no sudo, and dpkg-query answering `installed`.
class WithoutSudo : public ::testing::Test {
protected:
    void Tool(const std::string& name, const std::string& body) {
        fixtures::WriteFile(bin.File(name), "#!/bin/sh\n" + body + "\n");
        fs::permissions(bin.File(name), fs::perms::owner_all);
    }
    int Run(bool installed, std::string& output) {
        Tool("id", "echo 1000");
        Tool("dpkg-query", installed ? "echo 'install ok installed'" : "exit 1");
        fs::create_symlink("/bin/grep", bin.File("grep"));
        return testing_support::RunCommand(
            "PATH=" + bin.path() + " /bin/bash " + TAVRIN_SOURCE_DIR + "/scripts/install-deps.sh",
            bin.File("out.txt"), output);
    }

    testing_support::TempDir bin;
};

TEST_F(WithoutSudo, NothingMissingNeedsNeitherRootNorSudo) {
    std::string output;
    EXPECT_EQ(Run(true, output), 0) << output;
    EXPECT_EQ(output, "");
}

TEST_F(WithoutSudo, MissingPackagesGiveTheOneCommandToRunAsRoot) {
    std::string output;
    EXPECT_EQ(Run(false, output), 1) << output;
    EXPECT_NE(output.find("\n  apt-get install -y --no-install-recommends build-essential cmake"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find(" openssl "), std::string::npos) << output;
    EXPECT_EQ(output.find("command not found"), std::string::npos) << output;
}

}  // namespace
