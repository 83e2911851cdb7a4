#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace {

// The world pose worked out afresh from the local values, in the order the transform uses.
Vec3 FreshPosition(const Transform& t) {
    const Transform* p = t.parent();
    return p ? p->TransformPoint(t.localPosition()) : t.localPosition();
}
Quat FreshRotation(const Transform& t) {
    const Transform* p = t.parent();
    return p ? FreshRotation(*p) * t.localRotation() : t.localRotation();
}

class TransformTest : public EngineFixture {
protected:
    // root > middle > leaf, turned, scaled and offset at every level; a second root aside.
    void SetUp() override {
        EngineFixture::SetUp();
        root = &GameObject::Create("root");
        middle = &GameObject::Create("middle", *root);
        leaf = &GameObject::Create("leaf", *middle);
        other = &GameObject::Create("other");
        root->transform().SetPosition({10, 0, 0});
        root->transform().SetRotation(Quat::Euler(0, 0, 30));
        middle->transform().SetLocalPosition({0, 2, 0});
        middle->transform().SetLocalScale({2, 2, 2});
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

TEST_F(TransformTest, TheKeptWorldPoseFollowsEveryChangeAboveAndIsExactlyTheFreshOne) {
    struct Case {
        const char* name;
        void (*change)(TransformTest&);
        bool movesTheLeaf = true;
    };
    const Case cases[] = {
        {"root moved", [](TransformTest& t) { t.root->transform().Translate({0, 3, 0}); }},
        {"root turned", [](TransformTest& t) { t.root->transform().SetRotation(Quat::Euler(10, 0, 0)); }},
        {"middle scaled", [](TransformTest& t) { t.middle->transform().SetLocalScale({1, 3, 1}); }},
        {"middle turned", [](TransformTest& t) { t.middle->transform().SetLocalRotation(Quat::Euler(0, 90, 0)); }},
        {"leaf moved", [](TransformTest& t) { t.leaf->transform().SetLocalPosition({0, 0, 4}); }},
        {"middle under another parent", [](TransformTest& t) { t.middle->SetParent(t.other, false); }},
        {"middle made a root", [](TransformTest& t) { t.middle->SetParent(nullptr, false); }},
        {"middle back, keeping its place", [](TransformTest& t) { t.middle->SetParent(t.root, true); }, false},
    };
    const Transform& t = leaf->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = t.worldVersion();
        const Vec3 oldPosition = t.position();
        c.change(*this);
        EXPECT_NE(t.worldVersion(), before);
        EXPECT_EQ(t.position(), FreshPosition(t));
        EXPECT_EQ(t.rotation(), FreshRotation(t));
        EXPECT_EQ(middle->transform().position(), FreshPosition(middle->transform()));
        if (c.movesTheLeaf) {
            EXPECT_NE(t.position(), oldPosition);
        }
    }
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
    EXPECT_EQ(below.transform().position(), FreshPosition(below.transform()));
}

}  // namespace
