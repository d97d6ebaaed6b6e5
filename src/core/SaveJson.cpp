/*
 * Turns GameData into compact JSON and back. The writers append to a single string, nested through
 * List from category to test to level; the readers mirror them through Object and ReadList over a
 * shared JsonPullReader, so each must consume its whole value before returning. Key names are
 * spelled out on both sides and have to agree: a key renamed in a writer alone would be skipped on
 * loading and its field left at the default. Reading errors travel as JsonReadError up to
 * ReadSaveJson, which turns them into a false result.
 */
#include "core/SaveJson.h"

#include <charconv>

#include "core/JsonPullReader.h"

namespace core {
namespace {
// --- writing ---

void Int(std::string& out, int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars cannot run out of
    // room. It writes no terminating zero, hence the append up to result.ptr.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void Bool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

template <class T, class WriteItem>
void List(std::string& out, const std::vector<T>& items, WriteItem write) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma goes before each item but the first, so an empty list comes out as [] and
        // three items get two commas.
        if (i) out += ',';
        write(out, items[i]);
    }
    out += ']';
}

void WriteLevel(std::string& out, const LevelButtonData& level) {
    out += "{\"obtainedStars\":";
    Int(out, level.obtainedStars);
    out += ",\"speed\":";
    Int(out, level.speed);
    out += ",\"attention\":";
    Int(out, level.attention);
    out += ",\"isExplained\":[";
    for (std::size_t i = 0; i < level.isExplained.size(); ++i) {
        if (i) out += ',';
        Bool(out, level.isExplained[i]);
    }
    out += "]}";
}

void WriteTest(std::string& out, const TestItemDataSaved& test) {
    out += "{\"levelButtonDataList\":";
    List(out, test.levelButtonDataList, WriteLevel);
    out += '}';
}

void WriteCategory(std::string& out, const CategoryDataSaved& category) {
    out += "{\"testItemDataSavedList\":";
    List(out, category.testItemDataSavedList, WriteTest);
    out += '}';
}

void WriteIQTest(std::string& out, const IQTestSaveData& iq) {
    out += "{\"IQ\":";
    Int(out, iq.IQ);
    out += ",\"isExplained\":";
    Bool(out, iq.isExplained);
    out += '}';
}

void WriteArithmetic(std::string& out, const ArithmeticData& arithmetic) {
    out += "{\"score\":";
    Int(out, arithmetic.score);
    out += '}';
}

// --- reading ---

// Reads an object, handing every key to readField, which reads its value and returns true, or
// returns false for a key it does not know (the value is then skipped). A null keeps the field.
template <class ReadField>
void Object(JsonPullReader& in, ReadField readField) {
    in.BeginObject();
    std::string_view key;
    while (in.NextKey(key)) {
        // Tested before readField sees the key, so the callbacks never meet a member's null; a
        // null list keeps what it held, without reaching the clear in ReadList.
        if (in.ReadNull()) continue;
        // readField must return false without reading; otherwise this would skip the value after
        // the one meant.
        if (!readField(key)) in.SkipValue();
    }
}

template <class T, class ReadItem>
void ReadList(JsonPullReader& in, std::vector<T>& items, ReadItem read) {
    // Makes a repeated key replace the list instead of adding to it. Items are then appended with
    // default values and filled in place, so keys missing from an item keep their defaults.
    items.clear();
    in.BeginArray();
    while (in.NextElement()) read(in, items.emplace_back());
}

void ReadLevel(JsonPullReader& in, LevelButtonData& level) {
    Object(in, [&](std::string_view key) {
        if (key == "obtainedStars")
            level.obtainedStars = in.ReadInt();
        else if (key == "speed")
            level.speed = in.ReadInt();
        else if (key == "attention")
            level.attention = in.ReadInt();
        else if (key == "isExplained") {
            level.isExplained.clear();
            in.BeginArray();
            while (in.NextElement()) level.isExplained.push_back(in.ReadBool());
        } else {
            return false;
        }
        return true;
    });
}

void ReadTest(JsonPullReader& in, TestItemDataSaved& test) {
    Object(in, [&](std::string_view key) {
        if (key != "levelButtonDataList") return false;
        ReadList(in, test.levelButtonDataList, ReadLevel);
        return true;
    });
}

void ReadCategory(JsonPullReader& in, CategoryDataSaved& category) {
    Object(in, [&](std::string_view key) {
        if (key != "testItemDataSavedList") return false;
        ReadList(in, category.testItemDataSavedList, ReadTest);
        return true;
    });
}

void ReadIQTest(JsonPullReader& in, IQTestSaveData& iq) {
    Object(in, [&](std::string_view key) {
        if (key == "IQ")
            iq.IQ = in.ReadInt();
        else if (key == "isExplained")
            iq.isExplained = in.ReadBool();
        else
            return false;
        return true;
    });
}

void ReadArithmetic(JsonPullReader& in, ArithmeticData& arithmetic) {
    Object(in, [&](std::string_view key) {
        if (key != "score") return false;
        arithmetic.score = in.ReadInt();
        return true;
    });
}
}  // namespace

void WriteSaveJson(const GameData& data, std::string& out) {
    // The first member has no comma; those after it carry theirs in the literal, so a new member
    // must go after this one with a leading comma.
    out += "{\"coins\":";
    Int(out, data.coins);
    out += ",\"langEn\":";
    Bool(out, data.langEn);
    out += ",\"areIndicationsShown\":";
    Bool(out, data.areIndicationsShown);
    out += ",\"lastSolvedRiddleIndex\":";
    Int(out, data.lastSolvedRiddleIndex);
    out += ",\"iQTestSaveDataList\":";
    List(out, data.iQTestSaveDataList, WriteIQTest);
    out += ",\"categoryDataSavedList\":";
    List(out, data.categoryDataSavedList, WriteCategory);
    out += ",\"arithmeticData\":";
    List(out, data.arithmeticData, WriteArithmetic);
    out += ",\"areArithmeticIndicationsShown\":";
    Bool(out, data.areArithmeticIndicationsShown);
    out += '}';
}

std::string ToSaveJson(const GameData& data) {
    std::string out;
    WriteSaveJson(data, out);
    return out;
}

bool ReadSaveJson(std::string_view text, GameData& out, std::string& error) {
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    if (text.starts_with(BOM)) text.remove_prefix(BOM.size());
    // Clears what the caller's object held, so a missing key gets the default and not an old
    // value.
    out = GameData{};
    bool arithmeticIndicationsRead = false;
    try {
        JsonPullReader in(text);
        Object(in, [&](std::string_view key) {
            if (key == "coins")
                out.coins = in.ReadInt();
            else if (key == "langEn")
                out.langEn = in.ReadBool();
            else if (key == "areIndicationsShown")
                out.areIndicationsShown = in.ReadBool();
            else if (key == "lastSolvedRiddleIndex")
                out.lastSolvedRiddleIndex = in.ReadInt();
            else if (key == "iQTestSaveDataList")
                ReadList(in, out.iQTestSaveDataList, ReadIQTest);
            else if (key == "categoryDataSavedList")
                ReadList(in, out.categoryDataSavedList, ReadCategory);
            else if (key == "arithmeticData")
                ReadList(in, out.arithmeticData, ReadArithmetic);
            else if (key == "areArithmeticIndicationsShown") {
                out.areArithmeticIndicationsShown = in.ReadBool();
                // Stays false for a null as well, since Object handles that before asking here.
                arithmeticIndicationsRead = true;
            } else
                return false;
            return true;
        });
        in.ExpectEnd();
        // A save without the arithmetic flag takes over the general one: with areIndicationsShown
        // true, both end up true. This waits until the object is finished because the keys can
        // come in any order.
        if (!arithmeticIndicationsRead) out.areArithmeticIndicationsShown = out.areIndicationsShown;
    } catch (const JsonReadError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace core
