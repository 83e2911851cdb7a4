// SPDX-License-Identifier: MIT
#include "game/core/ObjectPool.h"

#include "engine/Context.h"

// Finds or makes the pool of a context and takes copies back into it. A template must be
// registered with CreatePool before its copies are tracked; Spawn then records each copy in
// templateLookup, and Recycle uses that record to move the copy to its template's list in
// objectLookup, where a later Spawn picks it up. A copy therefore sits in one of the two tables at
// a time, and Recycle destroys an object that has no record. Every call goes through instance(),
// so even a count makes the pool if the context has none.
ObjectPool& ObjectPool::instance(const engine::Component& c) {
    engine::Context& context = c.context();
    // A pool already marked as destroyed can still be attached to the context, so being found is
    // not enough; it is passed over and a new one takes its place.
    if (ObjectPool* pool = context.Find<ObjectPool>(); pool && !pool->IsDestroyed()) return *pool;
    engine::GameObject& obj = engine::GameObject::Create("_ObjectPool");
    obj.transform().SetLocalPosition({});
    ObjectPool& pool = obj.AddComponent<ObjectPool>();
    // Attaching is what lets the next call find this pool; without it every call would build
    // another object.
    context.Attach(pool);
    // Remembered so that the destructor can take the pool out of the context it was attached to.
    pool.attachedTo_ = &context;
    return pool;
}

ObjectPool::~ObjectPool() {
    // By now a newer pool may have replaced this one in the context, and detaching blindly would
    // remove that one. The context is read here, so it has to outlive the pool. A pool not made
    // through instance() has no attachedTo_ and detaches nothing.
    if (attachedTo_ && attachedTo_->Find<ObjectPool>() == this) attachedTo_->Detach<ObjectPool>();
}

// Takes back a copy that Spawn handed out and keeps it inactive for reuse. The argument must be
// the same component Spawn returned, since the record is looked up by that address; another
// component of the same object has no record.
void ObjectPool::Recycle(engine::Component& obj) {
    ObjectPool& pool = instance(obj);
    auto entry = pool.templateLookup.find(&obj);
    if (entry != pool.templateLookup.end() && entry->second.copy.get() != &obj) {
        pool.templateLookup.erase(entry);  // a destroyed copy's address, now someone else's
        entry = pool.templateLookup.end();
    }
    // No record means the object came from a template without a pool, was made elsewhere, was
    // handed out before a Clear, or has been recycled already. It is destroyed, so recycling the
    // same copy twice destroys a copy that is waiting in the list.
    if (entry == pool.templateLookup.end()) {
        engine::GameObject::Destroy(obj.gameObject());
        return;
    }
    // Added at the back while Spawn takes from the front, so the copy that has rested longest goes
    // out first. This comes before the erase below because it still reads the template from the
    // entry.
    pool.objectLookup[entry->second.prefab].push_back(obj.SelfRef<engine::Component>());
    // From here the copy no longer counts as handed out; Spawn writes a new record when it goes
    // out again.
    pool.templateLookup.erase(entry);
    // Spawn undoes this step and the next: it clears the parent, sets position and rotation, and
    // activates the object. Other state, such as a component's own fields, is not reset by the
    // pool.
    obj.gameObject().SetParent(&pool.gameObject(), false);
    obj.gameObject().SetActive(false);
}

// Counts the copies waiting to be reused, not those handed out. A template without a pool and one
// whose list is empty both give 0. A waiting copy that was destroyed from outside is still counted
// until Spawn reaches its entry and drops it.
int ObjectPool::Count(engine::Component& prefab) {
    ObjectPool& pool = instance(prefab);
    auto list = pool.objectLookup.find(&prefab.gameObject());
    return list == pool.objectLookup.end() ? 0 : static_cast<int>(list->second.size());
}

// Forgets the records of every template in this context and calls Destroy on no object. The
// registrations go too: Spawn makes plain, untracked copies until CreatePool is called again, and
// copies still in play are destroyed, not pooled, when recycled.
void ObjectPool::Clear(const engine::Component& c) {
    ObjectPool& pool = instance(c);
    pool.objectLookup.clear();
    pool.templateLookup.clear();
}
