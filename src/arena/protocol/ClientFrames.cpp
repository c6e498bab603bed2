/*
 * Writes each frame as one JSON object with the account's token, the frame type and a detail
 * object. The four public functions differ only in the type and in the one number, if any, that
 * they put into the detail.
 */
#include "arena/protocol/ClientFrames.h"

#include <optional>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/model/DataManager.h"

namespace lumora {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

struct Detail {
    const char* name;
    int value;
};

void writeText(Writer& writer, const char* name, const std::string& text) {
    writer.Key(name);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

/// Numbers travel as texts.
std::string writeFrame(ArenaFrameType type, std::optional<Detail> detail = {}) {
    rapidjson::StringBuffer frame;
    Writer writer(frame);
    writer.StartObject();
    writeText(writer, "token", currentAccount().getToken());
    writeText(writer, "type", std::to_string(static_cast<int>(type)));
    // The detail is written even when it has no entry, as an empty object.
    writer.Key("detail");
    writer.StartObject();
    if (detail) {
        writeText(writer, detail->name, std::to_string(detail->value));
    }
    writer.EndObject();
    writer.EndObject();
    // The returned string is a copy, made before the buffer that holds the text goes away.
    return frame.GetString();
}

} // namespace

std::string joinFrame(SceneId table) {
    return writeFrame(ArenaFrameType::Join, Detail{"machineId", toNumber(table)});
}

// A pressed spin has type "4" and the detail {"spinType":"1"}.
std::string spinFrame(SpinType type) {
    return writeFrame(ArenaFrameType::Spin, Detail{"spinType", static_cast<int>(type)});
}

std::string readyFrame() {
    return writeFrame(ArenaFrameType::Ready);
}

std::string stillHereFrame() {
    return writeFrame(ArenaFrameType::StillHere);
}

} // namespace lumora
