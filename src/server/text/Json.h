#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// A JSON object on its way out: `Json().add("id", 7).add("list", rows).text()`.
class Json {
public:
    Json& add(std::string_view name, std::int64_t number);
    Json& add(std::string_view name, std::string_view text);
    Json& add(std::string_view name, const Json& object);
    Json& add(std::string_view name, const std::vector<Json>& objects);

    /// The game reads most flags as the numbers 0 and 1, which `add` writes. This writes true or false.
    Json& addBool(std::string_view name, bool flag);

    [[nodiscard]] std::string text() const { return "{" + _members + "}"; }

private:
    Json& _addMember(std::string_view name, std::string_view value);

    std::string _members;
};

/// The text that a path of member names leads to. Empty when there is none, or when `json` does not parse.
[[nodiscard]] std::string textIn(std::string_view json, std::initializer_list<const char*> path);

/// The number of characters in well-formed UTF-8 without control characters, and otherwise 0.
[[nodiscard]] int printableLength(const std::string& text);

} // namespace server
