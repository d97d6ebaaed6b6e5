#pragma once
// Small helpers over nlohmann::json for data and settings files: parsing that reports a readable
// reason instead of throwing, typed reads that fall back to a default when a key is missing or
// holds the wrong type, and output that never throws. Objects keep their keys in insertion
// order (ordered_json), so written files follow the order of the record's fields.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using JsonValue = nlohmann::ordered_json;

class Json {
public:
    // Deeper nesting than any real file needs is refused as damaged before it is parsed.
    static constexpr std::size_t MAX_DEPTH = 256;

    // Nothing, with `error` set to "line L, column C: reason", when the text is not JSON, nests
    // deeper than MAX_DEPTH or holds a number out of a double's range. Never throws.
    // A leading UTF-8 byte-order mark is skipped.
    static std::optional<JsonValue> Parse(std::string_view text, std::string& error);
    static std::optional<JsonValue> Parse(const std::vector<std::uint8_t>& bytes,
                                          std::string& error);

    // The member `key` of `object` when it exists and has the asked type, otherwise the default.
    // Integers must fit an int; a float accepts any number within a float's range.
    static int GetInt(const JsonValue& object, std::string_view key, int defaultValue = 0);
    static float GetFloat(const JsonValue& object, std::string_view key, float defaultValue = 0.0f);
    static bool GetBool(const JsonValue& object, std::string_view key, bool defaultValue = false);
    static std::string GetString(const JsonValue& object, std::string_view key,
                                 const std::string& defaultValue = "");
    // The value as an int when it is an integer that fits one.
    static std::optional<int> AsInt(const JsonValue& value);
    // The value as a float when it is a number within a float's range.
    static std::optional<float> AsFloat(const JsonValue& value);
    // The member when it exists (any type), else nullptr.
    static const JsonValue* Find(const JsonValue& object, std::string_view key);

    // No white space at all. Invalid UTF-8 in strings is replaced rather than throwing.
    static std::string Compact(const JsonValue& value);
    // Indented by two spaces, for files people read.
    static std::string Pretty(const JsonValue& value);
};

}  // namespace engine
