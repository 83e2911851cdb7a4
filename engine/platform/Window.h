// SPDX-License-Identifier: MIT
#pragma once
// The desktop window: an SDL2 window showing the logical portrait screen letterboxed (black bars)
// in a resizable window, feeding mouse, fingers and keys into engine::Input. It paints a frame's
// DrawList through its SdlPainter (the window makes the renderer, the painter draws with it).
// All calls on the main thread.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/platform/FullScreen.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/Painter.h"

namespace engine {

struct WindowEvents {
    bool quit = false;  // window closed or the process asked to quit
    bool focusLost = false;
    bool focusGained = false;
    bool minimized = false;       // also: the app went to the background
    bool restored = false;        // also: the app came back to the foreground
    bool pauseRequested = false;  // Start on a controller, or a controller in use unplugged
};

class Window final : public Painter, public FullScreen {
public:
    // nullptr, with a line in `log`, when there is no display (or SDL cannot start). `log` must
    // outlive the window. The window is sized to fit the desktop; logical sizes <= 0 mean
    // 1080x1920. With `vsync` presenting waits for the display when the renderer can.
    static std::unique_ptr<Window> Open(const std::string& title, int logicalW, int logicalH, bool fullscreen,
                                        std::ostream& log, bool vsync = true);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Once per frame, before the game's frame: drains the window's events into Input and then
    // calls Input::BeginFrame(), so the game sees this frame's touches (nobody else should call
    // BeginFrame in a windowed run). Input mapping, positions in logical pixels with the origin
    // bottom-left:
    //   left mouse button        touch id 0 (held and unmoved = stationary)
    //   touch-screen fingers     touch id = SDL finger id + 1
    //   mouse wheel, touchpad's two-finger scroll   Input::Wheel at the mouse's place
    //   Space                    Key::Primary (also touch Input::kPrimaryTouchId at the centre)
    //   Enter, keypad Enter      Key::Enter
    //   arrow keys               Key::Left, Right, Up, Down
    //   Escape, Backspace, AC Back   Key::Back (also Input::PressBack())
    // Losing focus or minimising cancels every held touch and releases every held key, as a
    // phone does.
    WindowEvents PollEvents();

    // Draws the list (logical pixels, origin top-left, y down; angles in degrees, clockwise on
    // screen) over `clear`, with black bars outside the logical screen, and shows it.
    void Present(const DrawList& list, Color clear) override;
    // The next Present also writes the frame it draws, whole window including the bars, as a
    // PNG; ScreenshotFailed() says afterwards whether it could not (with a line in the log).
    // Nothing is kept of the frames between, so a screenshot costs the other frames nothing.
    void ScreenshotNextFrame(const std::string& pngPath);
    bool ScreenshotFailed() const;
    // Both at once: false when the screenshot could not be written.
    bool PresentWithScreenshot(const DrawList& list, Color clear, const std::string& pngPath);

    void SetFullscreen(bool on) override;
    bool IsFullscreen() const override;

    // Where the window is, as the player left it: its last place and size out of full screen,
    // and whether it is full screen now. Place puts it back, onto a display that exists.
    WindowPlacement Placement() const;
    void Place(const WindowPlacement& placement);

    // The desktop's picture of the window (title bar, task switcher) from a PNG; false, with a
    // line in the log, when the file cannot be read (the window keeps the desktop's default).
    bool SetIcon(const std::string& pngPath);

    Vec2 LogicalSize() const;
    // The refresh rate of the window's display in Hz; 0 when SDL does not know it.
    int RefreshRate() const;
    std::uint32_t NativeId() const;  // the SDL window id, for tools and tests that inject events

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
