#pragma once
// A forward-only JSON reader over a text in memory, for the save file and the play history: the
// caller asks for the
// value it expects next and skips what it does not know. Much faster than building a document,
// which matters for saves of thousands of levels. Any syntax fault or unexpected value raises
// JsonReadError with the offset of the fault. Keys are views into the text, or into a buffer of
// the reader when they hold escapes (valid until the next key).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonPullReader {
public:
    explicit JsonPullReader(std::string_view json);

    // Objects: BeginObject(), then NextKey(key) until it returns false (the closing brace is read),
    // reading or skipping one value after each key.
    void BeginObject();
    bool NextKey(std::string_view& key);
    // Arrays: BeginArray(), then NextElement() until false, reading one value after each true.
    void BeginArray();
    bool NextElement();

    int ReadInt();
    // A whole number of any size, brought within [lowest, highest].
    int ReadClampedInt(int lowest, int highest);
    // A string; the view is valid until the next read.
    std::string_view ReadText();
    bool ReadBool();
    // Reads a null if one comes next.
    bool ReadNull();
    void SkipValue();
    // Only white space may follow the value read.
    void ExpectEnd();
    // How far into the text the reader has come.
    std::size_t Offset() const { return pos; }

private:
    enum class Container { Object, Array };

    char Peek();
    void Expect(char c);
    [[noreturn]] void Fail(const char* message) const;
    std::string_view ReadString();
    void SkipNumber();
    void SkipMemberKey();
    void ExpectWord(std::string_view word);
    bool AtFirstMember(char closing);

    std::string_view text;
    std::size_t pos = 0;
    bool first = false;  // the container just opened has not yielded a member yet
    std::string scratch;
};

}  // namespace core
