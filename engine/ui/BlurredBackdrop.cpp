// SPDX-License-Identifier: MIT
#include "engine/ui/BlurredBackdrop.h"

namespace engine {

// Queues a blur of its screen rectangle, skipped at zero opacity.
void BlurredBackdrop::DrawUI(DrawList& out, float alpha) const {
    if (alpha > 0) out.BlurBehind(ScreenRect(), alpha);
}

}  // namespace engine
