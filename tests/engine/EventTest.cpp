// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Event;
using engine::GameObject;

struct Listener : engine::Component {
    std::vector<int> heard;
    void Listen(Event<int>& event) {
        event.Subscribe(SelfRef<engine::Object>(), [this](int v) { heard.push_back(v); });
    }
};

class EventTest : public EngineFixture {};

TEST_F(EventTest, AnOwnedHandlerRunsOnlyWhileItsOwnerLives) {
    Event<int> event;
    auto& kept = GameObject::Create("kept").AddComponent<Listener>();
    auto& gone = GameObject::Create("gone").AddComponent<Listener>();
    kept.Listen(event);
    gone.Listen(event);
    event.Raise(1);
    GameObject::Destroy(gone.gameObject());
    const std::vector<int>& goneHeard = gone.heard;
    event.Raise(2);  // the owner is marked destroyed: not called, although not yet freed
    EXPECT_EQ(goneHeard, (std::vector<int>{1}));
    Frames(1);  // now it is freed
    event.Raise(3);
    EXPECT_EQ(kept.heard, (std::vector<int>{1, 2, 3}));

    GameObject::Destroy(kept.gameObject());
    Frames(1);
    event.Raise(4);
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, RaiseTakesTheSubscribersOfItsMomentAndNestedRaisesCompleteFirst) {
    Event<int> event;
    std::vector<std::string> calls;
    int second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        if (v == 1) {
            event.Unsubscribe(second);
            event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
            event.Raise(2);
        }
    });
    second = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    int self = 0;
    self = event.Subscribe([&](int v) {
        calls.push_back("c" + std::to_string(v));
        event.Unsubscribe(self);  // the running handler survives its own removal
    });
    event.Raise(1);
    event.Raise(3);
    // b was removed during the first raise and is never called; late joins from the nested raise
    // (it was subscribed before that raise began), c leaves after its first call.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2", "late2", "a3", "late3"}));
}

}  // namespace
