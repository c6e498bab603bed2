/*
 * Writes one log line that tells whether debug output was requested.
 */
#include "hall/loading/PushKit.h"

#include "engine/base/Log.h"

namespace lumora {

void initPushKit(bool debugOutput) {
    engine::debugLog("push kit initialised, debug output %s", debugOutput ? "on" : "off");
}

} // namespace lumora
