// SPDX-License-Identifier: MIT
#include "engine/render/SceneRenderer.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {

// The colour the scene's directional lights cast: their average, white without any.
Color SceneLight(const std::vector<const Light*>& lights) {
    Color sum{0, 0, 0, 1};
    int n = 0;
    for (const Light* l : lights) {
        if (l->type != Light::Type::Directional || !l->IsActiveAndEnabled()) continue;
        const float i = l->intensity;
        sum = {sum.r + l->color.r * i, sum.g + l->color.g * i, sum.b + l->color.b * i, 1};
        ++n;
    }
    if (n == 0) return {1, 1, 1, 1};
    return {Clamp01(sum.r / n), Clamp01(sum.g / n), Clamp01(sum.b / n), 1};
}

bool Outside(const Rect& box, const Rect& view) {
    return box.x > view.x + view.w || box.x + box.w < view.x || box.y > view.y + view.h || box.y + box.h < view.y;
}

bool FillsTheScreen(const Rect& viewport) {
    return viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.w >= 1 && viewport.y + viewport.h >= 1;
}

// The camera's viewport in screen pixels (the viewport's origin is bottom-left, the screen's top-left).
Rect ViewportPixels(const Camera& camera) {
    const Vec2 screen = camera.ScreenSize();
    const Rect& v = camera.viewport;
    return {v.x * screen.x, (1 - v.y - v.h) * screen.y, v.w * screen.x, v.h * screen.y};
}

// How far a box kept in a parent's space reaches: what the rounding between it and the box the
// drawable gives itself grows with.
float Reach(const Rect& kept) { return std::abs(kept.x) + std::abs(kept.y) + kept.w + kept.h; }

// The view in the space of a parent at `origin`, widened by more than the rounding that tells a
// kept box there from the box its drawable gives itself in the world (a few hundred times the
// worst rounding of the sums involved): a kept box wholly outside it is wholly outside the view.
Rect ViewAround(const Rect& view, Vec3 origin, float reach) {
    const float slack = 1e-5f * (std::abs(origin.x) + std::abs(origin.y) + reach + Reach(view));
    return {view.x - origin.x - slack, view.y - origin.y - slack, view.w + 2 * slack, view.h + 2 * slack};
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Neither turned nor scaled in the world: its children's boxes move exactly as it does.
bool MovesOnly(const Transform& t) {
    const Affine& a = t.localToWorld();
    return t.rotation() == Quat::Identity() && t.worldScale() == Vec3{1, 1, 1} && a.x == Vec3{1, 0, 0} &&
           a.y == Vec3{0, 1, 0} && a.z == Vec3{0, 0, 1};
}

// Makes sure the run's boxes are kept in its parent's space, asking its members again when one
// of them moved within the parent or changed its box; false when the parent does not allow it.
bool Keep(DrawRun& run, const std::vector<const Drawable*>& order, std::vector<std::optional<Rect>>& boxes) {
    const Transform& parent = *run.parent;
    if (!MovesOnly(parent)) {
        run.kept = false;
        return false;
    }
    const std::uint64_t children = parent.childrenVersion(), bounds = RenderRegistry::BoundsVersion();
    if (run.kept && run.childrenVersion == children && run.boundsVersion == bounds) return true;
    const Vec3 origin = parent.position();
    run.all.reset();
    run.reach = 0;
    bool everyBox = true;
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
        std::optional<Rect>& kept = boxes[i];
        kept = order[i]->WorldBounds();
        if (!kept) {
            everyBox = false;
            continue;
        }
        kept->x -= origin.x;
        kept->y -= origin.y;
        run.all = run.all ? Union(*run.all, *kept) : *kept;
        run.reach = std::max(run.reach, Reach(*kept));
    }
    if (!everyBox) run.all.reset();
    run.kept = true;
    run.childrenVersion = children;
    run.boundsVersion = bounds;
    return true;
}

void DrawIfSeen(DrawList& out, const Drawable& d, const Camera& camera, const std::optional<Rect>& view) {
    if (!d.IsActiveAndEnabled()) return;
    if (view)
        if (const std::optional<Rect> box = d.WorldBounds(); box && Outside(*box, *view)) return;
    d.Draw(out, camera);
}

// A run whose boxes are kept is passed over whole when all of it lies outside the view, and
// member by member otherwise: only what may show is asked for its box and drawn.
void DrawRunOf(DrawList& out, DrawRun& run, const RenderRegistry::Runs& all, const Camera& camera,
               const std::optional<Rect>& view, SceneRenderer::Culling culling) {
    const auto& order = all.drawables;
    auto& boxes = all.keptBoxes;
    const std::size_t end = run.first + run.count;
    if (!view || !run.parent || culling == SceneRenderer::Culling::EveryBox || !Keep(run, order, boxes)) {
        for (std::size_t i = run.first; i < end; ++i) DrawIfSeen(out, *order[i], camera, view);
        return;
    }
    const Rect around = ViewAround(*view, run.parent->position(), run.reach);
    if (run.all && Outside(*run.all, around)) return;
    for (std::size_t i = run.first; i < end; ++i)
        if (!boxes[i] || !Outside(*boxes[i], around)) DrawIfSeen(out, *order[i], camera, view);
}

// The world through `camera`, what lies wholly outside its view left out. A camera fitted to a
// narrower or wider screen draws only inside its viewport: the bands beside it stay empty.
void DrawWorld(DrawList& out, const Camera& camera, SceneRenderer::Culling culling) {
    const Camera::HeldView held(camera);  // drawing moves nothing
    const std::optional<Rect> view = camera.WorldView();
    const bool clipped = !FillsTheScreen(camera.viewport);
    if (clipped) out.PushClip(ViewportPixels(camera));
    const size_t worldStart = out.Commands().size();
    const RenderRegistry::Runs runs = RenderRegistry::DrawRuns();
    for (DrawRun& run : runs.runs) DrawRunOf(out, run, runs, camera, view, culling);
    out.Tint(worldStart, SceneLight(RenderRegistry::Lights()));
    if (clipped) out.PopClip();
}

}  // namespace

void SceneRenderer::Render(DrawList& out, Culling culling) {
    if (const Camera* camera = Camera::main()) DrawWorld(out, *camera, culling);
}

}  // namespace engine
