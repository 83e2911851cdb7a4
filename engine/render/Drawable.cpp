#include "engine/render/Drawable.h"

#include <algorithm>
#include <cmath>


namespace engine {

void Drawable::OnEnable() { membership_.Join(); }

void Drawable::OnDisable() { membership_.Leave(); }

Rect WorldBox(Vec3 centre, float r) {
    r = std::abs(r);
    return {centre.x - r, centre.y - r, 2 * r, 2 * r};
}

Rect WorldBox(Vec3 a, Vec3 b, float r) {
    r = std::abs(r);
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0 - r, y0 - r, std::abs(a.x - b.x) + 2 * r, std::abs(a.y - b.y) + 2 * r};
}

}  // namespace engine
