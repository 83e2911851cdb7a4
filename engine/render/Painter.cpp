// SPDX-License-Identifier: MIT
#include "engine/render/Painter.h"

namespace engine {

void NullPainter::Present(const DrawList& list, Color) {
    // Both tallies cover this list alone, while frames_ keeps running.
    painted_ = {};
    openClips_ = 0;
    for (const DrawCommand& c : list.Commands()) {
        ++painted_[static_cast<std::size_t>(c.kind)];
        if (c.kind == DrawCommand::Kind::Clip) ++openClips_;
        // An Unclip with none open is ignored, so Unclip then Clip still leaves 1 open, not 0.
        if (c.kind == DrawCommand::Kind::Unclip && openClips_ > 0) --openClips_;
    }
    ++frames_;
}

}  // namespace engine
