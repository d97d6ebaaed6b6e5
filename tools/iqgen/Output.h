#pragma once
// The files the generator writes, as text: iqtests.json, every picture under sprites/iq/ and the
// choices audit (what each answer shows, for checking that the answers alone give nothing away).

#include <map>
#include <string>
#include <vector>

#include "Plan.h"

namespace iqgen {

constexpr const char* SPRITE_ROOT = "sprites/iq/";

// File path relative to the data folder -> contents.
std::map<std::string, std::string> RenderFiles(const std::vector<Test>& tests);
std::string ChoicesAudit(const std::vector<Test>& tests);

}  // namespace iqgen
