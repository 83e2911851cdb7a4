// SPDX-License-Identifier: MIT
#pragma once
// SDL's painter: draws a frame's draw list (logical pixels, origin top-left, y down; angles in
// degrees, clockwise on screen) with an SDL renderer, over the frame's clear colour inside the
// logical screen and black bars outside it. The window makes the renderer; the two meet only at
// the draw list. Its parts: the shapes and clips (SdlPainter.cpp), the font, text and image
// textures (SdlTextures.cpp), the blurred backdrop (SdlBlur.cpp) and screenshots
// (SdlScreenshot.cpp). All calls on the main thread.
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/render/Painter.h"

struct SDL_Renderer;

namespace engine {

class SdlPainter final : public Painter {
public:
    // Paints with `renderer` a logical screen of `logicalW` by `logicalH`; the renderer and
    // `log` must outlive the painter.
    SdlPainter(SDL_Renderer* renderer, int logicalW, int logicalH, std::ostream& log);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void Present(const DrawList& list, Color clear) override;
    // The next Present also writes the frame it draws, whole window including the bars, as a
    // PNG; ScreenshotFailed() says afterwards whether it could not (with a line in the log).
    // Nothing is kept of the frames between, so a screenshot costs the other frames nothing.
    void ScreenshotNextFrame(const std::string& pngPath);
    bool ScreenshotFailed() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
