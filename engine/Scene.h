/*
 * Ties a build index and a name to the shared pointers that keep a scene's objects alive.
 */
#pragma once
// A loaded scene: the objects it owns, in creation order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;

private:
    // These friends edit objects_ directly and must keep it in step with each object's scene_
    // pointer.
    friend class SceneManager;
    friend class GameObject;
    friend class Resources;
    int buildIndex_;
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace engine
