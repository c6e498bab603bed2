/*
 * Builds JSON by appending finished member texts to one string, and reads it with RapidJSON. Each
 * add() turns its value into JSON text first and passes it to _addMember(), which sets the commas
 * and returns the object for chaining. Nested objects are copied in as text, so later changes to
 * them do not show.
 */
#include "server/text/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/writer.h>

namespace server {
namespace {

bool isControl(unsigned character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

} // namespace

Json& Json::add(std::string_view name, std::int64_t number) {
    return _addMember(name, std::to_string(number));
}

Json& Json::add(std::string_view name, std::string_view text) {
    rapidjson::StringBuffer quoted;
    rapidjson::Writer<rapidjson::StringBuffer> writer(quoted);
    // An empty view may hold a null pointer, which the writer must not be given.
    writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    // The writer escapes a NUL character, so the C string is not cut short.
    return _addMember(name, quoted.GetString());
}

Json& Json::add(std::string_view name, const Json& object) {
    return _addMember(name, object.text());
}

Json& Json::add(std::string_view name, const std::vector<Json>& objects) {
    std::string elements;
    for (const Json& object : objects) {
        elements.append(elements.empty() ? "" : ",").append(object.text());
    }
    return _addMember(name, "[" + elements + "]");
}

Json& Json::addBool(std::string_view name, bool flag) {
    return _addMember(name, flag ? "true" : "false");
}

// Names go in unescaped, so they must not hold quotes, backslashes or control characters.
Json& Json::_addMember(std::string_view name, std::string_view value) {
    _members.append(_members.empty() ? "\"" : ",\"").append(name).append("\":").append(value);
    return *this;
}

std::string textIn(std::string_view json, std::initializer_list<const char*> path) {
    rapidjson::Document document;
    // Without recursion, so that no depth of brackets overflows the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError()) {
        return {};
    }
    const rapidjson::Value* value = &document;
    for (const char* name : path) {
        if (!value->IsObject() || !value->HasMember(name)) {
            return {};
        }
        value = &value->FindMember(name)->value;
    }
    return value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

// Counts code points, not bytes: a letter of two bytes counts as 1. The first malformed or control
// character makes the whole result 0, the same as for an empty text.
int printableLength(const std::string& text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    int length = 0;
    for (unsigned character = 0; stream.Tell() < text.size(); ++length) {
        if (!rapidjson::UTF8<>::Decode(stream, &character) || isControl(character)) {
            return 0;
        }
    }
    return length;
}

} // namespace server
