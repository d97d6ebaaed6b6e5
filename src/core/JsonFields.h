#pragma once
// Reads the fields of a record from a parsed JSON object by name, for the authored files
// (catalogue, explanations, settings). A missing key keeps the field's value; a key of the wrong
// type keeps it too and adds a message naming the record and the key to `issues`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/ui/Color.h"

namespace core {

class JsonFields {
public:
    // The text's top-level object; nothing, with the reason added to `issues`, when the text is not
    // JSON or not an object.
    static std::optional<engine::JsonValue> ParseObject(std::string_view text,
                                                        std::vector<std::string>& issues);

    // `where` names the record in messages, e.g. "category 1, test 0".
    JsonFields(const engine::JsonValue& json, std::string where, std::vector<std::string>& issues);

    void Read(const char* key, std::string& out) const;
    void Read(const char* key, bool& out) const;
    void Read(const char* key, int& out) const;
    void Read(const char* key, float& out) const;
    // A colour is "#RRGGBBAA" text.
    void Read(const char* key, engine::Color& out) const;

    // Reads an array of records, each through readItem(const JsonFields& itemFields, T& item);
    // item i is named "<itemLabel> i" after this record's name in messages.
    template <class T, class ReadItem>
    void ReadList(const char* key, const char* itemLabel, std::vector<T>& out,
                  ReadItem readItem) const {
        const engine::JsonValue* list = Find(key, engine::JsonValue::value_t::array, "a list");
        if (!list) return;
        out.clear();
        out.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const engine::JsonValue& item = (*list)[i];
            out.emplace_back();
            JsonFields itemFields(item, Join(itemLabel, i), problems);
            if (!item.is_object()) {
                itemFields.Issue(itemFields.place, "is not an object");
                continue;
            }
            readItem(itemFields, out.back());
        }
    }

    // Reads a nested record through readObject(const JsonFields& fields), named after `key`.
    template <class ReadNested>
    void ReadObject(const char* key, ReadNested readObject) const {
        const engine::JsonValue* nested =
            Find(key, engine::JsonValue::value_t::object, "an object");
        if (nested)
            readObject(JsonFields(*nested, place.empty() ? key : place + ", " + key, problems));
    }

    const std::string& where() const { return place; }
    std::vector<std::string>& issues() const { return problems; }

private:
    const engine::JsonValue* Find(const char* key, engine::JsonValue::value_t type,
                                  const char* expected) const;
    std::string Join(const char* label, std::size_t index) const;
    void Issue(const std::string& at, const std::string& message) const;

    const engine::JsonValue& object;
    std::string place;
    std::vector<std::string>& problems;
};

}  // namespace core
