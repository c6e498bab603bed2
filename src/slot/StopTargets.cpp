/*
 * Splits a text into groups at semicolons and each group into ids at commas, then maps every
 * group's position to its ids.
 */
#include "slot/StopTargets.h"

#include "core/platform/CommonHelper.h"

namespace lumora {
namespace {

constexpr int kNoSymbolId = 0;

/// A separator at the very end starts no further piece.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = CommonHelper::split(text, separator, false);
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

} // namespace

StopTargets parseShowResult(std::string_view text) {
    StopTargets targets;
    for (const std::string& group : piecesOf(text, ";")) {
        // The key is read before the new entry goes in, so the groups are numbered 0, 1, 2 from
        // the left.
        std::vector<int>& ids = targets[static_cast<int>(targets.size())];
        for (const std::string& piece : piecesOf(group, ",")) {
            ids.push_back(CommonHelper::parseInt(piece).value_or(kNoSymbolId));
        }
    }
    return targets;
}

} // namespace lumora
