/*
 * Walks JSON text with a single position that only moves forward, throwing at the first fault. The
 * public reads skip white space through Peek, decide by the next character and leave the position
 * just after what they took. Objects and arrays share one `first` flag, which tells whether a
 * comma is due before the next member. Strings are returned as views of the text, and are copied
 * to `scratch` only when they hold an escape. SkipValue passes over a whole value, nested ones
 * included, still checking its syntax.
 */
#include "core/JsonPullReader.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace core {
namespace {
constexpr int MAX_SKIP_DEPTH = 256;  // deeper nesting in a save can only be damage

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes a code point as one to four UTF-8 bytes, the lead byte telling the length and each later
// byte carrying six bits. For 0xE9 the second branch gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
// 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
}  // namespace

// Only a view is kept, so the caller's text must outlive the reader and the views it hands out.
JsonPullReader::JsonPullReader(std::string_view json) : text(json) {}

// Moves past white space but not past the character it returns. '\0' stands for the end of the
// text.
char JsonPullReader::Peek() {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    return pos < text.size() ? text[pos] : '\0';
}

void JsonPullReader::Expect(char c) {
    if (Peek() != c) {
        // Built by hand to put `c` between the quotes; Fail copies it into the exception before
        // the array goes out of scope.
        const char message[] = {'e', 'x', 'p', 'e', 'c', 't', 'e', 'd', ' ', '\'', c, '\'', '\0'};
        Fail(message);
    }
    ++pos;
}

void JsonPullReader::Fail(const char* message) const {
    throw JsonReadError(std::string(message) + " at offset " + std::to_string(pos));
}

void JsonPullReader::BeginObject() {
    Expect('{');
    first = true;
}

void JsonPullReader::BeginArray() {
    Expect('[');
    first = true;
}

// Returns true when a member follows and false once the closing bracket is taken. One flag serves
// any nesting: the first call clears it, so when an inner container has been read to its end, the
// outer one rightly expects a comma or its own bracket. A caller must therefore go on until false.
// In "[1,]" the comma gives true, and the read that follows fails on the bracket.
bool JsonPullReader::AtFirstMember(char closing) {
    const char c = Peek();
    if (first) {
        first = false;
        if (c == closing) {
            ++pos;
            return false;
        }
        return true;
    }
    if (c == closing) {
        ++pos;
        return false;
    }
    Expect(',');
    return true;
}

bool JsonPullReader::NextKey(std::string_view& key) {
    if (!AtFirstMember('}')) return false;
    if (Peek() != '"') Fail("expected a key");
    key = ReadString();
    Expect(':');
    return true;
}

bool JsonPullReader::NextElement() {
    return AtFirstMember(']');
}

// The position must be on the opening quote, so callers Peek first. Without escapes the result is
// a view of the text; from the first backslash on it is built in `scratch`, which the next string
// with an escape overwrites, be it key or value.
std::string_view JsonPullReader::ReadString() {
    ++pos;  // the opening quote, checked by the caller
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] != '"' && text[pos] != '\\') {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // pass for control characters.
        if (static_cast<unsigned char>(text[pos]) < 0x20) Fail("control character in a string");
        ++pos;
    }
    if (pos >= text.size()) Fail("unterminated string");
    // The post-increment measures up to the closing quote and then steps past it.
    if (text[pos] == '"') return text.substr(start, pos++ - start);

    scratch.assign(text.substr(start, pos - start));
    while (true) {
        if (pos >= text.size()) Fail("unterminated string");
        const char c = text[pos++];
        if (c == '"') return scratch;
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
        if (c != '\\') {
            scratch += c;
            continue;
        }
        if (pos >= text.size()) Fail("unterminated string");
        switch (const char e = text[pos++]) {
            case '"':
            case '\\':
            case '/':
                scratch += e;
                break;
            case 'b':
                scratch += '\b';
                break;
            case 'f':
                scratch += '\f';
                break;
            case 'n':
                scratch += '\n';
                break;
            case 'r':
                scratch += '\r';
                break;
            case 't':
                scratch += '\t';
                break;
            case 'u': {
                auto readHex = [this] {
                    // Checked once for all four digits, so the loop can index without looking at
                    // the end.
                    if (pos + 4 > text.size()) Fail("short \\u escape");
                    unsigned value = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = HexValue(text[pos++]);
                        if (h < 0) Fail("bad \\u escape");
                        value = value * 16 + static_cast<unsigned>(h);
                    }
                    return value;
                };
                unsigned code = readHex();
                // A code above 0xFFFF comes as two escapes, high half first, each carrying ten
                // bits. D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Either half
                // alone is refused, as it stands for no character.
                if (code >= 0xD800 && code < 0xDC00) {
                    if (pos + 2 > text.size() || text[pos] != '\\' || text[pos + 1] != 'u')
                        Fail("lone surrogate");
                    pos += 2;
                    const unsigned low = readHex();
                    if (low < 0xDC00 || low >= 0xE000) Fail("lone surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    Fail("lone surrogate");
                }
                AppendUtf8(scratch, code);
                break;
            }
            default:
                Fail("bad escape");
        }
    }
}

int JsonPullReader::ReadInt() {
    const char c = Peek();
    if (c != '-' && !IsDigit(c)) Fail("expected a whole number");
    const std::size_t start = pos;
    long long value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    pos = static_cast<std::size_t>(end - text.data());
    if (error != std::errc()) Fail("bad whole number");
    // from_chars stops at the first character that isn't a digit, so "1.5" would pass as 1 and
    // leave ".5" for the next read.
    if (pos < text.size() && (text[pos] == '.' || text[pos] == 'e' || text[pos] == 'E'))
        Fail("expected a whole number");
    // Parsed as long long so that a value just past int is seen here rather than wrapped by the
    // cast.
    if (value < INT_MIN || value > INT_MAX) Fail("whole number out of range");
    return static_cast<int>(value);
}

int JsonPullReader::ReadClampedInt(int lowest, int highest) {
    const char c = Peek();
    if (c != '-' && !IsDigit(c)) Fail("expected a whole number");
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    // Too big even for long long: `value` was left untouched, so the sign picks the extreme and
    // the clamp does the rest. With limits 0 and 100, a number of thirty digits gives 100. `end`
    // is past all the digits, so reading goes on normally.
    if (error == std::errc::result_out_of_range) {
        value = c == '-' ? LLONG_MIN : LLONG_MAX;
    } else if (error != std::errc()) {
        Fail("bad whole number");
    }
    pos = static_cast<std::size_t>(end - text.data());
    if (pos < text.size() && (text[pos] == '.' || text[pos] == 'e' || text[pos] == 'E'))
        Fail("expected a whole number");
    return static_cast<int>(std::clamp<long long>(value, lowest, highest));
}

std::string_view JsonPullReader::ReadText() {
    if (Peek() != '"') Fail("expected a string");
    return ReadString();
}

// Starts at the current position without skipping white space. A text that ends early gives a
// shorter substr, which fails the comparison.
void JsonPullReader::ExpectWord(std::string_view word) {
    if (text.substr(pos, word.size()) != word) Fail("bad literal");
    pos += word.size();
}

bool JsonPullReader::ReadBool() {
    const char c = Peek();
    if (c == 't') {
        ExpectWord("true");
        return true;
    }
    if (c == 'f') {
        ExpectWord("false");
        return false;
    }
    Fail("expected true or false");
}

// Anything not starting with 'n' is left unread for the caller's next read; an 'n' that doesn't
// begin "null" throws.
bool JsonPullReader::ReadNull() {
    if (Peek() != 'n') return false;
    ExpectWord("null");
    return true;
}

// Checks the form without computing a value, so fractions, exponents and numbers too large for any
// type can be skipped.
void JsonPullReader::SkipNumber() {
    if (pos < text.size() && text[pos] == '-') ++pos;
    if (pos >= text.size() || !IsDigit(text[pos])) Fail("bad number");
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (pos >= text.size() || !IsDigit(text[pos])) Fail("bad number");
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (pos >= text.size() || !IsDigit(text[pos])) Fail("bad number");
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
}

void JsonPullReader::SkipMemberKey() {
    if (Peek() != '"') Fail("expected a key");
    ReadString();
    Expect(':');
}

void JsonPullReader::SkipValue() {
    // Containers are walked with a stack of their closing brackets, so unknown data costs no
    // recursion; only absurd nesting is refused.
    char closers[MAX_SKIP_DEPTH];
    int depth = 0;
    while (true) {
        const char c = Peek();
        if (c == '{' || c == '[') {
            ++pos;
            const char closing = c == '{' ? '}' : ']';
            // An empty container is a finished value and never goes on the stack, so it doesn't
            // count towards the depth limit.
            if (Peek() == closing) {
                ++pos;
            } else {
                if (depth == MAX_SKIP_DEPTH) Fail("nesting too deep");
                closers[depth++] = closing;
                if (closing == '}') SkipMemberKey();
                continue;
            }
        } else if (c == '"') {
            ReadString();
        } else if (c == 't' || c == 'f') {
            ReadBool();
        } else if (c == 'n') {
            ExpectWord("null");
        } else if (c == '-' || IsDigit(c)) {
            SkipNumber();
        } else {
            Fail("expected a value");
        }
        // A value has ended: close finished containers, or move on to the next member.
        while (true) {
            // Tested before Peek, so nothing after the skipped value is read. For {"a":[1,2]} the
            // stack grows to two, the comma after 1 leads to another value, and the two brackets
            // bring it back to 0.
            if (depth == 0) return;
            const char after = Peek();
            if (after == closers[depth - 1]) {
                ++pos;
                --depth;
            } else if (after == ',') {
                ++pos;
                if (closers[depth - 1] == '}') SkipMemberKey();
                break;
            } else {
                Fail("expected ',' or a closing bracket");
            }
        }
    }
}

void JsonPullReader::ExpectEnd() {
    // Peek also returns '\0' for a real zero byte in the text; the position tells that from the
    // end.
    if (Peek() != '\0' || pos != text.size()) Fail("unexpected text after the end");
}

}  // namespace core
