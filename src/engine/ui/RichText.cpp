/*
 * Parses in three steps: Tokenize cuts the text into plain pieces and well-formed tags,
 * ParseRichText pairs the tags, and a last pass builds the runs with a stack of colours. The
 * tokens cover the text without gaps, so an unpaired tag can be put back as written.
 */
#include "engine/ui/RichText.h"

namespace engine {
namespace {
constexpr std::string_view OPEN_PREFIX = "<color=";
constexpr std::string_view CLOSE_TAG = "</color>";

// The source is a view into the caller's text, so tokens must not outlive it.
struct Token {
    enum class Kind { Text, Open, Close } kind;
    std::string_view source;  // the text, or the tag as written
    Color color{};
    bool matched = false;
};

// The colour of an opening tag starting at `text` ("<color=…>"), and the tag's length.
std::optional<Color> ParseOpenTag(std::string_view text, std::size_t& length) {
    if (!text.starts_with(OPEN_PREFIX)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = text.substr(OPEN_PREFIX.size(), end - OPEN_PREFIX.size());
    // At least two characters, so that a lone quote is not taken for both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // Color::Parse would also take digits without '#'; tags need it.
    if (value.empty() || value.front() != '#') return std::nullopt;
    // Set even if the colour then fails to parse; Tokenize uses it for an opening tag only when a
    // colour came back.
    length = end + 1;
    return Color::Parse(value);
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    auto flushText = [&](std::size_t upTo) {
        if (upTo > textStart)
            tokens.push_back({Token::Kind::Text, text.substr(textStart, upTo - textStart)});
    };
    for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i)) {
        const std::string_view rest = text.substr(i);
        std::size_t length = 0;
        if (const std::optional<Color> color = ParseOpenTag(rest, length)) {
            flushText(i);
            tokens.push_back({Token::Kind::Open, rest.substr(0, length), *color});
        } else if (rest.starts_with(CLOSE_TAG)) {
            flushText(i);
            length = CLOSE_TAG.size();
            tokens.push_back({Token::Kind::Close, rest.substr(0, length)});
        } else {
            // A '<' that starts no known tag stays in the pending text, as textStart does not
            // move; the search resumes one character on.
            ++i;
            continue;
        }
        i += length;
        textStart = i;
    }
    flushText(text.size());
    return tokens;
}

void Append(std::vector<RichTextRun>& runs, std::string_view text, std::optional<Color> color) {
    if (text.empty()) return;
    // Text on either side of an unpaired tag ends up in one run with it.
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}
}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    // Pair each closing tag with the nearest open one; whatever is left unpaired is plain text.
    std::vector<std::size_t> open;
    // In "<color=#FF0000>a<color=#00FF00>b</color>" the closing tag pairs with the second opening
    // one. The first stays text, giving "<color=#FF0000>a" without a colour and "b" in green.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
    std::vector<RichTextRun> runs;
    std::vector<Color> colors;
    for (const Token& t : tokens) {
        // The innermost open colour wins; popping it brings back the one around it.
        const std::optional<Color> current =
            colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        if (t.kind == Token::Kind::Text || !t.matched) {
            Append(runs, t.source, current);
        } else if (t.kind == Token::Kind::Open) {
            colors.push_back(t.color);
        } else {
            // Never empty here: a matched closing tag has its opening one earlier in the list, and
            // pairs nest.
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace engine
