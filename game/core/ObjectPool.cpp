/*
 * Keeps copies in two tables: Spawn records each pooled copy it hands out in templateLookup, and
 * Recycle uses that entry to return the copy to its template's list in objectLookup.
 */
#include "game/core/ObjectPool.h"

engine::Ref<ObjectPool> ObjectPool::current;

ObjectPool& ObjectPool::instance() {
    if (ObjectPool* pool = current.get()) return *pool;
    engine::GameObject& obj = engine::GameObject::Create("_ObjectPool");
    obj.transform().SetLocalPosition({});
    ObjectPool& pool = obj.AddComponent<ObjectPool>();
    current = pool.SelfRef<ObjectPool>();
    return pool;
}

void ObjectPool::Recycle(engine::Component& obj) {
    ObjectPool& pool = instance();
    auto entry = pool.templateLookup.find(&obj);
    if (entry != pool.templateLookup.end() && entry->second.copy.get() != &obj) {
        pool.templateLookup.erase(entry);  // a destroyed copy's address, now someone else's
        entry = pool.templateLookup.end();
    }
    // An object with no entry, including one already recycled, is destroyed instead of pooled.
    if (entry == pool.templateLookup.end()) {
        engine::GameObject::Destroy(obj.gameObject());
        return;
    }
    pool.objectLookup[entry->second.prefab].push_back(obj.SelfRef<engine::Component>());
    pool.templateLookup.erase(entry);
    obj.gameObject().SetParent(&pool.gameObject(), false);
    obj.gameObject().SetActive(false);
}

// The count can include copies destroyed while pooled, since Spawn drops those only on reaching
// them.
int ObjectPool::Count(engine::Component& prefab) {
    ObjectPool& pool = instance();
    auto list = pool.objectLookup.find(&prefab.gameObject());
    return list == pool.objectLookup.end() ? 0 : static_cast<int>(list->second.size());
}

// Only the records go; no object is destroyed here.
void ObjectPool::Clear() {
    ObjectPool& pool = instance();
    pool.objectLookup.clear();
    pool.templateLookup.clear();
}
