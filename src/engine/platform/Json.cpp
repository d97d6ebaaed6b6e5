/*
 * Turns text into a JSON tree and reads typed values out of it. Parsing runs in a fixed order: the
 * byte-order mark is dropped, the nesting is scanned, then the library's parser runs, so positions
 * in error messages count from after the mark. The Get functions go through Find and then a type
 * check, and end in the caller's default when either fails. No state is kept between calls.
 */
#include "engine/platform/Json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 0: reason",
// counting the line after a newline it has just read; keep only the reason.
std::string Reason(const nlohmann::json::parse_error& e) {
    const std::string what = e.what();
    // The search starts at "line " because earlier text could hold a ": " of its own. Without
    // "line " the inner find gives npos, the outer one then finds nothing, and the whole message
    // is kept.
    const std::size_t at = what.find(": ", what.find("line "));
    return at == std::string::npos ? what : what.substr(at + 2);
}

// The line and column of the character at `offset`, counting both from 1.
std::string Location(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        column = text[i] == '\n' ? 1 : column + 1;
        line += text[i] == '\n';
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string_view WithoutBom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

// The offset of the bracket that opens level MAX_DEPTH + 1, or npos. A cheap pass before the
// tree parser, whose nesting would otherwise be bounded only by the stack.
std::size_t TooDeepAt(std::string_view text) {
    std::size_t depth = 0;
    // Brackets inside strings do not nest, so strings are tracked; `escaped` keeps the quote in \"
    // from ending one early.
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Json::MAX_DEPTH) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test keeps a stray closing bracket from wrapping the unsigned count
            // round to a huge depth; the parser reports that bracket itself.
            --depth;
        }
    }
    return std::string_view::npos;
}

// Tested before narrowing, since converting a double beyond a float's range is undefined: 1e39 is
// a fine double but is refused here.
bool FitsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

}  // namespace

std::optional<JsonValue> Json::Parse(std::string_view text, std::string& error) {
    text = WithoutBom(text);
    if (const std::size_t deep = TooDeepAt(text); deep != std::string_view::npos) {
        error =
            Location(text, deep) + ": nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return std::nullopt;
    }
    // parse_error derives from exception, so its handler must come first, or the general one would
    // take it and the position would be lost.
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and names the last character read, the one that broke the parse.
        error = Location(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + Reason(e);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double, for one.
        error = e.what();
    }
    return std::nullopt;
}

// The view borrows the vector's memory for the length of the call. Empty input is a parse error,
// not an empty object.
std::optional<JsonValue> Json::Parse(const std::vector<std::uint8_t>& bytes, std::string& error) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                 error);
}

// The pointer leads into `object` and holds only while that object lives and gains or loses no
// members. An array, a number or null acts like an object without the key.
const JsonValue* Json::Find(const JsonValue& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<int> Json::AsInt(const JsonValue& value) {
    // is_number_integer is also true for unsigned values, so this test must come first:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range
    // check. A number stored as floating point, such as 3.0, matches neither branch.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<float> Json::AsFloat(const JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (!FitsFloat(number)) return std::nullopt;
    return static_cast<float>(number);
}

int Json::GetInt(const JsonValue& object, std::string_view key, int defaultValue) {
    const JsonValue* value = Find(object, key);
    return value ? AsInt(*value).value_or(defaultValue) : defaultValue;
}

float Json::GetFloat(const JsonValue& object, std::string_view key, float defaultValue) {
    const JsonValue* value = Find(object, key);
    return value ? AsFloat(*value).value_or(defaultValue) : defaultValue;
}

bool Json::GetBool(const JsonValue& object, std::string_view key, bool defaultValue) {
    const JsonValue* value = Find(object, key);
    // The type is checked first because get<bool> throws on anything but a boolean; 0 and 1 give
    // the default.
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

std::string Json::GetString(const JsonValue& object, std::string_view key,
                            const std::string& defaultValue) {
    const JsonValue* value = Find(object, key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

std::string Json::Compact(const JsonValue& value) {
    // An indent of -1 puts everything on one line, and the false leaves non-ASCII characters as
    // UTF-8 instead of escaping them. The default error handler would throw on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::Pretty(const JsonValue& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
