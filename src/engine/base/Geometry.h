#pragma once

// Lengths are design points, y points up, and angles are degrees clockwise.

#include <type_traits>

namespace engine {

/// Layout formulas mix whole and fractional numbers freely.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] static constexpr Rect between(Vec2 low, Vec2 high) {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// The corner opposite the origin.
    [[nodiscard]] constexpr Vec2 end() const { return {origin.x + size.width, origin.y + size.height}; }
    [[nodiscard]] constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        const Vec2 local = point - origin;
        return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
    }
};

/// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    [[nodiscard]] constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    [[nodiscard]] constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    [[nodiscard]] constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Scaled and moved at most, so that a rectangle's edges stay along the axes.
    [[nodiscard]] constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// The inner transform first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
};

/// The smallest rectangle that holds the transformed area.
[[nodiscard]] Rect boundsOf(const Transform& transform, Rect area);
/// Empty when the two do not overlap.
[[nodiscard]] Rect intersectionOf(Rect first, Rect second);
/// The smallest rectangle that holds both.
[[nodiscard]] Rect unionOf(Rect first, Rect second);

namespace anchors {
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
} // namespace anchors

} // namespace engine
