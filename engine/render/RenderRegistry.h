#pragma once
// The cameras, lights and drawables that are active and enabled, kept as they switch on and
// off (each joins from its OnEnable and leaves from its OnDisable), so that drawing a frame
// never searches the scenes. Each list comes in the order the loaded scenes hold their objects
// (an object's components in their order); the drawables sorted by `sortingOrder` before that.
// The order is worked out again only after somebody joined, left or moved to another scene.
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Component;
class Drawable;
class Light;
class Scene;

class RenderRegistry {
public:
    static void Join(Drawable& d);
    static void Leave(Drawable& d);
    static void Join(Light& l);
    static void Leave(Light& l);
    static void Join(Camera& c);
    static void Leave(Camera& c);

    static const std::vector<const Drawable*>& DrawablesInOrder();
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
