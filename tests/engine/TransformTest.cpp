// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace {

// The world pose worked out afresh from the local values, one ancestor at a time: the
// kept one is made another way, so the two agree to rounding, far closer than any move.
Vec3 FreshPoint(const Transform& t, Vec3 local) {
    const Vec3 s = t.localScale();
    const Vec3 inParent = t.localPosition() + t.localRotation() * Vec3{local.x * s.x, local.y * s.y, local.z * s.z};
    const Transform* p = t.parent();
    return p ? FreshPoint(*p, inParent) : inParent;
}
Quat FreshRotation(const Transform& t) {
    const Transform* p = t.parent();
    return p ? FreshRotation(*p) * t.localRotation() : t.localRotation();
}

void ExpectNear(Vec3 a, Vec3 b) {
    constexpr float kRounding = 1e-4f;
    EXPECT_NEAR(a.x, b.x, kRounding);
    EXPECT_NEAR(a.y, b.y, kRounding);
    EXPECT_NEAR(a.z, b.z, kRounding);
}

class TransformTest : public EngineFixture {
protected:
    // root > middle > leaf, turned, offset and scaled unevenly under a turn (so the leaf's
    // axes are sheared in the world); a second root aside.
    void SetUp() override {
        EngineFixture::SetUp();
        root = &GameObject::Create("root");
        middle = &GameObject::Create("middle", *root);
        leaf = &GameObject::Create("leaf", *middle);
        other = &GameObject::Create("other");
        root->transform().SetPosition({10, 0, 0});
        root->transform().SetRotation(Quat::Euler(0, 0, 30));
        middle->transform().SetLocalPosition({0, 2, 0});
        middle->transform().SetLocalScale({2, 3, 0.5f});
        leaf->transform().SetLocalPosition({1, 0, 0.5f});
        leaf->transform().SetLocalRotation(Quat::Euler(0, 45, 0));
        other->transform().SetPosition({-5, 1, 0});
    }

public:
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* other = nullptr;
};

TEST_F(TransformTest, TheKeptWorldPoseAndItsInverseFollowEveryChangeAbove) {
    struct Case {
        const char* name;
        void (*change)(TransformTest&);
        bool movesTheLeaf = true;
    };
    const Case cases[] = {
        {"root moved",
         [](TransformTest& t) {
             t.root->transform().Translate({0, 3, 0});
         }},
        {"root turned", [](TransformTest& t) { t.root->transform().SetRotation(Quat::Euler(10, 0, 0)); }},
        {"middle scaled",
         [](TransformTest& t) {
             t.middle->transform().SetLocalScale({1, 3, 1});
         }},
        {"middle turned", [](TransformTest& t) { t.middle->transform().SetLocalRotation(Quat::Euler(0, 90, 0)); }},
        {"leaf moved",
         [](TransformTest& t) {
             t.leaf->transform().SetLocalPosition({0, 0, 4});
         }},
        {"middle under another parent", [](TransformTest& t) { t.middle->SetParent(t.other, false); }},
        {"middle made a root", [](TransformTest& t) { t.middle->SetParent(nullptr, false); }},
        {"middle back, keeping its place", [](TransformTest& t) { t.middle->SetParent(t.root, true); }, false},
    };
    const Transform& t = leaf->transform();
    const Vec3 probe{1, -2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = t.worldVersion();
        const Vec3 oldPosition = t.position();
        (void)t.InverseTransformPoint({});
        c.change(*this);
        EXPECT_NE(t.worldVersion(), before);
        ExpectNear(t.position(), FreshPoint(t, {}));
        ExpectNear(t.TransformPoint(probe), FreshPoint(t, probe));
        ExpectNear(t.InverseTransformPoint(FreshPoint(t, probe)), probe);
        EXPECT_EQ(t.rotation(), FreshRotation(t));
        ExpectNear(middle->transform().position(), FreshPoint(middle->transform(), {}));
        if (c.movesTheLeaf) {
            EXPECT_NE(t.position(), oldPosition);
        }
    }
}

TEST_F(TransformTest, AHierarchyTakenOffItsParentWhenDestroyedPosesItsChildrenAfresh) {
    // Someone still holds the destroyed hierarchy after it is freed from the root: the leaf's
    // pose is then the one under a middle that has no parent any more.
    const std::shared_ptr<GameObject> keepMiddle = middle->shared_from_this(), keepLeaf = leaf->shared_from_this();
    const Vec3 underRoot = leaf->transform().position();
    GameObject::Destroy(*middle);
    Frames(1);
    ASSERT_EQ(middle->parent(), nullptr);
    EXPECT_NE(leaf->transform().position(), underRoot);
    ExpectNear(leaf->transform().position(), FreshPoint(leaf->transform(), {}));
}

TEST_F(TransformTest, AChildHeldAloneOutlivesItsFreedParentAsARoot) {
    const std::shared_ptr<GameObject> keepLeaf = leaf->shared_from_this();
    GameObject::Destroy(*middle);
    Frames(1);
    EXPECT_EQ(leaf->parent(), nullptr);
    ExpectNear(leaf->transform().position(), leaf->transform().localPosition());
}

TEST_F(TransformTest, PointsGoThroughTheShearedChainAndBack) {
    const Transform& t = leaf->transform();
    for (const Vec3 p : {Vec3{}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}, Vec3{-3, 2.5f, 7}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        ExpectNear(t.TransformPoint(p), FreshPoint(t, p));
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p);
        ExpectNear(t.TransformPoint(t.InverseTransformPoint(p)), p);
    }
    // World places and turns set on the leaf are where it then is.
    leaf->transform().SetPosition({4, -1, 2});
    leaf->transform().SetRotation(Quat::Euler(0, 0, 60));
    ExpectNear(t.position(), {4, -1, 2});
    ExpectNear(t.right(), Quat::Euler(0, 0, 60) * Vec3{1, 0, 0});
    ExpectNear(t.worldScale(), {2, 3, 0.5f});
}

TEST_F(TransformTest, AnAxisScaledToNothingMapsBackToZero) {
    middle->transform().SetLocalScale({2, 0, 1});
    const Vec3 local = leaf->transform().InverseTransformPoint({3, 4, 5});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.z));
    EXPECT_EQ(middle->transform().InverseTransformPoint({3, 4, 5}).y, 0);
}

TEST_F(TransformTest, TheWorldVersionHoldsWhileNothingAboveChanges) {
    const Transform& t = leaf->transform();
    const std::uint64_t version = t.worldVersion();
    // Reading, and changes beside or below, leave it as it is.
    (void)t.position();
    (void)root->transform().rotation();
    other->transform().Translate({1, 0, 0});
    GameObject& below = GameObject::Create("below", *leaf);
    below.transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(t.worldVersion(), version);
    // A change far above reaches a child not read since its parent's last change.
    root->transform().Translate({0, 1, 0});
    root->transform().Translate({0, 1, 0});
    EXPECT_NE(t.worldVersion(), version);
    ExpectNear(below.transform().position(), FreshPoint(below.transform(), {}));
}

}  // namespace
