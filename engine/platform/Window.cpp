// SPDX-License-Identifier: MIT
#include "engine/platform/WindowImpl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Gamepads.h"

namespace engine {
namespace {

constexpr int kDefaultLogicalW = 1080;
constexpr int kDefaultLogicalH = 1920;

// Mesa's software rasteriser (llvmpipe: under Xvfb, or with no GPU driver) draws with a thread
// for each core unless told otherwise; on frames like ours they mostly wait for one another, and
// one draws the same frames at the display's pace for about half the CPU. The count is set only
// when the player has set none, and only while the window and its renderer are made, when Mesa
// reads it: a hardware driver never reads it, and a program the game starts (a browser for a
// link) does not inherit it.
class SoftwareRasteriserThreads {
public:
    SoftwareRasteriserThreads() : set_(SDL_getenv(kVariable) == nullptr) {
        if (set_) setenv(kVariable, "1", 0);
    }
    ~SoftwareRasteriserThreads() {
        if (set_) unsetenv(kVariable);
    }
    SoftwareRasteriserThreads(const SoftwareRasteriserThreads&) = delete;
    SoftwareRasteriserThreads& operator=(const SoftwareRasteriserThreads&) = delete;

private:
    static constexpr const char* kVariable = "LP_NUM_THREADS";
    bool set_;
};

}  // namespace

Window::Impl::~Impl() {
    painter.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(const std::string& title, int logicalW, int logicalH, bool fullscreen,
                                     std::ostream& log, bool vsync) {
    if (logicalW <= 0 || logicalH <= 0) {
        logicalW = kDefaultLogicalW;
        logicalH = kDefaultLogicalH;
    }
    // A finger must stay a finger: without these SDL would also report it as the mouse (or the
    // mouse as a finger) and one touch would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log << "window: no display (" << SDL_GetError() << "); running without a window\n";
        return nullptr;
    }
    // With no display SDL settles for an invisible window; nobody could play in it, so that only
    // counts when asked for by name (tests use the dummy driver).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (!asked || std::string(asked).find(driver) == std::string::npos) {
            log << "window: no display (only SDL's " << driver << " video driver started); running without a window\n";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
    }
    auto impl = std::make_unique<Impl>(log);
    impl->gamepads = std::make_unique<Gamepads>(log);
    impl->logicalW = logicalW;
    impl->logicalH = logicalH;

    // Portrait window filling most of the desktop's height, narrowed if the desktop is slim.
    SDL_Rect desk{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0 || desk.w <= 0 || desk.h <= 0) desk = {0, 0, 1280, 800};
    double aspect = static_cast<double>(logicalW) / logicalH;
    int h = static_cast<int>(desk.h * 0.85);
    int w = static_cast<int>(std::lround(h * aspect));
    if (w > desk.w * 0.95) {
        w = static_cast<int>(desk.w * 0.95);
        h = static_cast<int>(std::lround(w / aspect));
    }
    w = std::max(w, 1);
    h = std::max(h, 1);

    const SoftwareRasteriserThreads rasteriserThreads;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!impl->window) {
        log << "window: cannot create the window (" << SDL_GetError() << "); running without a window\n";
        return nullptr;
    }
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        log << "window: cannot create a renderer (" << SDL_GetError() << "); running without a window\n";
        return nullptr;
    }
    SDL_RenderSetLogicalSize(impl->renderer, logicalW, logicalH);
    SDL_RenderSetIntegerScale(impl->renderer, SDL_FALSE);
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetWindowMinimumSize(impl->window, std::max(1, logicalW / 20), std::max(1, logicalH / 20));

    impl->painter = std::make_unique<SdlPainter>(impl->renderer, logicalW, logicalH, log);

    Input::SetScreenSize({static_cast<float>(logicalW), static_cast<float>(logicalH)});
    impl->KeepWindowedPlace();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() = default;

Vec2 Window::LogicalSize() const { return {static_cast<float>(impl_->logicalW), static_cast<float>(impl_->logicalH)}; }

// 0 stands for an unknown rate: the window's display cannot be told, its mode cannot be read, or
// the mode gives no rate.
int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 0;
    return mode.refresh_rate;
}

std::uint32_t Window::NativeId() const { return SDL_GetWindowID(impl_->window); }

bool Window::IsFullscreen() const { return impl_->IsFullscreen(); }

// The place kept is the window manager's frame's (its title bar and borders included): SDL reads
// the window's position inside the frame, but a window placed before it is shown (at the next
// start) is placed by its frame, which would put it a title bar lower at every start.
void Window::Impl::KeepWindowedPlace() {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        windowed.x -= left;
        windowed.y -= top;
    }
}

// The rectangle is the windowed one even while the window is in full screen, so Place can bring
// back both.
WindowPlacement Window::Placement() const {
    const SDL_Rect& r = impl_->windowed;
    return {r.x, r.y, r.w, r.h, IsFullscreen()};
}

void Window::Place(const WindowPlacement& placement) {
    std::vector<Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d;
        if (SDL_GetDisplayUsableBounds(i, &d) == 0)
            displays.push_back(
                {static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.w), static_cast<float>(d.h)});
    }
    const WindowPlacement p = placement.FittedTo(displays);
    SetFullscreen(false);
    SDL_SetWindowSize(impl_->window, p.width, p.height);
    // SDL takes the position inside the frame and takes off the frame it knows of (none before
    // the window is shown), so the frame lands on the place kept either way.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(impl_->window, &top, &left, nullptr, nullptr) != 0) top = left = 0;
    SDL_SetWindowPosition(impl_->window, p.x + left, p.y + top);
    impl_->KeepWindowedPlace();
    if (p.fullscreen) SetFullscreen(true);
}

bool Window::SetIcon(const std::string& pngPath) {
    SDL_Surface* icon = IMG_Load(pngPath.c_str());
    if (!icon) {
        impl_->log << "window: cannot read the icon " << pngPath << " (" << SDL_GetError() << ")\n";
        return false;
    }
    SDL_SetWindowIcon(impl_->window, icon);
    SDL_FreeSurface(icon);
    return true;
}

void Window::SetFullscreen(bool on) { impl_->SetFullscreen(on); }

// ---- drawing: the painter's ----

void Window::Present(const DrawList& list, Color clear) { impl_->painter->Present(list, clear); }

void Window::ScreenshotNextFrame(const std::string& pngPath) { impl_->painter->ScreenshotNextFrame(pngPath); }

bool Window::ScreenshotFailed() const { return impl_->painter->ScreenshotFailed(); }

bool Window::PresentWithScreenshot(const DrawList& list, Color clear, const std::string& pngPath) {
    ScreenshotNextFrame(pngPath);
    Present(list, clear);
    return !ScreenshotFailed();
}

}  // namespace engine
