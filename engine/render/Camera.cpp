#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"

namespace engine {

Camera* Camera::main() {
    if (GameObject* tagged = SceneManager::FindWithTag("MainCamera"))
        if (auto* cam = tagged->GetComponent<Camera>(); cam && cam->IsActiveAndEnabled()) return cam;
    return SceneManager::FindObjectOfType<Camera>();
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
