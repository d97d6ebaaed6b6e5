#pragma once
// Writes JSON that stays readable and diffable: a record or list of plain values that fits in
// `width` characters stands on one line; anything else is broken up, one member a line.

#include <nlohmann/json.hpp>
#include <string>

namespace contentkit {

using Json = nlohmann::ordered_json;

std::string JsonText(const Json& value, std::size_t width = 120);

}  // namespace contentkit
