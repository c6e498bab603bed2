#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/LayoutValue.h"

namespace engine {

/// Makes `root` what a designer file describes, with all that hangs on it.
void buildLayoutNodes(Node& root, const LayoutValue& description);

} // namespace engine
