#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

namespace lumora {

/// A value of a parsed JSON text that can be asked anything: what is missing or of another type reads as nothing, so
/// `json["detail"]["chip"].asInt()` is always safe. Each value keeps its document alive.
class Json {
public:
    Json() = default;

    /// A text that does not parse gives a missing value.
    [[nodiscard]] static Json parse(std::string_view text);

    /// The first member of that name.
    [[nodiscard]] Json operator[](std::string_view name) const;
    [[nodiscard]] std::vector<Json> items() const;

    [[nodiscard]] bool exists() const { return _value != nullptr; }
    [[nodiscard]] bool isObject() const;
    /// A whole number that 32 bits hold.
    [[nodiscard]] bool isInt() const;
    [[nodiscard]] bool isText() const;
    /// The literal true, and nothing else.
    [[nodiscard]] bool isTrue() const;

    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] std::string asText() const;

private:
    explicit Json(std::shared_ptr<const rapidjson::Value> value) : _value(std::move(value)) {}

    std::shared_ptr<const rapidjson::Value> _value;
};

} // namespace lumora
