/*
 * Wraps a parsed document in read-only handles that never fail: a wrong type or a missing member
 * gives an empty handle, so lookups can be chained without checks in between.
 */
#include "core/net/Json.h"

#include <rapidjson/document.h>

namespace lumora {

Json Json::parse(std::string_view text) {
    const auto document = std::make_shared<rapidjson::Document>();
    // The recursive parser would let deep nesting overflow the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document->HasParseError() ? Json() : Json(document);
}

Json Json::operator[](std::string_view name) const {
    if (!isObject()) {
        return {};
    }
    const auto member = _value->FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
    // The new handle points at the member but shares ownership of the whole document, so it stays
    // valid after the parent handle is gone.
    return member == _value->MemberEnd() ? Json() : Json({_value, &member->value});
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    if (_value && _value->IsArray()) {
        for (const rapidjson::Value& item : _value->GetArray()) {
            items.push_back(Json({_value, &item}));
        }
    }
    return items;
}

bool Json::isObject() const {
    return _value && _value->IsObject();
}

bool Json::isInt() const {
    // Holds only for whole numbers that fit an int; 1.5 or 3000000000 makes asInt() return its
    // fallback.
    return _value && _value->IsInt();
}

bool Json::isText() const {
    return _value && _value->IsString();
}

bool Json::isTrue() const {
    return _value && _value->IsTrue();
}

int Json::asInt(int fallback) const {
    return isInt() ? _value->GetInt() : fallback;
}

std::string Json::asText() const {
    // Passing the length keeps text that contains a zero character whole.
    return isText() ? std::string(_value->GetString(), _value->GetStringLength()) : std::string();
}

} // namespace lumora
