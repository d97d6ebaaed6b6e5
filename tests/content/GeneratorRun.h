#pragma once
// Runs a content generator on an output folder and compares what it wrote with the packaged
// data, file by file, so a committed file that drifts from its generator fails a test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include "support/FixtureData.h"

namespace content_tests {

inline const std::filesystem::path PACKAGED_DATA =
    std::filesystem::path(TAVRIN_SOURCE_DIR) / "data";

using FileTexts = std::map<std::string, std::string>;  // relative path -> contents

// The `files` and every file under the `pictures` folder that exist under `root`.
inline FileTexts GeneratedFiles(const std::filesystem::path& root,
                                std::initializer_list<const char*> files, const char* pictures) {
    namespace fs = std::filesystem;
    FileTexts found;
    for (const char* name : files)
        if (fs::exists(root / name)) found[name] = fixtures::ReadFile(root / name);
    if (fs::exists(root / pictures))
        for (const auto& entry : fs::recursive_directory_iterator(root / pictures))
            if (entry.is_regular_file())
                found[fs::relative(entry.path(), root).generic_string()] =
                    fixtures::ReadFile(entry.path());
    return found;
}

// The generator's exit status, writing into `folder`.
inline int RunGenerator(const char* generator, const std::string& folder,
                        const std::string& arguments) {
    const std::string command =
        std::string("\"") + generator + "\" \"" + folder + "\" " + arguments + " > /dev/null";
    return std::system(command.c_str());
}

// Every freshly generated file is committed as it stands, and every committed one is still
// generated; `regenerate` says what to regenerate.
inline void ExpectCommitted(const FileTexts& fresh, const FileTexts& packaged,
                            const char* regenerate) {
    for (const auto& [name, text] : fresh) {
        const auto it = packaged.find(name);
        if (it == packaged.end())
            ADD_FAILURE() << "data/" << name << " is not committed: regenerate " << regenerate;
        else if (it->second != text)
            ADD_FAILURE() << "data/" << name
                          << " differs from the generator's output: regenerate it";
    }
    for (const auto& [name, text] : packaged)
        if (!fresh.count(name))
            ADD_FAILURE() << "data/" << name << " is no longer generated: remove it";
}

}  // namespace content_tests
