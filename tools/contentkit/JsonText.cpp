/*
 * Lays out JSON recursively: a value that may stand on one line is copied from its flat form, and
 * any other is opened up with its members two spaces deeper.
 */
#include "JsonText.h"

namespace contentkit {
namespace {

std::string Scalar(const Json& value) {
    // The last argument turns off ASCII escaping, so accented letters stay readable as UTF-8. Keys
    // pass through here as well, which quotes and escapes them.
    return value.dump(-1, ' ', false);
}

std::string Flat(const Json& value) {
    if (!value.is_structured()) return Scalar(value);
    std::string text(1, value.is_object() ? '{' : '[');
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) text += ", ";
        first = false;
        if (value.is_object()) text += Scalar(it.key()) + ": ";
        text += Flat(*it);
    }
    return text + (value.is_object() ? '}' : ']');
}

bool HoldsOnlyPlainValues(const Json& value) {
    for (const Json& member : value)
        if (member.is_structured()) return false;
    return true;
}

// A container inside another always breaks up the outer one, however short: [1, 2] stays on one
// line, but [[1, 2]] takes three. Empty containers stay as {} or [].
void Write(const Json& value, std::size_t indent, std::size_t width, std::string& out) {
    const std::string flat = Flat(value);
    if (!value.is_structured() || value.empty() ||
        (HoldsOnlyPlainValues(value) && indent + flat.size() <= width)) {
        out += flat;
        return;
    }
    const std::string pad(indent + 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (value.is_object()) out += Scalar(it.key()) + ": ";
        Write(*it, indent + 2, width, out);
    }
    out += '\n' + std::string(indent, ' ') + (value.is_object() ? '}' : ']');
}

}  // namespace

std::string JsonText(const Json& value, std::size_t width) {
    std::string out;
    Write(value, 0, width, out);
    return out + '\n';
}

}  // namespace contentkit
