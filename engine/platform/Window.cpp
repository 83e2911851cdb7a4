#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ResourceFolder.h"
#include "engine/input/Input.h"
#include "engine/render/FontLocator.h"
#include "engine/platform/Gamepads.h"

namespace engine {
namespace {

constexpr int kDefaultLogicalW = 1080;
constexpr int kDefaultLogicalH = 1920;
constexpr Uint64 kTextKeepMs = 3000;   // a text not drawn for this long gives its texture back
constexpr Uint64 kFontKeepMs = 10000;  // likewise a font at a size nobody draws any more
constexpr int kMaxFontPx = 512;        // beyond this a glyph texture only wastes memory
constexpr int kMouseTouchId = 0;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Rect r) { return Finite(r.x) && Finite(r.y) && Finite(r.w) && Finite(r.h); }

// A clip rectangle outside every window: SDL reads an empty one as no clip at all.
const SDL_Rect kNowhere{-10, -10, 1, 1};

int FingerTouchId(SDL_FingerID id) { return static_cast<int>(id & 0x3fffffff) + 1; }

}  // namespace

struct Window::Impl {
    std::ostream& log;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ttfReady = false;
    bool vsync = false;  // presenting waits for the display
    int logicalW = kDefaultLogicalW;
    int logicalH = kDefaultLogicalH;

    bool mouseHeld = false;
    std::set<int> fingersHeld;
    SDL_Rect windowed{0, 0, 0, 0};  // the last place and size out of full screen
    void KeepWindowedPlace();
    std::unique_ptr<Gamepads> gamepads;

    struct TextEntry {
        SDL_Texture* texture = nullptr;  // null: the text could not be rendered
        int w = 0, h = 0;                // output pixels
        Uint64 lastUsed = 0;
    };
    struct FontEntry {
        TTF_Font* font = nullptr;
        Uint64 lastUsed = 0;
    };
    // Looked up by the draw list's own views, without making a string of them.
    struct ViewHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, ViewHash, std::equal_to<>>;
    ByName<TextEntry> texts;
    ByName<FontEntry> fonts;          // "path#px"
    ByName<std::string> familyFiles;  // resolved once per family
    ByName<SDL_Texture*> sprites;     // null: missing, asked once
    std::string textKey;              // the key of the text being drawn, its room reused
    std::set<std::string> warned;

    std::vector<SDL_Rect> clips;  // the clip in force at each depth, already intersected
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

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

    float OutputScale() const;
    void Render(const DrawList& list, Color clear);
    bool SaveRendered(const std::string& pngPath);
    std::string screenshotPath;  // the next frame's, when one is asked for
    bool screenshotFailed = false;
    void Draw(const DrawCommand& c);
    void Clip(const DrawCommand& c);
    void FillQuad(const Vec2 corners[4], Color color);
    void FillEllipse(Rect r, Color color);
    void DrawLine(Vec2 from, Vec2 to, float thickness, Color color);
    void DrawText(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c);
    TTF_Font* FontFor(const std::string& path, int px, Uint64 now);
    void EvictStale(Uint64 now);

    // The blurred backdrop: the commands before it drawn small, softened and stretched back.
    SDL_Texture* blurSmall = nullptr;
    SDL_Texture* blurSpare = nullptr;
    void DrawBlurred(const std::vector<DrawCommand>& commands, size_t blurAt, Color clear);
    bool EnsureBlurTargets();
};

Window::Impl::~Impl() {
    if (blurSmall) SDL_DestroyTexture(blurSmall);
    if (blurSpare) SDL_DestroyTexture(blurSpare);
    for (auto& [key, e] : texts)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, t] : sprites)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, f] : fonts)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfReady) TTF_Quit();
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

    if (TTF_Init() == 0)
        impl->ttfReady = true;
    else
        log << "window: no text rendering (" << TTF_GetError() << ")\n";
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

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

// ---- drawing ----

float Window::Impl::OutputScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return sx > 0 && std::isfinite(sx) ? sx : 1.0f;
}

void Window::Present(const DrawList& list, Color clear) {
    impl_->Render(list, clear);
    // Read before presenting: the back buffer is undefined after.
    if (!impl_->screenshotPath.empty()) {
        impl_->screenshotFailed = !impl_->SaveRendered(impl_->screenshotPath);
        impl_->screenshotPath.clear();
    }
    SDL_RenderPresent(impl_->renderer);
}

void Window::ScreenshotNextFrame(const std::string& pngPath) { impl_->screenshotPath = pngPath; }

bool Window::ScreenshotFailed() const { return impl_->screenshotFailed; }

bool Window::PresentWithScreenshot(const DrawList& list, Color clear, const std::string& pngPath) {
    ScreenshotNextFrame(pngPath);
    Present(list, clear);
    return !ScreenshotFailed();
}

void Window::Impl::Render(const DrawList& list, Color clear) {
    // Clearing ignores the viewport, so it paints the bars; the logical screen is filled next.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Color bg = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_Rect screen{0, 0, logicalW, logicalH};
    SDL_RenderFillRect(renderer, &screen);

    clips.clear();
    const auto& commands = list.Commands();
    const auto blur = std::find_if(commands.begin(), commands.end(),
                                   [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::BlurBehind; });
    if (blur == commands.end() || blur->color.a <= 0) {
        for (const auto& c : commands) Draw(c);
    } else {
        DrawBlurred(commands, static_cast<size_t>(blur - commands.begin()), clear);
    }
    if (!clips.empty()) SDL_RenderSetClipRect(renderer, nullptr);  // a list that left a clip open
    clips.clear();
    EvictStale(SDL_GetTicks64());
}

void Window::Impl::Clip(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Unclip) {
        if (clips.empty()) return;
        clips.pop_back();
    } else {
        SDL_Rect r{0, 0, 0, 0};
        if (Finite(c.rect) && c.rect.w > 0 && c.rect.h > 0) {
            const SDL_Rect wanted{static_cast<int>(std::floor(c.rect.x)), static_cast<int>(std::floor(c.rect.y)),
                                  static_cast<int>(std::ceil(c.rect.w)), static_cast<int>(std::ceil(c.rect.h))};
            const SDL_Rect outer = clips.empty() ? SDL_Rect{0, 0, logicalW, logicalH} : clips.back();
            if (!SDL_IntersectRect(&wanted, &outer, &r)) r = {0, 0, 0, 0};
        }
        clips.push_back(r);
    }
    // An empty clip rectangle would mean no clip to SDL: an empty one is drawn as a 0-size one.
    if (clips.empty())
        SDL_RenderSetClipRect(renderer, nullptr);
    else if (clips.back().w <= 0 || clips.back().h <= 0)
        SDL_RenderSetClipRect(renderer, &kNowhere);
    else
        SDL_RenderSetClipRect(renderer, &clips.back());
}

void Window::Impl::Draw(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Clip || c.kind == DrawCommand::Kind::Unclip) return Clip(c);
    if (c.color.a <= 0 && c.kind != DrawCommand::Kind::Sprite) return;
    switch (c.kind) {
        case DrawCommand::Kind::Rect: {
            Rect r = c.rect;
            if (!Finite(r) || !Finite(c.angleDeg) || r.w <= 0 || r.h <= 0) return;
            if (c.angleDeg == 0) {
                SDL_Color col = ToSdl(c.color);
                SDL_SetRenderDrawColor(renderer, col.r, col.g, col.b, col.a);
                SDL_FRect fr{r.x, r.y, r.w, r.h};
                SDL_RenderFillRectF(renderer, &fr);
                return;
            }
            // y is down, so a positive angle turns clockwise on screen, as SDL_RenderCopyEx does.
            float a = c.angleDeg * kPi / 180.0f, cs = std::cos(a), sn = std::sin(a);
            Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            const Vec2 local[4] = {{-r.w / 2, -r.h / 2}, {r.w / 2, -r.h / 2}, {r.w / 2, r.h / 2}, {-r.w / 2, r.h / 2}};
            Vec2 corners[4];
            for (int i = 0; i < 4; ++i)
                corners[i] = {centre.x + local[i].x * cs - local[i].y * sn, centre.y + local[i].x * sn + local[i].y * cs};
            FillQuad(corners, c.color);
            return;
        }
        case DrawCommand::Kind::Ellipse:
            if (Finite(c.rect) && c.rect.w > 0 && c.rect.h > 0) FillEllipse(c.rect, c.color);
            return;
        case DrawCommand::Kind::Line:
            if (Finite(c.from.x) && Finite(c.from.y) && Finite(c.to.x) && Finite(c.to.y) && Finite(c.thickness))
                DrawLine(c.from, c.to, c.thickness, c.color);
            return;
        case DrawCommand::Kind::Text:
            if (Finite(c.rect) && Finite(c.size)) DrawText(c);
            return;
        case DrawCommand::Kind::Sprite:
            if (Finite(c.rect) && Finite(c.angleDeg)) DrawSprite(c);
            return;
        case DrawCommand::Kind::BlurBehind:  // only the first counts, and Render has drawn it
        case DrawCommand::Kind::Clip:
        case DrawCommand::Kind::Unclip:
            return;
    }
}

void Window::Impl::FillQuad(const Vec2 corners[4], Color color) {
    SDL_Color col = ToSdl(color);
    vertices.clear();
    for (int i = 0; i < 4; ++i) vertices.push_back({{corners[i].x, corners[i].y}, col, {0, 0}});
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), 4, kQuad, 6);
}

void Window::Impl::FillEllipse(Rect r, Color color) {
    SDL_Color col = ToSdl(color);
    float rx = r.w * 0.5f, ry = r.h * 0.5f;
    Vec2 centre{r.x + rx, r.y + ry};
    // Enough segments that the outline looks round at the current window size.
    float radiusPx = std::max(rx, ry) * OutputScale();
    int segments = std::clamp(static_cast<int>(radiusPx * 0.6f) + 12, 12, 128);
    vertices.clear();
    indices.clear();
    vertices.push_back({{centre.x, centre.y}, col, {0, 0}});
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back({{centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}, col, {0, 0}});
    }
    for (int i = 0; i < segments; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % segments);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Window::Impl::DrawLine(Vec2 from, Vec2 to, float thickness, Color color) {
    Vec2 d = to - from;
    float len = d.Length();
    if (len <= 0) return;
    // Never thinner than one output pixel, or a thin line vanishes when the window is small.
    float half = std::max(thickness, 1.0f / OutputScale()) * 0.5f;
    Vec2 n{-d.y / len * half, d.x / len * half};
    const Vec2 corners[4] = {from + n, to + n, to - n, from - n};
    FillQuad(corners, color);
}

TTF_Font* Window::Impl::FontFor(const std::string& path, int px, Uint64 now) {
    std::string key = path + '#' + std::to_string(px);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        FontEntry entry;
        entry.font = TTF_OpenFont(path.c_str(), px);
        if (!entry.font) WarnOnce("font:" + path, "cannot open font " + path + " (" + TTF_GetError() + ")");
        it = fonts.emplace(key, entry).first;
    }
    it->second.lastUsed = now;
    return it->second.font;
}

void Window::Impl::DrawText(const DrawCommand& c) {
    if (c.text.empty() || c.size <= 0 || !ttfReady) return;
    const std::string_view family = c.font.empty() ? std::string_view("sans") : c.font;
    auto fam = familyFiles.find(family);
    if (fam == familyFiles.end()) {
        fam = familyFiles.emplace(family, FontLocator::FindOrLatin(std::string(family), &log)).first;
        if (fam->second.empty())
            WarnOnce("family:" + fam->first, "no font file for family '" + fam->first + "'; its texts are not drawn");
    }
    const std::string& path = fam->second;
    if (path.empty()) return;

    // Rasterise at the window's real pixel size so text stays sharp however the window is scaled.
    const float scale = OutputScale();
    const int px = std::clamp(static_cast<int>(std::lround(c.size * scale)), 1, kMaxFontPx);
    const Uint64 now = SDL_GetTicks64();
    // Colour is applied as a texture modulation, so a fading or tinted text keeps its texture.
    std::string& key = textKey;
    key.assign(path).append(1, '\n').append(std::to_string(px)).append(1, '\n');
    key.append(1, static_cast<char>('0' + static_cast<int>(c.align))).append(1, '\n').append(c.text);
    auto it = texts.find(key);
    if (it == texts.end()) {
        TextEntry entry;
        if (TTF_Font* font = FontFor(path, px, now)) {
            int wrapAlign = c.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                            : c.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT;
            TTF_SetFontWrappedAlign(font, wrapAlign);
            const SDL_Color white{255, 255, 255, 255};
            // Lines break only where the text says: the interface has laid them out to fit already.
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, c.text.data(), white, 0);
            if (s) {
                entry.texture = SDL_CreateTextureFromSurface(renderer, s);
                entry.w = s->w;
                entry.h = s->h;
                SDL_FreeSurface(s);
                if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = texts.emplace(key, entry).first;
    }
    TextEntry& e = it->second;
    e.lastUsed = now;
    if (!e.texture) return;

    SDL_Color col = ToSdl(c.color);
    SDL_SetTextureColorMod(e.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(e.texture, col.a);
    float w = static_cast<float>(e.w) / scale, h = static_cast<float>(e.h) / scale;
    float x = c.rect.x;
    if (c.align == TextAlign::Center) x += (c.rect.w - w) * 0.5f;
    if (c.align == TextAlign::Right) x += c.rect.w - w;
    float y = c.rect.y + (c.rect.h - h) * 0.5f;
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer, e.texture, nullptr, &dst);
}

void Window::Impl::DrawSprite(const DrawCommand& c) {
    if (c.text.empty() || c.rect.w == 0 || c.rect.h == 0) return;
    auto it = sprites.find(c.text);
    if (it == sprites.end()) {
        const std::string name(c.text);
        std::filesystem::path file = ResourceFolder::Find(name);
        SDL_Texture* t = file.empty() ? nullptr : IMG_LoadTexture(renderer, file.c_str());
        if (t)
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        else
            WarnOnce("image:" + name, "cannot load image " + name + " (" +
                                            (file.empty() ? "not in any resource folder" : IMG_GetError()) +
                                            "); it is not drawn");
        it = sprites.emplace(c.text, t).first;
    }
    SDL_Texture* t = it->second;
    if (!t) return;
    SDL_Color col = ToSdl(c.color);
    SDL_SetTextureColorMod(t, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t, col.a);
    // A negative width or height mirrors the image.
    int flip = SDL_FLIP_NONE;
    Rect r = c.rect;
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopyExF(renderer, t, nullptr, &dst, c.angleDeg, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Window::Impl::EvictStale(Uint64 now) {
    for (auto it = texts.begin(); it != texts.end();) {
        if (now - it->second.lastUsed > kTextKeepMs) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fonts.begin(); it != fonts.end();) {
        // A font that failed to open stays, so it is not retried (and reported) every frame.
        if (it->second.font && now - it->second.lastUsed > kFontKeepMs) {
            TTF_CloseFont(it->second.font);
            it = fonts.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- the blurred backdrop ----

namespace {
constexpr int kBlurDownscale = 8;  // the backdrop is drawn at an eighth of the screen's size
constexpr int kBlurPasses = 2;
}  // namespace

bool Window::Impl::EnsureBlurTargets() {
    if (blurSmall && blurSpare) return true;
    if (!SDL_RenderTargetSupported(renderer)) return false;
    const int w = std::max(1, logicalW / kBlurDownscale), h = std::max(1, logicalH / kBlurDownscale);
    blurSmall = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    blurSpare = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    return blurSmall && blurSpare;
}

// Everything before the blur goes into a small texture (a cheap blur on its own once stretched
// back with linear filtering), which a few passes of averaging with its neighbours soften more.
// Fully opaque, the game view is never drawn at full size at all.
void Window::Impl::DrawBlurred(const std::vector<DrawCommand>& commands, size_t blurAt, Color clear) {
    const DrawCommand& blur = commands[blurAt];
    const float opacity = Clamp01(blur.color.a);
    if (opacity < 1)
        for (size_t i = 0; i < blurAt; ++i) Draw(commands[i]);
    if (!EnsureBlurTargets()) {
        WarnOnce("blur", std::string("no render targets (") + SDL_GetError() + "); the backdrop is only darkened");
        FillQuad(std::array<Vec2, 4>{Vec2{blur.rect.x, blur.rect.y}, {blur.rect.x + blur.rect.w, blur.rect.y},
                                     {blur.rect.x + blur.rect.w, blur.rect.y + blur.rect.h},
                                     {blur.rect.x, blur.rect.y + blur.rect.h}}.data(),
                 {0, 0, 0, 0.6f * opacity});
    } else {
        int w = 0, h = 0;
        SDL_QueryTexture(blurSmall, nullptr, nullptr, &w, &h);
        const float scale = static_cast<float>(w) / static_cast<float>(logicalW);
        SDL_SetRenderTarget(renderer, blurSmall);
        SDL_RenderSetScale(renderer, scale, scale);
        SDL_Color bg = ToSdl(clear);
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < blurAt; ++i) Draw(commands[i]);
        SDL_RenderSetScale(renderer, 1, 1);
        SDL_Texture* from = blurSmall;
        SDL_Texture* to = blurSpare;
        for (int pass = 0; pass < kBlurPasses; ++pass) {
            SDL_SetRenderTarget(renderer, to);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_SetTextureBlendMode(from, SDL_BLENDMODE_ADD);
            SDL_SetTextureColorMod(from, 64, 64, 64);
            const int step = pass + 1;
            const SDL_Point offsets[4] = {{-step, 0}, {step, 0}, {0, -step}, {0, step}};
            for (const SDL_Point& o : offsets) {
                SDL_Rect dst{o.x, o.y, w, h};
                SDL_RenderCopy(renderer, from, nullptr, &dst);
            }
            std::swap(from, to);
        }
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(from, 255, 255, 255);
        SDL_SetTextureAlphaMod(from, Channel(opacity));
        SDL_FRect src{blur.rect.x * scale, blur.rect.y * scale, blur.rect.w * scale, blur.rect.h * scale};
        SDL_FRect dst{blur.rect.x, blur.rect.y, blur.rect.w, blur.rect.h};
        SDL_Rect srcInt{static_cast<int>(src.x), static_cast<int>(src.y), std::max(1, static_cast<int>(src.w)),
                        std::max(1, static_cast<int>(src.h))};
        SDL_RenderCopyF(renderer, from, &srcInt, &dst);
    }
    for (size_t i = blurAt + 1; i < commands.size(); ++i) Draw(commands[i]);
}

bool Window::Impl::SaveRendered(const std::string& pngPath) {
    // Read without the logical scaling, to get the whole window with its bars.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    SDL_RenderSetIntegerScale(renderer, SDL_FALSE);
    if (ok) ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) log << "window: cannot save screenshot " << pngPath << " (" << SDL_GetError() << ")\n";
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
