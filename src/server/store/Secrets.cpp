/*
 * Keeps secrets as hashes, and finds an account by hashing the offered text again and matching
 * kind and hash. A new token takes the same path: random bytes become hex text, its hash is stored
 * for the account, and the caller receives the text itself. The table's key is kind and hash
 * together, so one text can occur once under each kind.
 */
#include "server/store/Secrets.h"

#include <array>
#include <cstdlib>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

namespace server {
namespace {

// Becomes 48 hex digits, two for each byte.
constexpr std::size_t kTokenBytes = 24;

std::string toHex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Equal texts must give equal hashes, because ownerOf() finds a row by this value.
std::string hashOf(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return toHex(digest);
}

} // namespace

std::optional<AccountId> ownerOf(Database& database, Secret kind, std::string_view secret) {
    const AccountId owner = database.number("SELECT account FROM secrets WHERE kind = ? AND hash = ?",
                                            {static_cast<int>(kind), hashOf(secret)});
    // 0 stands for no owner, so it cannot serve as an account id.
    return owner != 0 ? std::optional(owner) : std::nullopt;
}

bool ownsAny(Database& database, Secret kind, AccountId account) {
    return database.number("SELECT 1 FROM secrets WHERE kind = ? AND account = ?", {static_cast<int>(kind), account});
}

void keepSecret(Database& database, Secret kind, std::string_view secret, AccountId account) {
    database.run("INSERT INTO secrets VALUES (?, ?, ?)", {static_cast<int>(kind), hashOf(secret), account});
}

std::string issueToken(Database& database, AccountId account) {
    std::array<unsigned char, kTokenBytes> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        std::abort(); // Only on a system without a secure source, where every token could be guessed.
    }
    std::string token = toHex(bytes);
    keepSecret(database, Secret::Token, token, account);
    return token;
}

} // namespace server
