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

float Camera::WorldToScreenScale() const {
    float viewportPixels = ScreenSize().y * viewport.h;
    return orthographicSize > 0 ? viewportPixels / (2 * orthographicSize) : 0;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    Vec2 screen = ScreenSize();
    float aspect = screen.y > 0 ? (screen.x * viewport.w) / (screen.y * viewport.h) : 1;
    float halfH = orthographicSize, halfW = orthographicSize * aspect;
    Vec3 local{(point.x * 2 - 1) * halfW, (point.y * 2 - 1) * halfH, 0};
    Vec3 world = transform().position() + transform().rotation() * local;
    world.z = point.z;
    return world;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec2 screen = ScreenSize();
    float aspect = screen.y > 0 ? (screen.x * viewport.w) / (screen.y * viewport.h) : 1;
    Vec3 local = transform().rotation().Inverse() * (world - transform().position());
    float halfH = orthographicSize, halfW = orthographicSize * aspect;
    return {halfW > 0 ? (local.x / halfW + 1) / 2 : 0, halfH > 0 ? (local.y / halfH + 1) / 2 : 0,
            local.z};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    Vec2 screen = ScreenSize();
    float x = (viewport.x + v.x * viewport.w) * screen.x;
    float yUp = (viewport.y + v.y * viewport.h) * screen.y;
    return {x, screen.y - yUp};
}

}  // namespace engine
