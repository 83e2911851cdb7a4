// SPDX-License-Identifier: MIT
#pragma once
// An orthographic camera looking down +z. Its orthographic size is half the height of the
// world it shows; the viewport is the part of the screen it draws into, in fractions
// (origin bottom-left).
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

class Camera : public Component {
public:
    // The view transform, worked out once from the camera's pose, size and viewport and the
    // screen: what a drawable mapping many points takes once and maps them through.
    class View {
    public:
        Vec3 WorldToViewportPoint(Vec3 world) const;
        // One affine map from the world to the screen.
        Vec2 WorldToScreen(Vec3 world) const {
            const Vec3 d = world - position_;
            return {screenOrigin_.x + Vec3::Dot(toScreenX_, d), screenOrigin_.y + Vec3::Dot(toScreenY_, d)};
        }
        float WorldToScreenScale() const { return pixelsPerUnit_; }

    private:
        friend class Camera;
        // What it was made from, to tell when it is out of date.
        std::uint64_t poseVersion_ = 0;
        float orthographicSize_ = 0;
        Rect viewport_;
        Vec2 screen_;
        Vec3 position_;
        Quat rotation_;
        float halfW_ = 0, halfH_ = 0;
        float pixelsPerUnit_ = 0;
        // Screen pixels of the camera's position, and per world unit away from it.
        Vec2 screenOrigin_;
        Vec3 toScreenX_, toScreenY_;
    };

    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    int depth = 0;  // cameras draw in increasing depth
    Color backgroundColor{0, 0, 0, 1};

    // The first active and enabled camera tagged "MainCamera", else the first one, in the
    // order the scenes hold their objects.
    static Camera* main();

    // Viewport point (x, y in [0,1] from bottom-left) to the world point at z = point.z.
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // Logical screen pixels, origin top-left, as the draw list uses them.
    Vec2 WorldToScreen(Vec3 world) const;
    float WorldToScreenScale() const;  // pixels per world unit
    Vec2 ScreenSize() const;
    // Made again only once the pose, the size, the viewport or the screen has changed.
    const View& view() const;
    // For as long as it lives, nothing moves the camera nor resizes the screen (a frame's world
    // being drawn): the view is taken as it was when held, without looking whether it still is.
    class HeldView {
    public:
        explicit HeldView(const Camera& camera);
        ~HeldView() { camera_.held_ = wasHeld_; }
        HeldView(const HeldView&) = delete;
        HeldView& operator=(const HeldView&) = delete;

    private:
        const Camera& camera_;
        bool wasHeld_;
    };
    // The part of the world's x-y plane it shows (y up), when it looks straight down the z axis.
    std::optional<Rect> WorldView() const;

    // Joining and leaving the cameras `main` chooses from.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ViewIsCurrent(std::uint64_t poseVersion, Vec2 screen) const;

    RenderRegistry::Membership<Camera> membership_{*this};
    void MakeView(std::uint64_t poseVersion, Vec2 screen) const;

    mutable View view_;
    mutable bool viewMade_ = false;
    mutable bool held_ = false;
};

}  // namespace engine
