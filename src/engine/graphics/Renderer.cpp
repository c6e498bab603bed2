/*
 * Hands out the view's renderer, or one shared idle instance, so callers need no null check.
 */
#include "engine/graphics/Renderer.h"

#include "engine/platform/View.h"
#include "engine/scene/Director.h"

namespace engine {

Renderer& currentRenderer() {
    static Renderer idle;
    View* view = director().view();
    return view ? view->renderer() : idle;
}

} // namespace engine
