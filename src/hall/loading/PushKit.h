#pragma once

namespace lumora {

/// The seam to the push-notification kit. Receiving and showing notifications is the Java side's work, so all that
/// happens here is a line in the log.
void initPushKit(bool debugOutput);

} // namespace lumora
