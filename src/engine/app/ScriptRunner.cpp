/*
 * Turns script text into steps and plays them between frames. Parsing stops at the first bad line
 * and yields no runner, so playback starts only from a script whose lines were all accepted. The
 * runner keeps its place between calls: the current step's coroutine stays suspended across a
 * frame, and a step that ends without waiting gives way to the next within the same call. Errors
 * carry the script name, line number and source line.
 */
#include "engine/app/ScriptRunner.h"

#include <sstream>

namespace engine {
namespace {
// Splits a line into words; a word in double quotes may hold spaces and \" or \\.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash needs a character after it: a lone one at the end of the line is
                // kept as text, and the quote is then reported as not closed. Consuming the
                // escaped character here keeps an escaped quote from ending the word.
                if (c == '\\' && i < line.size()) {
                    // "\n" stands for a line break; any other escaped character for itself.
                    const char escaped = line[i++];
                    word += escaped == 'n' ? '\n' : escaped;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        // Pushed even when empty, so "" passes an empty argument. A closing quote ends the word,
        // so "a"b gives two words, a and b.
        words.push_back(std::move(word));
    }
    return true;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}
}  // namespace

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    ScriptRunner runner;
    runner.scriptName = name;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string line = raw;
        // '#' starts a comment, except inside a quoted text.
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line.resize(i);
                break;
            }
        }
        // Trimmed after the comment is cut, so a line holding only a comment becomes empty and is
        // skipped, though lineNumber has counted it.
        line = Trim(line);
        if (line.empty()) continue;

        auto fail = [&](const std::string& reason) {
            error = name + ":" + std::to_string(lineNumber) + ": " + line + ": " + reason;
            return std::nullopt;
        };
        std::vector<std::string> w;
        std::string tokenError;
        if (!Tokenize(line, w, tokenError)) return fail(tokenError);

        ScriptStep step;
        step.line = lineNumber;
        step.source = line;
        std::string usage;
        if (!ParseScriptStep(w, step, usage)) return fail(usage);
        runner.steps.push_back(std::move(step));
    }
    return runner;
}

ScriptRunner::Status ScriptRunner::Fail(const ScriptStep& step, const std::string& reason) {
    failure = scriptName + ":" + std::to_string(step.line) + ": " + step.source + ": " + reason;
    return Status::Failed;
}

ScriptRunner::Status ScriptRunner::BeforeFrame(Application& app) {
    context.app = &app;
    while (current < steps.size()) {
        const ScriptStep& step = steps[current];
        if (!started) {
            // The coroutine receives context and the step by reference, so the runner must not
            // move, nor steps change, while it is suspended.
            playing = step.play(context, step);
            started = true;
        }
        // A new coroutine starts suspended, so play runs none of its body and the first Resume
        // does. Failure is tested before the end, since a failing step may also have returned.
        const bool ended = playing.Resume();
        if (!context.failure.empty()) return Fail(step, context.failure);
        if (context.quit) return Status::Finished;
        if (!ended) return Status::Running;
        started = false;
        ++current;
    }
    return Status::Finished;
}

}  // namespace engine
