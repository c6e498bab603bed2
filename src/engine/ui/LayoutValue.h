#pragma once

// Checked reading of designer files, for the layout's own use.

#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A value in a designer file. One that is missing reads as the fallback. So does one of the wrong kind, for which
/// the file is logged as a bad resource.
class LayoutValue {
public:
    /// The whole file, which is parsed on first use and kept.
    [[nodiscard]] static LayoutValue ofFile(std::string_view file);

    explicit operator bool() const { return _json != nullptr; }
    [[nodiscard]] LayoutValue operator[](const char* key) const;
    [[nodiscard]] bool isList() const;
    [[nodiscard]] std::vector<LayoutValue> elements() const;

    [[nodiscard]] std::string_view text() const;
    /// The name by which to load the file that this one names.
    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] bool flag(bool fallback = false) const;
    [[nodiscard]] float number(float fallback = 0) const;
    [[nodiscard]] Vec2 point(Vec2 fallback = {}) const;
    [[nodiscard]] Size size() const;
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Color color(Color fallback = kWhite) const;

    void report(std::string_view fault) const;

private:
    LayoutValue(const rapidjson::Value* json, std::string_view file) : _json(json), _file(file) {}

    /// Passes the verdict on, reporting a value that is there and fails.
    [[nodiscard]] bool _check(bool isOfKind) const;
    /// Empty unless it is a list of at least that many.
    [[nodiscard]] std::vector<float> _numbers(std::size_t count) const;

    const rapidjson::Value* _json;
    std::string_view _file;
};

/// The nearest opacity or colour channel.
[[nodiscard]] std::uint8_t toByte(float value);

} // namespace engine
