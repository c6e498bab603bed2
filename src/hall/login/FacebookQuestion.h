#pragma once

#include "core/ui/MessageBox.h"

namespace lumora {

inline constexpr engine::Size kAccountQuestionSize{500, 280};

/// "Are you sure you want to login Facebook account?", for showMessageBox(). "LOGIN" pushes the binding scene over the
/// running one. The caller may first change how the box is dismissed, or whom it hides.
[[nodiscard]] MessageBox facebookQuestion();

} // namespace lumora
