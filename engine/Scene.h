// SPDX-License-Identifier: MIT
#pragma once
// A loaded scene: the objects it owns, in creation order, and the context they run in.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
struct Context;

class Scene {
public:
    Scene(int buildIndex, std::string name, Context& context)
        : buildIndex_(buildIndex), name_(std::move(name)), context_(&context) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    Context& context() const { return *context_; }
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Resources;
    int buildIndex_;
    std::string name_;
    Context* context_;
    std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace engine
