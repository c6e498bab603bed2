#pragma once

#include <string>
#include <string_view>

namespace server {

/// The body of an API request: name=value pairs joined by "&". It views the body, which must outlive it.
class Form {
public:
    explicit Form(std::string_view body) : _body(body) {}

    /// The value as it stands; empty when the field is missing. A `receipt` runs to the end of the body.
    [[nodiscard]] std::string_view text(std::string_view name) const;

    /// For the few values that the game URL-encodes.
    [[nodiscard]] std::string decoded(std::string_view name) const;

    [[nodiscard]] int number(std::string_view name) const;

private:
    std::string_view _body;
};

/// 0, which is no id, count or bet, unless the whole text is a decimal number that fits.
[[nodiscard]] int toNumber(std::string_view text);

} // namespace server
