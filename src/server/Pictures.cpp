/*
 * Builds the URLs of avatars and banners, and reads the picture that a request path names. Both
 * directions share the prefix and the suffix.
 */
#include "server/Pictures.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace server {
namespace {

constexpr int kAvatarCount = 16;
constexpr std::string_view kPrefix = "/pictures/";
constexpr std::string_view kSuffix = ".png";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789-";

std::string pictureUrl(std::string_view baseUrl, std::string_view name) {
    return fmt::format("{}{}{}{}", baseUrl, kPrefix.substr(1), name, kSuffix);
}

} // namespace

std::string avatarUrl(std::string_view baseUrl, AccountId account) {
    // Account 15 gets avatar-16, and account 16 starts again at avatar-01.
    return pictureUrl(baseUrl, fmt::format("avatar-{:02}", account % kAvatarCount + 1));
}

std::string bannerUrl(std::string_view baseUrl, std::string_view subject) {
    return pictureUrl(baseUrl, fmt::format("banner-{}", subject));
}

std::optional<std::string> readPicture(const std::string& folder, std::string_view path) {
    if (folder.empty() || !path.starts_with(kPrefix) || !path.ends_with(kSuffix)) {
        return std::nullopt;
    }
    const std::string_view name = path.substr(kPrefix.size());
    // The first character outside the set must be the suffix's dot, so a slash or a second dot is
    // refused. In avatar-01.png that dot is at 9, which is 13 - 4.
    if (name.find_first_not_of(kNameCharacters) != name.size() - kSuffix.size()) {
        return std::nullopt;
    }
    const std::ifstream file(fmt::format("{}/{}", folder, name), std::ios::binary);
    std::ostringstream bytes;
    // The insertion fails when it copies no bytes, so a missing file and an empty one both give
    // nothing.
    return (bytes << file.rdbuf()) ? std::optional(bytes.str()) : std::nullopt;
}

} // namespace server
