/*
 * Holds the installed Java side, with a do-nothing stand-by so that callers always get a usable
 * reference.
 */
#include "core/platform/JavaSide.h"

namespace lumora {

namespace {

std::unique_ptr<JavaSide> currentSide;

} // namespace

JavaSide& javaSide() {
    static JavaSide missing;
    return currentSide ? *currentSide : missing;
}

void setJavaSide(std::unique_ptr<JavaSide> side) {
    currentSide = std::move(side);
}

} // namespace lumora
