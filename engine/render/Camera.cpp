// SPDX-License-Identifier: MIT
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

// Picks the main camera among those that joined the registry on being enabled, and maps points
// between world, viewport and screen. The conversions go through `view()`, which rebuilds the
// cached view when the pose version, orthographic size, viewport or screen differs from what it
// was made from. While a HeldView lives that check is skipped, so changes made meanwhile do not
// show until it is released.
void Camera::OnEnable() { membership_.Join(); }

void Camera::OnDisable() { membership_.Leave(); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* cam : RenderRegistry::Cameras()) {
        if (!cam->IsActiveAndEnabled()) continue;
        if (cam->gameObject().tag() == "MainCamera") return cam;
        if (!first) first = cam;
    }
    return first;
}

std::optional<Rect> Camera::WorldView() const {
    const Vec3 forward = transform().forward();
    // Only a tilt off the z axis is refused; a camera rolled about z passes, which is why the box
    // is taken around all four corners.
    if (std::abs(forward.x) > 1e-4f || std::abs(forward.y) > 1e-4f) return std::nullopt;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int corner = 0; corner < 4; ++corner) {
        // The low bit of `corner` gives x and the high bit y: (0,0), (1,0), (0,1), (1,1). Corner 0
        // starts the bounds, so the zeros above never count.
        const Vec3 p = ViewportToWorldPoint({static_cast<float>(corner & 1), static_cast<float>(corner >> 1), 0});
        x0 = corner ? std::min(x0, p.x) : p.x;
        y0 = corner ? std::min(y0, p.y) : p.y;
        x1 = corner ? std::max(x1, p.x) : p.x;
        y1 = corner ? std::max(y1, p.y) : p.y;
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Vec2 Camera::ScreenSize() const { return Input::ScreenSize(); }

bool Camera::ViewIsCurrent(std::uint64_t poseVersion, Vec2 screen) const {
    const View& v = view_;
    // `viewMade_` comes first because a view never made could match by its default values.
    return viewMade_ && v.poseVersion_ == poseVersion && v.orthographicSize_ == orthographicSize &&
           v.viewport_ == viewport && v.screen_ == screen;
}

const Camera::View& Camera::view() const {
    if (held_) return view_;
    const std::uint64_t poseVersion = transform().worldVersion();
    const Vec2 screen = ScreenSize();
    if (!ViewIsCurrent(poseVersion, screen)) MakeView(poseVersion, screen);
    return view_;
}

// Keeping the earlier flag lets holds nest: the inner one's end leaves the outer one in force. The
// view is brought up to date before the flag is set, since afterwards `view()` returns it
// unchecked.
Camera::HeldView::HeldView(const Camera& camera) : camera_(camera), wasHeld_(camera.held_) {
    camera.view();
    camera.held_ = true;
}

void Camera::MakeView(std::uint64_t poseVersion, Vec2 screen) const {
    View& v = view_;
    v.poseVersion_ = poseVersion;
    v.orthographicSize_ = orthographicSize;
    v.viewport_ = viewport;
    v.screen_ = screen;
    v.position_ = transform().position();
    v.rotation_ = transform().rotation();
    const float aspect = screen.y > 0 ? (screen.x * viewport.w) / (screen.y * viewport.h) : 1;
    v.halfH_ = orthographicSize;
    v.halfW_ = orthographicSize * aspect;
    // With size 5, a full viewport and a 1920x1080 screen, halfH is 5, halfW about 8.89 and this
    // is 1080 / 10 = 108.
    v.pixelsPerUnit_ = orthographicSize > 0 ? screen.y * viewport.h / (2 * orthographicSize) : 0;
    // The camera's own axes seen from the world (the rows of its inverse rotation), scaled to
    // pixels; screen y grows downwards. A view without width or height maps everything to its edge.
    const Quat toLocal = v.rotation_.Inverse();
    const Vec3 ex = toLocal * Vec3{1, 0, 0}, ey = toLocal * Vec3{0, 1, 0}, ez = toLocal * Vec3{0, 0, 1};
    const float kx = v.halfW_ > 0 ? screen.x * viewport.w / (2 * v.halfW_) : 0;
    const float ky = v.halfH_ > 0 ? screen.y * viewport.h / (2 * v.halfH_) : 0;
    // The x parts of the three turned axes make one row, so its dot product with a world offset is
    // the offset's camera-space x, in pixels.
    v.toScreenX_ = Vec3{ex.x, ey.x, ez.x} * kx;
    v.toScreenY_ = Vec3{ex.y, ey.y, ez.y} * -ky;
    v.screenOrigin_ = {screen.x * viewport.x + (v.halfW_ > 0 ? screen.x * viewport.w / 2 : 0),
                       screen.y - screen.y * viewport.y - (v.halfH_ > 0 ? screen.y * viewport.h / 2 : 0)};
    viewMade_ = true;
}

float Camera::WorldToScreenScale() const { return view().WorldToScreenScale(); }

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const View& v = view();
    Vec3 local{(point.x * 2 - 1) * v.halfW_, (point.y * 2 - 1) * v.halfH_, 0};
    Vec3 world = v.position_ + v.rotation_ * local;
    // The caller's z replaces the one computed from the camera's position.
    world.z = point.z;
    return world;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return view().WorldToViewportPoint(world); }

Vec2 Camera::WorldToScreen(Vec3 world) const { return view().WorldToScreen(world); }

Vec3 Camera::View::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = rotation_.Inverse() * (world - position_);
    return {halfW_ > 0 ? (local.x / halfW_ + 1) / 2 : 0, halfH_ > 0 ? (local.y / halfH_ + 1) / 2 : 0, local.z};
}

}  // namespace engine
