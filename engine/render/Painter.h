// SPDX-License-Identifier: MIT
#pragma once
// Turns a frame's draw list into what the player sees. A window paints it with SDL; a
// headless run hands it to the NullPainter, so the frame walks the same drawing either way.
#include <array>
#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

class Painter {
public:
    virtual ~Painter() = default;
    // Draws the list over `clear` and shows it.
    virtual void Present(const DrawList& list, Color clear) = 0;
};

// Draws nothing: it only counts what it was given, by kind, and the clips left open, so
// a test can see what a headless frame would have shown.
class NullPainter final : public Painter {
public:
    static constexpr std::size_t kKinds = static_cast<std::size_t>(DrawCommand::Kind::Unclip) + 1;

    void Present(const DrawList& list, Color clear) override;

    std::size_t Painted(DrawCommand::Kind kind) const { return painted_[static_cast<std::size_t>(kind)]; }
    // Clips pushed and never popped in the last list (a drawing fault).
    int OpenClips() const { return openClips_; }
    long Frames() const { return frames_; }

private:
    std::array<std::size_t, kKinds> painted_{};
    int openClips_ = 0;
    long frames_ = 0;
};

}  // namespace engine
