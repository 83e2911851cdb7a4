#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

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
    if (std::abs(forward.x) > 1e-4f || std::abs(forward.y) > 1e-4f) return std::nullopt;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int corner = 0; corner < 4; ++corner) {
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
    return viewMade_ && v.poseVersion_ == poseVersion && v.orthographicSize_ == orthographicSize &&
           v.viewport_ == viewport && v.screen_ == screen;
}

const Camera::View& Camera::view() const {
    const std::uint64_t poseVersion = transform().worldVersion();
    const Vec2 screen = ScreenSize();
    if (ViewIsCurrent(poseVersion, screen)) return view_;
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
    v.pixelsPerUnit_ = orthographicSize > 0 ? screen.y * viewport.h / (2 * orthographicSize) : 0;
    viewMade_ = true;
    return v;
}

float Camera::WorldToScreenScale() const { return view().WorldToScreenScale(); }

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const View& v = view();
    Vec3 local{(point.x * 2 - 1) * v.halfW_, (point.y * 2 - 1) * v.halfH_, 0};
    Vec3 world = v.position_ + v.rotation_ * local;
    world.z = point.z;
    return world;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return view().WorldToViewportPoint(world); }

Vec2 Camera::WorldToScreen(Vec3 world) const { return view().WorldToScreen(world); }

Vec3 Camera::View::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = rotation_.Inverse() * (world - position_);
    return {halfW_ > 0 ? (local.x / halfW_ + 1) / 2 : 0, halfH_ > 0 ? (local.y / halfH_ + 1) / 2 : 0, local.z};
}

Vec2 Camera::View::WorldToScreen(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const float x = (viewport_.x + v.x * viewport_.w) * screen_.x;
    const float yUp = (viewport_.y + v.y * viewport_.h) * screen_.y;
    return {x, screen_.y - yUp};
}

}  // namespace engine
