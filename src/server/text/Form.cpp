/*
 * Finds a field by scanning the body afresh on each lookup; the raw value then feeds the URL
 * decoding and the number parsing.
 */
#include "server/text/Form.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace server {
namespace {

// The whole text must be used up: "12" gives 12, while "12a", "" and a value too large for the
// type give nothing.
template <typename Number>
std::optional<Number> parse(std::string_view digits, int base) {
    Number number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::string_view Form::text(std::string_view name) const {
    for (std::string_view rest = _body; !rest.empty();) {
        const std::string_view pair = rest.starts_with("receipt=") ? rest : rest.substr(0, rest.find('&'));
        // The "=" must follow at once, so that a search for "bet" passes over "betLine=5".
        if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) {
            return pair.substr(name.size() + 1);
        }
        // The last pair has no "&" after it, so its size plus 1 would exceed what is left.
        rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
    }
    return {};
}

std::string Form::decoded(std::string_view name) const {
    const std::string_view encoded = text(name);
    std::string plain;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        // Two characters must follow the "%". Without them, or when they are not hex digits, it
        // stays as it is: "%20" gives a space, "5%" stays "5%".
        const bool isEscape = encoded[at] == '%' && at + 2 < encoded.size();
        if (const auto byte = isEscape ? parse<unsigned char>(encoded.substr(at + 1, 2), 16) : std::nullopt) {
            plain += static_cast<char>(*byte);
            at += 2;
        } else {
            plain += encoded[at] == '+' ? ' ' : encoded[at];
        }
    }
    return plain;
}

int Form::number(std::string_view name) const {
    return toNumber(text(name));
}

int toNumber(std::string_view text) {
    return parse<int>(text, 10).value_or(0);
}

} // namespace server
