/*
 * Turns a finished HTTP response into a decoded image, logging the status and the outcome under
 * the request's tag.
 */
#include "core/net/PictureDownload.h"

#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

std::optional<Image> readPicture(const HttpResponse& response) {
    // Points into the response, which outlives every use of it here.
    const char* tag = response.request.tag.c_str();
    debugLog("HTTP Status Code: %ld, tag = %s", response.status, tag);
    if (!response.succeeded()) {
        debugLog("response failed");
        debugLog("error buffer: %s", response.error.c_str());
        return std::nullopt;
    }
    debugLog("%s completed", tag);
    auto picture = Image::decode(response.body);
    if (!picture) {
        debugLog("%s is not a picture", tag);
    }
    return picture;
}

} // namespace lumora
