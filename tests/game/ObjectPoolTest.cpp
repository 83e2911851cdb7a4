// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "game/core/ObjectPool.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// Exercises how copies of a template move between Spawn, Recycle, Clear and destruction from
// outside. The fixture registers a builder under a resource path and loads the template from it,
// and that same Crate is then the key in the tests' ObjectPool calls. Recycle parks a copy under
// the pool's object when the pool knows it, and destroys it otherwise, so the tests differ mainly
// in whether the pool still knows the copy. Crate is an empty component that gives the template a
// type to spawn.
struct Crate : engine::Component {};

class ObjectPoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::Register("Props/Crate", [](GameObject& root) { root.AddComponent<Crate>(); });
        prefab = engine::Resources::Load<Crate>("Props/Crate");
    }
    Crate* prefab = nullptr;
};

TEST_F(ObjectPoolTest, RecycledCopiesComeBackFirstInFirstOut) {
    ObjectPool::CreatePool(*prefab);
    Crate* a = ObjectPool::Spawn(*prefab, {1, 0, 0});
    Crate* b = ObjectPool::Spawn(*prefab, {2, 0, 0});
    ASSERT_TRUE(a && b && a != b);
    ObjectPool::Recycle(*a);
    ObjectPool::Recycle(*b);
    // The count is of idle copies, not of copies made: 2 with both returned, then 1 when one of
    // them goes out again below.
    EXPECT_EQ(ObjectPool::Count(*prefab), 2);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->gameObject().parent(), &ObjectPool::instance(*prefab).gameObject());

    // a was recycled before b, so it must come out first, and Spawn has to undo the parking:
    // active again, no parent, new position.
    Crate* again = ObjectPool::Spawn(*prefab, {5, 6, 7});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->gameObject().parent(), nullptr);
    EXPECT_EQ(again->transform().position(), (engine::Vec3{5, 6, 7}));
    EXPECT_EQ(ObjectPool::Count(*prefab), 1);
}

TEST_F(ObjectPoolTest, CopiesOfATemplateWithoutAPoolAreUntrackedAndDestroyedOnRecycle) {
    Crate* loose = ObjectPool::Spawn(*prefab);
    // Recycle destroys this copy, so the raw pointer cannot be used to ask about it afterwards;
    // the reference turns false instead.
    auto ref = loose->SelfRef<Crate>();
    ObjectPool::Recycle(*loose);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ObjectPool::Count(*prefab), 0);
}

TEST_F(ObjectPoolTest, APooledCopyDestroyedFromOutsideIsSkipped) {
    ObjectPool::CreatePool(*prefab);
    Crate* a = ObjectPool::Spawn(*prefab);
    Crate* b = ObjectPool::Spawn(*prefab);
    ObjectPool::Recycle(*a);
    ObjectPool::Recycle(*b);
    GameObject::Destroy(a->gameObject());
    Frames(1);
    EXPECT_EQ(ObjectPool::Spawn(*prefab), b);
    // The queue held a and b. The entry for a was skipped and b is out, so this call has to build
    // a new copy.
    Crate* fresh = ObjectPool::Spawn(*prefab);
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, b);
}

TEST_F(ObjectPoolTest, AnEntryLeftByACopyDestroyedFromOutsideDoesNotAdoptAnotherObject) {
    ObjectPool::CreatePool(*prefab);
    Crate* gone = ObjectPool::Spawn(*prefab);
    Crate* stranger = ObjectPool::Spawn(*prefab);
    ObjectPool::Clear(*prefab);
    // What the map holds once `gone` was destroyed and `stranger` took its memory.
    ObjectPool::instance(*prefab).templateLookup[stranger] = {&prefab->gameObject(),
                                                              gone->SelfRef<engine::Component>()};
    GameObject::Destroy(gone->gameObject());
    Frames(1);
    auto ref = stranger->SelfRef<Crate>();
    // The key matches stranger but the stored reference points to gone, so Recycle must treat
    // stranger as unknown: it is destroyed and nothing is queued.
    ObjectPool::Recycle(*stranger);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ObjectPool::Count(*prefab), 0);
}

TEST_F(ObjectPoolTest, ClearForgetsEveryCopyWithoutTouchingThem) {
    ObjectPool::CreatePool(*prefab);
    Crate* out = ObjectPool::Spawn(*prefab);
    auto ref = out->SelfRef<Crate>();
    ObjectPool::Clear(*prefab);
    EXPECT_TRUE(out->gameObject().activeSelf());
    ObjectPool::Recycle(*out);
    EXPECT_FALSE(ref);  // no longer known: destroyed
    // Clear also leaves the template without tracking, so a copy spawned afterwards is destroyed
    // on Recycle like one from before.
    Crate* untracked = ObjectPool::Spawn(*prefab);
    auto untrackedRef = untracked->SelfRef<Crate>();
    ObjectPool::Recycle(*untracked);
    EXPECT_FALSE(untrackedRef);
}

TEST_F(ObjectPoolTest, APoolIsCreatedAgainAfterTheOldOneIsDestroyed) {
    ObjectPool& first = ObjectPool::instance(*prefab);
    EXPECT_EQ(first.gameObject().name(), "_ObjectPool");
    GameObject::Destroy(first.gameObject());
    Frames(1);
    // The reference first is dead from here on and must not be read; instance has to notice that
    // and build a new, empty pool.
    ObjectPool& second = ObjectPool::instance(*prefab);
    EXPECT_TRUE(second.objectLookup.empty());
    EXPECT_FALSE(second.IsDestroyed());
}

}  // namespace
