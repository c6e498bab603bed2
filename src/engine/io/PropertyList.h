#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

/// A dictionary of an XML property list. What is missing or of another type reads as the fallback.
class PropertyList {
public:
    /// A resource that is missing or corrupt is logged by name.
    [[nodiscard]] static std::optional<PropertyList> fromResource(std::string_view name);

    [[nodiscard]] std::string text(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] float number(std::string_view key, float fallback = 0) const;
    [[nodiscard]] bool flag(std::string_view key) const;
    /// The dictionaries inside the dictionary under that key, with their keys.
    [[nodiscard]] std::vector<std::pair<std::string, PropertyList>> dictionaries(std::string_view key) const;

private:
    /// Shares the ownership of its document.
    using Element = std::shared_ptr<const tinyxml2::XMLElement>;

    explicit PropertyList(Element dictionary) : _dictionary(std::move(dictionary)) {}

    [[nodiscard]] const tinyxml2::XMLElement* _value(std::string_view key) const;

    Element _dictionary;
};

} // namespace engine
