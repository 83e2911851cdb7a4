#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/SdlPainter.h"

namespace engine {
namespace {

constexpr int kDefaultLogicalW = 1080;
constexpr int kDefaultLogicalH = 1920;
constexpr int kMouseTouchId = 0;

int FingerTouchId(SDL_FingerID id) { return static_cast<int>(id & 0x3fffffff) + 1; }

}  // namespace

struct Window::Impl {
    std::ostream& log;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;  // presenting waits for the display
    int logicalW = kDefaultLogicalW;
    int logicalH = kDefaultLogicalH;

    bool mouseHeld = false;
    std::set<int> fingersHeld;
    SDL_Rect windowed{0, 0, 0, 0};  // the last place and size out of full screen
    void KeepWindowedPlace();
    std::unique_ptr<Gamepads> gamepads;

    std::set<std::string> warned;
    std::unique_ptr<SdlPainter> painter;

    explicit Impl(std::ostream& out) : log(out) {}
    ~Impl();

    void WarnOnce(const std::string& key, const std::string& message) {
        if (warned.insert(key).second) log << "window: " << message << '\n';
    }

    Vec2 FromLogicalPixel(int x, int y) const {
        float fx = std::clamp(static_cast<float>(x), 0.0f, static_cast<float>(logicalW));
        float fy = std::clamp(static_cast<float>(y), 0.0f, static_cast<float>(logicalH));
        return {fx, static_cast<float>(logicalH) - fy};
    }
    Vec2 FromNormalised(float x, float y) const {
        return {Clamp01(x) * static_cast<float>(logicalW), (1.0f - Clamp01(y)) * static_cast<float>(logicalH)};
    }
    Vec2 Centre() const { return {logicalW * 0.5f, logicalH * 0.5f}; }

    void CancelHeldTouches();
    void HandleKey(const SDL_KeyboardEvent& key, bool down);
    bool IsFullscreen() const {
        return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    }
    void SetFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            WarnOnce("fullscreen", std::string("cannot switch fullscreen (") + SDL_GetError() + ")");
    }
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

};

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
    SDL_RendererInfo info{};
    impl->vsync = SDL_GetRendererInfo(impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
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

Vec2 Window::LogicalSize() const {
    return {static_cast<float>(impl_->logicalW), static_cast<float>(impl_->logicalH)};
}

bool Window::PacedByVsync() const { return impl_->vsync; }

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 0;
    return mode.refresh_rate;
}

std::uint32_t Window::NativeId() const { return SDL_GetWindowID(impl_->window); }

bool Window::IsFullscreen() const { return impl_->IsFullscreen(); }

void Window::Impl::KeepWindowedPlace() {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
}

WindowPlacement Window::Placement() const {
    const SDL_Rect& r = impl_->windowed;
    return {r.x, r.y, r.w, r.h, IsFullscreen()};
}

void Window::Place(const WindowPlacement& placement) {
    std::vector<Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d;
        if (SDL_GetDisplayUsableBounds(i, &d) == 0)
            displays.push_back({static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.w),
                                static_cast<float>(d.h)});
    }
    const WindowPlacement p = placement.FittedTo(displays);
    SetFullscreen(false);
    SDL_SetWindowSize(impl_->window, p.width, p.height);
    SDL_SetWindowPosition(impl_->window, p.x, p.y);
    impl_->KeepWindowedPlace();
    if (p.fullscreen) SetFullscreen(true);
}

void Window::SetFullscreen(bool on) { impl_->SetFullscreen(on); }

// ---- input ----

void Window::Impl::CancelHeldTouches() {
    if (mouseHeld) Input::PointerCancel(kMouseTouchId);
    for (int id : fingersHeld) Input::PointerCancel(id);
    Input::ReleaseKeys();
    if (gamepads) gamepads->ReleaseAll();
    mouseHeld = false;
    fingersHeld.clear();
}

namespace {

std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Primary;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

void Window::Impl::HandleKey(const SDL_KeyboardEvent& key, bool down) {
    if (key.repeat) return;  // a held key is one press
    // F11 or Alt+Enter switches full screen; the letterboxing fits the game to the new shape.
    const SDL_Scancode code = key.keysym.scancode;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDL_SCANCODE_F11 || (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
        if (down) ToggleFullscreen();
        return;
    }
    if (auto k = KeyOf(key.keysym.scancode)) Input::SetKey(*k, down);
}

WindowEvents Window::PollEvents() {
    Impl& m = *impl_;
    WindowEvents out;
    Input::SetScreenSize(LogicalSize());  // survives an Input::Reset()
    const Uint32 ourId = SDL_GetWindowID(m.window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (m.gamepads && m.gamepads->Handle(e, out.pauseRequested)) continue;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID != ourId) break;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: out.focusGained = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        out.focusLost = true;
                        m.CancelHeldTouches();  // the release would go to another window
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        out.minimized = true;
                        m.CancelHeldTouches();
                        break;
                    case SDL_WINDOWEVENT_RESTORED: out.restored = true; break;
                    case SDL_WINDOWEVENT_MOVED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: m.KeepWindowedPlace(); break;
                    default: break;
                }
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                out.minimized = true;
                m.CancelHeldTouches();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.restored = true;
                break;
            // With a logical size set, SDL already reports mouse positions in logical pixels.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m.mouseHeld) break;
                m.mouseHeld = true;
                Input::PointerDown(kMouseTouchId, m.FromLogicalPixel(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !m.mouseHeld) break;
                Input::PointerMove(kMouseTouchId, m.FromLogicalPixel(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m.mouseHeld) break;
                m.mouseHeld = false;
                Input::PointerUp(kMouseTouchId, m.FromLogicalPixel(e.button.x, e.button.y));
                break;
            // Finger coordinates arrive normalised to the logical screen (SDL maps them out of the bars).
            case SDL_FINGERDOWN: {
                int id = FingerTouchId(e.tfinger.fingerId);
                m.fingersHeld.insert(id);
                Input::PointerDown(id, m.FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION: {
                int id = FingerTouchId(e.tfinger.fingerId);
                if (m.fingersHeld.count(id)) Input::PointerMove(id, m.FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERUP: {
                int id = FingerTouchId(e.tfinger.fingerId);
                if (m.fingersHeld.erase(id)) Input::PointerUp(id, m.FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_KEYDOWN: m.HandleKey(e.key, true); break;
            case SDL_KEYUP: m.HandleKey(e.key, false); break;
            default: break;
        }
    }
    Input::BeginFrame();
    return out;
}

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
