#pragma once

#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

/// HTTP and HTTPS on one worker: POSTs one after the other, and a few GETs beside them.
[[nodiscard]] std::unique_ptr<HttpTransport> makeCurlTransport();

} // namespace engine
