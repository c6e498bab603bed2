#pragma once

#include <optional>

#include "engine/graphics/Image.h"
#include "engine/net/HttpClient.h"

namespace lumora {

/// The picture that a download brought. One that failed or does not decode is only logged.
[[nodiscard]] std::optional<engine::Image> readPicture(const engine::HttpResponse& response);

} // namespace lumora
