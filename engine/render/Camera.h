#pragma once
// An orthographic camera looking down +z. Its orthographic size is half the height of the
// world it shows; the viewport is the part of the screen it draws into, in fractions
// (origin bottom-left).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    int depth = 0;                 // cameras draw in increasing depth
    Color backgroundColor{0, 0, 0, 1};

    static Camera* main();         // the active camera tagged "MainCamera", else the first one

    // Viewport point (x, y in [0,1] from bottom-left) to the world point at z = point.z.
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // Logical screen pixels, origin top-left, as the draw list uses them.
    Vec2 WorldToScreen(Vec3 world) const;
    float WorldToScreenScale() const;  // pixels per world unit
    Vec2 ScreenSize() const;
};

}  // namespace engine
