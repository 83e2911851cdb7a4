/*
 * Lists a scene's parentless objects in ownership order, leaving out those already marked
 * destroyed.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent() && !o->IsDestroyed()) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
