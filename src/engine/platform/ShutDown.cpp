#include "engine/audio/AudioDevice.h"
#include "engine/graphics/Caches.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

namespace engine {

void shutDown() {
    director().endScenes();
    httpClient().setTransport(nullptr);
    animationCache().clear();
    frameCache().clear();
    textureCache().clear();
    director().endScenes(); // For what the workers posted, and the objects that their callbacks held.
    setAudioDevice(nullptr);
    director().setView(nullptr);
}

} // namespace engine
