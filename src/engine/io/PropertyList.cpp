/*
 * Reads XML property lists with tinyxml2 and answers typed look-ups by key. A resource is parsed
 * once into a shared document, and a PropertyList points at one dict element inside it. The typed
 * readers go through _value(), which finds the element beside a key, and then compare that
 * element's name with the type they want.
 */
#include "engine/io/PropertyList.h"

#include <charconv>
#include <cmath>

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

bool isOfType(const XMLElement* value, std::string_view type) {
    return value && value->Name() == type;
}

std::string_view textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

} // namespace

std::optional<PropertyList> PropertyList::fromResource(std::string_view name) {
    const auto bytes = files().readResource(name);
    if (!bytes) {
        return std::nullopt;
    }
    const auto document = std::make_shared<tinyxml2::XMLDocument>();
    document->Parse(bytes->data(), bytes->size());
    const XMLElement* root =
        tinyxml2::XMLConstHandle(*document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (document->Error() || !root) {
        logBadResource(name, "not a property list");
        return std::nullopt;
    }
    // Points at the dict element but shares ownership of the document, which owns the element's
    // memory and would otherwise die on return.
    return PropertyList(Element(document, root));
}

const XMLElement* PropertyList::_value(std::string_view key) const {
    for (auto* entry = _dictionary->FirstChildElement("key"); entry; entry = entry->NextSiblingElement("key")) {
        if (textOf(*entry) == key) {
            // A value is the element right after its key. The first of two equal keys wins, and a
            // key with nothing after it gives null, which isOfType() turns down.
            return entry->NextSiblingElement();
        }
    }
    return nullptr;
}

std::string PropertyList::text(std::string_view key, std::string_view fallback) const {
    const XMLElement* value = _value(key);
    return std::string(isOfType(value, "string") ? textOf(*value) : fallback);
}

float PropertyList::number(std::string_view key, float fallback) const {
    const XMLElement* value = _value(key);
    if (!isOfType(value, "real") && !isOfType(value, "integer")) {
        return fallback;
    }
    const std::string_view digits = textOf(*value);
    float number = fallback;
    // Text that is no number, or is out of range, leaves the fallback in place. Trailing text is
    // ignored, so "12px" reads as 12. The check below is for "inf" and "nan", which parse without
    // an error.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::isfinite(number) ? number : fallback;
}

bool PropertyList::flag(std::string_view key) const {
    return isOfType(_value(key), "true");
}

std::vector<std::pair<std::string, PropertyList>> PropertyList::dictionaries(std::string_view key) const {
    std::vector<std::pair<std::string, PropertyList>> found;
    const XMLElement* outer = _value(key);
    if (!isOfType(outer, "dict")) {
        return found;
    }
    for (auto* entry = outer->FirstChildElement("key"); entry; entry = entry->NextSiblingElement("key")) {
        if (const XMLElement* value = entry->NextSiblingElement(); isOfType(value, "dict")) {
            found.emplace_back(textOf(*entry), PropertyList(Element(_dictionary, value)));
        }
    }
    return found;
}

} // namespace engine
