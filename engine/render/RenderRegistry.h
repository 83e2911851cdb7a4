// SPDX-License-Identifier: MIT
#pragma once
// The cameras, lights and drawables that are active and enabled, kept as they switch on and
// off (each joins from its OnEnable and leaves from its OnDisable), so that drawing a frame
// never searches the scenes. Each list comes in the order the loaded scenes hold their objects
// (an object's components in their order); the drawables sorted by `sortingOrder` before that.
// The order is worked out again only after somebody joined, left or moved to another scene.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Camera;
class Component;
class Drawable;
class Light;
class Scene;
class Transform;

// Drawables next to one another in drawing order that sit right under one parent and whose
// boxes follow their poses (Drawable::BoundsFollowPose): the parts of a structure that moves
// as one. While none of them moves within the parent, their boxes move as the parent does,
// so the culling pass keeps them here in the parent's space.
struct DrawRun {
    const Transform* parent = nullptr;  // none: one drawable, tested on its own
    std::size_t first = 0, count = 0;   // its place in DrawablesInOrder()
    // What the culling pass kept, and what it was right for.
    bool kept = false;
    std::uint64_t childrenVersion = 0, boundsVersion = 0;
    std::optional<Rect> all;  // every member's box together; none when one has none
    float reach = 0;          // how far the farthest reaches from the parent (see SceneRenderer)
};

class RenderRegistry {
public:
    static void Join(Drawable& d);
    static void Leave(Drawable& d);
    static void Join(Light& l);
    static void Leave(Light& l);
    static void Join(Camera& c);
    static void Leave(Camera& c);

    static const std::vector<const Drawable*>& DrawablesInOrder();
    // DrawablesInOrder() cut into runs, cut again whenever the order or the hierarchy changes,
    // and each drawable's box as the culling pass keeps it (in its run's parent's space).
    struct Runs {
        const std::vector<const Drawable*>& drawables;
        std::vector<DrawRun>& runs;
        std::vector<std::optional<Rect>>& keptBoxes;
    };
    static Runs DrawRuns();
    // Something a drawable's box depends on besides its pose changed: every kept box is stale.
    static void BoundsChanged();
    static std::uint64_t BoundsVersion();
    static const std::vector<const Light*>& Lights();
    static const std::vector<Camera*>& Cameras();

    // A member's place: joined once however often it is switched on, left once however often
    // it is switched off, and left when the member is destroyed.
    template <class T>
    class Membership {
    public:
        explicit Membership(T& member) : member_(member) {}
        ~Membership() { Leave(); }
        Membership(const Membership&) = delete;
        Membership& operator=(const Membership&) = delete;
        void Join() {
            if (!joined_) RenderRegistry::Join(member_);
            joined_ = true;
        }
        void Leave() {
            if (joined_) RenderRegistry::Leave(member_);
            joined_ = false;
        }

    private:
        T& member_;
        bool joined_ = false;
    };
};

}  // namespace engine
