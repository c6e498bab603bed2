#include "engine/ui/LayoutValue.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr double kLargestNumber = 1e5;

/// Leaves the document null when that fails.
void parse(std::string_view file, rapidjson::Document& document) {
    const auto text = files().readResource(file);
    if (!text) {
        return;
    }
    document.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("root")) {
        logBadResource(file, "not a layout");
        document.SetNull();
    }
}

} // namespace

LayoutValue LayoutValue::ofFile(std::string_view file) {
    static std::map<std::string, rapidjson::Document> parsed;
    const auto [entry, isNew] = parsed.try_emplace(std::string(file));
    auto& [name, document] = *entry;
    if (isNew) {
        parse(name, document);
    }
    return {document.IsNull() ? nullptr : &document, name};
}

void LayoutValue::report(std::string_view fault) const {
    logBadResource(_file, fault);
}

bool LayoutValue::_check(bool isOfKind) const {
    if (_json && !isOfKind) {
        report("a value of the wrong kind");
    }
    return isOfKind;
}

LayoutValue LayoutValue::operator[](const char* key) const {
    const bool hasKey = _check(_json && _json->IsObject()) && _json->HasMember(key);
    return {hasKey ? &(*_json)[key] : nullptr, _file};
}

bool LayoutValue::isList() const {
    return _json && _json->IsArray();
}

std::vector<LayoutValue> LayoutValue::elements() const {
    std::vector<LayoutValue> result;
    if (_check(isList())) {
        for (const rapidjson::Value& element : _json->GetArray()) {
            result.push_back({&element, _file});
        }
    }
    return result;
}

std::string_view LayoutValue::text() const {
    return _check(_json && _json->IsString()) ? _json->GetString() : "";
}

std::string LayoutValue::fileName() const {
    return text().empty() ? std::string() : files().nameBeside(text(), _file);
}

bool LayoutValue::flag(bool fallback) const {
    return _check(_json && _json->IsBool()) ? _json->GetBool() : fallback;
}

float LayoutValue::number(float fallback) const {
    const bool isSound = _json && _json->IsNumber() && std::abs(_json->GetDouble()) <= kLargestNumber;
    return _check(isSound) ? _json->GetFloat() : fallback;
}

std::vector<float> LayoutValue::_numbers(std::size_t count) const {
    std::vector<float> numbers;
    if (_check(isList() && _json->Size() >= count)) {
        for (const LayoutValue& element : elements()) {
            numbers.push_back(element.number());
        }
    }
    return numbers;
}

Vec2 LayoutValue::point(Vec2 fallback) const {
    const auto numbers = _numbers(2);
    return numbers.empty() ? fallback : Vec2(numbers[0], numbers[1]);
}

Size LayoutValue::size() const {
    const auto [width, height] = point();
    return {std::max(width, 0.0f), std::max(height, 0.0f)};
}

Rect LayoutValue::rect() const {
    const auto numbers = _numbers(4);
    return numbers.empty() ? Rect() : Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

Color LayoutValue::color(Color fallback) const {
    auto channels = _numbers(3);
    if (channels.empty()) {
        return fallback;
    }
    channels.push_back(255); // The alpha, unless there is one already.
    return {toByte(channels[0]), toByte(channels[1]), toByte(channels[2]), toByte(channels[3])};
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

} // namespace engine
