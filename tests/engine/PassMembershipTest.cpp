// SPDX-License-Identifier: MIT
// The per-frame passes hold only components that take part; these pin who is called, and in
// which order, as components and objects come and go in the middle of a pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Sequence;

namespace {

std::vector<std::string> calls;

// Logs its passes; `onUpdate` lets a test act from inside the Update pass.
struct Actor : engine::Component {
    std::string id;
    std::function<void()> onUpdate;
    void FixedUpdate() override { calls.push_back(id + ":Fixed"); }
    void Update() override {
        calls.push_back(id);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { calls.push_back(id + ":Late"); }
};

struct Idler : Actor {
    using Component::SetUpdateIdle;
};

struct Base : engine::Component {};
struct Derived : Base {};
struct Other : engine::Component {};
struct Interface {
    virtual ~Interface() = default;
};
struct Implementer : engine::Component, Interface {};

class PassMembershipTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }
    Actor& Make(const std::string& id) {
        auto& a = GameObject::Create(id).AddComponent<Actor>();
        a.id = id;
        return a;
    }
    // One frame's Update calls, without the other passes.
    std::vector<std::string> UpdatesOfAFrame() {
        calls.clear();
        Frames(1);
        std::erase_if(calls, [](const std::string& c) { return c.find(':') != std::string::npos; });
        return calls;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(PassMembershipTest, AComponentDisabledInItsOwnUpdateIsLeftOutUntilEnabledAgain) {
    Actor& a = Make("a");
    Make("b");
    a.onUpdate = [&] { a.SetEnabled(false); };
    Frames(1);  // Start, then the Update that disables it
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"b"}));
    a.onUpdate = nullptr;
    a.SetEnabled(true);
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"a", "b"}));  // back in its place, not at the end
}

TEST_F(PassMembershipTest, AnIdleComponentSkipsOnlyTheUpdatePassUntilItHasWorkAgain) {
    auto& a = GameObject::Create("a").AddComponent<Idler>();
    a.id = "a";
    Make("b");
    Frames(1);
    a.SetUpdateIdle(true);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (Calls{"a:Fixed", "b:Fixed", "b", "a:Late", "b:Late"}));
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"b"})) << "enabling it again does not end its idling";
    a.SetUpdateIdle(false);
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"a", "b"}));  // back in its place, not at the end
}

TEST_F(PassMembershipTest, ComponentsEnabledDuringAPassKeepTheirRegistrationOrder) {
    // a enables c (after it) and d re-enables b (before it): c runs in this frame, b in the next.
    Actor& a = Make("a");
    Actor& b = Make("b");
    Actor& c = Make("c");
    Actor& d = Make("d");
    Frames(1);
    b.SetEnabled(false);
    c.SetEnabled(false);
    a.onUpdate = [&] { c.SetEnabled(true); };
    d.onUpdate = [&] { b.SetEnabled(true); };
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"a", "c", "d"}));
    a.onUpdate = d.onUpdate = nullptr;
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"a", "b", "c", "d"}));
}

TEST_F(PassMembershipTest, ObjectsActivatedCreatedOrDestroyedDuringAPass) {
    Actor& spawner = Make("spawner");
    Actor& pooled = Make("pooled");
    Actor& doomed = Make("doomed");
    Frames(1);
    pooled.gameObject().SetActive(false);
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"spawner", "doomed"}));

    spawner.onUpdate = [&] {
        pooled.gameObject().SetActive(true);  // started before: updated in this very pass
        GameObject::Destroy(doomed.gameObject());
        Make("fresh");  // starts next frame, then takes part
        spawner.onUpdate = nullptr;
    };
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"spawner", "pooled"}));
    EXPECT_EQ(UpdatesOfAFrame(), (Calls{"spawner", "pooled", "fresh"}));
}

TEST_F(PassMembershipTest, AnInactiveObjectTakesPartInNoPass) {
    Actor& a = Make("a");
    Frames(1);
    a.gameObject().SetActive(false);
    calls.clear();
    Frames(3);
    EXPECT_TRUE(calls.empty());
    a.gameObject().SetActive(true);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (Calls{"a:Fixed", "a", "a:Late"}));
}

Sequence CountFrames(int& steps) {
    for (;;) {
        co_await engine::NextFrame{};
        ++steps;
    }
}

struct Counter : engine::Component {
    int steps = 0;
    void OnEnable() override { StartSequence(CountFrames(steps)); }
};

TEST_F(PassMembershipTest, SequencesOfADeactivatedObjectStopAndStartAfreshOnReactivation) {
    auto& counter = GameObject::Create("c").AddComponent<Counter>();
    Frames(2);
    EXPECT_EQ(counter.steps, 2);
    counter.gameObject().SetActive(false);
    EXPECT_FALSE(counter.HasSequences());
    Frames(2);
    EXPECT_EQ(counter.steps, 2);
    counter.gameObject().SetActive(true);  // OnEnable starts one sequence, stepped once a frame
    Frames(3);
    EXPECT_EQ(counter.steps, 5);
}

TEST_F(PassMembershipTest, ClassLookupsAnswerAsDynamicCastDoes) {
    auto& obj = GameObject::Create("o");
    auto& other = obj.AddComponent<Other>();
    auto& derived = obj.AddComponent<Derived>();
    auto& implementer = obj.AddComponent<Implementer>();
    auto& plain = GameObject::Create("p").AddComponent<Base>();
    for (int round = 0; round < 2; ++round) {  // the second round reads the kept answers
        EXPECT_EQ(obj.GetComponent<Other>(), &other);
        EXPECT_EQ(obj.GetComponent<Base>(), &derived);
        EXPECT_EQ(obj.GetComponent<Derived>(), &derived);
        EXPECT_EQ(obj.GetComponent<Interface>(), static_cast<Interface*>(&implementer));
        EXPECT_EQ(plain.gameObject().GetComponent<Derived>(), nullptr);
        EXPECT_EQ(plain.gameObject().GetComponent<Base>(), &plain);
        EXPECT_EQ(obj.GetComponentsInChildren<engine::Component>().size(), 3u);
    }
}

}  // namespace
