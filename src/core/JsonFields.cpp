/*
 * Copies typed values out of a parsed JSON object into a record's fields, leaving a field
 * untouched when its value is absent or unusable. The Read overloads go through Find, which
 * settles presence and type, and some then add a range or format check. Nested readers share one
 * list of messages by reference. The parsed object is held by reference too, so it and the list
 * must outlive the reader.
 */
#include "core/JsonFields.h"

namespace core {

std::optional<engine::JsonValue> JsonFields::ParseObject(std::string_view text,
                                                         std::vector<std::string>& issues) {
    std::string error;
    std::optional<engine::JsonValue> root = engine::Json::Parse(text, error);
    if (!root) {
        issues.push_back("not valid JSON: " + error);
    } else if (!root->is_object()) {
        issues.push_back("not a JSON object");
        // Dropping a root such as a list or a number means a returned value is certain to be an
        // object.
        root.reset();
    }
    return root;
}

JsonFields::JsonFields(const engine::JsonValue& json, std::string where,
                       std::vector<std::string>& issues)
    : object(json), place(std::move(where)), problems(issues) {}

// Null counts as absent, so neither adds a message; only a present value of the wrong type does. A
// null result tells the caller to keep its field.
const engine::JsonValue* JsonFields::Find(const char* key, engine::JsonValue::value_t type,
                                          const char* expected) const {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    // Non-negative whole numbers have a type of their own in the parser, so an int field must
    // accept both: 5 is unsigned, -5 is signed. A float field takes any number, but 5.0 is refused
    // for an int.
    const bool matches =
        it->type() == type ||
        (type == engine::JsonValue::value_t::number_integer && it->is_number_unsigned()) ||
        (type == engine::JsonValue::value_t::number_float && it->is_number());
    if (!matches) {
        Issue(place, std::string("\"") + key + "\" should be " + expected);
        return nullptr;
    }
    return &*it;
}

void JsonFields::Read(const char* key, std::string& out) const {
    if (const auto* v = Find(key, engine::JsonValue::value_t::string, "a text"))
        out = v->get<std::string>();
}

void JsonFields::Read(const char* key, bool& out) const {
    if (const auto* v = Find(key, engine::JsonValue::value_t::boolean, "true or false"))
        out = v->get<bool>();
}

void JsonFields::Read(const char* key, int& out) const {
    const auto* v = Find(key, engine::JsonValue::value_t::number_integer, "a whole number");
    if (!v) return;
    const std::optional<int> value = engine::Json::AsInt(*v);
    if (!value) {
        Issue(place, std::string("\"") + key + "\" is out of range");
        return;
    }
    out = *value;
}

void JsonFields::Read(const char* key, float& out) const {
    const auto* v = Find(key, engine::JsonValue::value_t::number_float, "a number");
    if (!v) return;
    if (const std::optional<float> value = engine::Json::AsFloat(*v)) {
        out = *value;
    } else {
        Issue(place, std::string("\"") + key + "\" is out of range");
    }
}

void JsonFields::Read(const char* key, engine::Color& out) const {
    const auto* v = Find(key, engine::JsonValue::value_t::string, "a colour \"#RRGGBBAA\"");
    if (!v) return;
    const std::string& text = v->get_ref<const std::string&>();
    // The length is checked before parsing, so "#RRGGBB" with its 7 characters is refused.
    const auto color =
        text.size() == 9 && text[0] == '#' ? engine::Color::Parse(text) : std::nullopt;
    if (!color) {
        Issue(place,
              std::string("\"") + key + "\" is \"" + text + "\", not a colour \"#RRGGBBAA\"");
        return;
    }
    out = *color;
}

// With place "category 1", label "test" and index 0 this gives "category 1, test 0"; an empty
// place leaves just "test 0".
std::string JsonFields::Join(const char* label, std::size_t index) const {
    std::string name = place.empty() ? std::string() : place + ", ";
    return name + label + " " + std::to_string(index);
}

void JsonFields::Issue(const std::string& at, const std::string& message) const {
    problems.push_back(at.empty() ? message : at + ": " + message);
}

}  // namespace core
