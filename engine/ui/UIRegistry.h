// SPDX-License-Identifier: MIT
#pragma once
// Which scene objects carry interface components, and the roots the interface hangs from, kept
// by the interface components themselves, so walking the interface never looks at the world's
// objects nor asks each object for its components' types. Every interface component tells the
// registry of its birth and its end; what it cannot be told (an object moved in the hierarchy,
// a scene loaded or unloaded) is checked against the hierarchy the lists were made from before
// they are used, and the lists are made again when it differs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class CanvasGroup;
class CanvasScaler;
class Component;
class GameObject;
class Scene;
class ScrollRect;
class Selectable;
class UIElement;

// One interface component of an object, with what it is, found once.
struct UIPart {
    Component* component = nullptr;
    UIElement* element = nullptr;      // an element (drawn, hit, placed)...
    CanvasGroup* group = nullptr;      // ...or a group
    ScrollRect* scrollView = nullptr;  // the element is a scroll view
    Selectable* control = nullptr;     // the element is a control
    CanvasScaler* canvas = nullptr;    // the element is a canvas
};

// An object's interface components in their order on the object. The accessors answer as
// GetComponent would: the first that is not destroyed.
class UIParts {
public:
    std::span<const UIPart> all() const { return {parts_.data() + first_, count_}; }
    CanvasGroup* Group() const;
    UIElement* Element() const;
    ScrollRect* ScrollView() const;
    Selectable* Control() const;
    CanvasScaler* Canvas() const;

private:
    friend class UIRegistry;
    UIParts(const std::vector<UIPart>& parts, std::size_t first, std::size_t count)
        : parts_(parts), first_(first), count_(count) {}
    const std::vector<UIPart>& parts_;
    std::size_t first_, count_;
};

// Kept as a member by every interface component: registers it for its whole life.
class UIRegistration {
public:
    explicit UIRegistration(Component& component);
    ~UIRegistration();
    UIRegistration(const UIRegistration&) = delete;
    UIRegistration& operator=(const UIRegistration&) = delete;
    Component* component() const { return &component_; }

private:
    friend class UIRegistry;
    Component& component_;
    std::size_t slot_ = 0;
};

class UIRegistry {
public:
    // Brings the lists up to date with the hierarchy; call before using the others.
    static void Refresh();
    // The roots of the loaded scenes that hold interface objects, in the loaded scenes' order
    // (persistent ones last), each in its scene's order.
    static std::size_t RootCount();
    static const GameObject* Root(std::size_t i);   // nullptr once destroyed
    static UIParts PartsOf(const GameObject& obj);  // empty for an object without any

private:
    friend class UIRegistration;
    static void Born(UIRegistration& r);
    static void Ended(UIRegistration& r);
};

}  // namespace engine
