// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

// Drives the scene system frame by frame and checks when component hooks run, when destroyed
// objects read as gone, and how searches, scene loads and templates treat objects. Hooks
// components append entries such as "a:Awake" to this shared list, in the order the engine calls
// them. A test sets up objects, often clears the list to drop the set-up entries, acts, and
// compares what was logged, with Frames moving the engine on.
std::vector<std::string> calls;

// Logs each hook under the id held at that moment, so id has to be set before Awake runs.
struct Hooks : engine::Component {
    std::string id;
    void Awake() override { calls.push_back(id + ":Awake"); }
    void OnEnable() override { calls.push_back(id + ":OnEnable"); }
    void Start() override { calls.push_back(id + ":Start"); }
    void Update() override { calls.push_back(id + ":Update"); }
    void OnDisable() override { calls.push_back(id + ":OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ":OnDestroy"); }
};

// Finds its peer at Awake, which only works when the whole scene exists by then.
struct Finder : engine::Component {
    bool foundPeer = false;
    void Awake() override { foundPeer = SceneManager::Find("peer") != nullptr; }
};

// Has no behaviour; it gives the searches and templates a class to look for.
struct Marker : engine::Component {};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is shared by the tests in this process, so entries from an earlier one must go
        // first.
        calls.clear();
    }
    Hooks& MakeHooks(const std::string& id) {
        // Awake waits for the end of the batch, here the return, by which time id is set. Without
        // the batch the first entries could carry an empty id.
        SceneManager::Batch batch;  // fields set before Awake, as scene data is
        auto& h = GameObject::Create(id).AddComponent<Hooks>();
        h.id = id;
        return h;
    }
};

TEST_F(SceneTest, LifeCycleRunsInOrderAndStartPrecedesTheFirstUpdate) {
    MakeHooks("a");
    Frames(2);
    // Two frames give two Updates but only one Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
}

TEST_F(SceneTest, DestroyedObjectsReadEmptyAtOnceAndGetTheirHooksAtTheEndOfTheFrame) {
    Hooks& h = MakeHooks("a");
    auto& child = GameObject::Create("child", h.gameObject());
    engine::Ref<Hooks> ref = h.SelfRef<Hooks>();
    engine::Ref<GameObject> childRef = child.SelfRef();
    Frames(1);
    calls.clear();
    // Only the parent is destroyed by name, yet the child's ref must read empty at once too. The
    // hooks are still owed at this point, which is why the list is checked both before and after
    // the next frame.
    GameObject::Destroy(h.gameObject());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(SceneManager::Find("child"), nullptr);
}

TEST_F(SceneTest, UnloadingRightAfterADestroyLeavesNothingDangling) {
    auto& parent = GameObject::Create("parent");
    GameObject::Create("child", parent).AddComponent<Marker>();
    GameObject::Destroy(parent);
    // The destroyed pair is still waiting for the end of the frame when the scenes are taken down,
    // so the frame that follows must not touch objects that have already gone.
    SceneManager::Shutdown();
    Frames(1);
    EXPECT_EQ(SceneManager::Find("child"), nullptr);
}

TEST_F(SceneTest, DeactivationDisablesAndReactivationEnablesWithoutASecondAwake) {
    Hooks& h = MakeHooks("a");
    Frames(1);
    calls.clear();
    h.gameObject().SetActive(false);
    // This frame would log a:Update if an inactive object were still updated.
    Frames(1);
    h.gameObject().SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDisable", "a:OnEnable"}));
}

// Makes a sibling the first time it is enabled, while its parent's activation walks the children.
struct SiblingMaker : Hooks {
    void OnEnable() override {
        // Logged before the sibling is made, so a:OnEnable comes ahead of the late entries.
        Hooks::OnEnable();
        if (made) return;
        made = true;
        // The batch ends as OnEnable returns, so the sibling is awoken and enabled inside this
        // hook, before the parent's walk gets to "b".
        SceneManager::Batch batch;
        GameObject& sibling = GameObject::Create("late", *gameObject().parent());
        sibling.AddComponent<Hooks>().id = "late";
    }
    bool made = false;
};

TEST_F(SceneTest, ActivationVisitsTheChildrenItFoundEvenWhenAHookAddsOne) {
    GameObject& parent = GameObject::Create("parent");
    // Switched off before the children are added, so that their Awake waits for the activation
    // under test.
    parent.SetActive(false);
    {
        SceneManager::Batch batch;
        GameObject::Create("a", parent).AddComponent<SiblingMaker>().id = "a";
        GameObject::Create("b", parent).AddComponent<Hooks>().id = "b";
    }
    calls.clear();
    parent.SetActive(true);
    // The late one joined an active parent: awoken and enabled as it was added, and not again.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "late:Awake", "late:OnEnable", "b:Awake",
                                               "b:OnEnable"}));
    // The late child did join the parent, even though the walk did not visit it.
    EXPECT_EQ(parent.children().size(), 3u);
}

TEST_F(SceneTest, TheHierarchyVersionMovesOnWithParentsScenesAndFreedObjectsOnly) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    Frames(1);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    // The steps run in order and build on each other: "a" hangs under "b" by the time "b" is
    // destroyed, and that destruction moves the version only once the frame frees the objects.
    const Step steps[] = {
        {"switched off", [&] { a.SetActive(false); }, false},
        {"moved", [&] { a.transform().SetPosition({1, 2, 3}); }, false},
        {"reparented", [&] { a.SetParent(&b); }, true},
        {"given the parent it has", [&] { a.SetParent(&b); }, false},
        {"created", [&] { GameObject::Create("c"); }, true},
        {"marked destroyed", [&] { GameObject::Destroy(b); }, false},
        {"freed at the frame's end", [&] { Frames(1); }, true},
        {"a frame with nothing freed", [&] { Frames(1); }, false},
    };
    for (const Step& step : steps) {
        const auto before = SceneManager::HierarchyVersion();
        step.act();
        // Only whether the version changed is compared, not by how much, so a step may move it
        // more than once.
        EXPECT_EQ(SceneManager::HierarchyVersion() != before, step.moves) << step.what;
    }
}

TEST_F(SceneTest, ComponentSearchIsDepthFirstInChildOrder) {
    auto& root = GameObject::Create("root");
    auto& first = GameObject::Create("first", root);
    auto& deep = GameObject::Create("deep", first);
    auto& second = GameObject::Create("second", root);
    deep.AddComponent<Marker>();
    second.AddComponent<Marker>();
    // "deep" lies two levels down but under the first child, so it is met before "second", which
    // is nearer the root.
    EXPECT_EQ(&root.GetComponentInChildren<Marker>()->gameObject(), &deep);
    deep.SetActive(false);
    EXPECT_EQ(&root.GetComponentInChildren<Marker>()->gameObject(), &second);
    // Passing true includes inactive objects, so "deep" is first again although it is switched
    // off.
    EXPECT_EQ(&root.GetComponentInChildren<Marker>(true)->gameObject(), &deep);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(SceneTest, FindsByTagAndTheFirstActiveObjectOfAClass) {
    auto& a = GameObject::Create("a");
    a.AddComponent<Marker>();
    a.SetTag("Player");
    auto& b = GameObject::Create("b");
    b.AddComponent<Marker>();
    EXPECT_EQ(SceneManager::FindWithTag("Player"), &a);
    EXPECT_EQ(&SceneManager::FindObjectOfType<Marker>()->gameObject(), &a);
    a.SetActive(false);
    // "b" has no tag, so nothing is left for the tag search, while the search by class moves on to
    // "b".
    EXPECT_EQ(SceneManager::FindWithTag("Player"), nullptr);
    EXPECT_EQ(&SceneManager::FindObjectOfType<Marker>()->gameObject(), &b);
}

TEST_F(SceneTest, ADisabledComponentIsNeverFoundAsTheObjectOfItsClass) {
    // The disabled one is met first; nothing active and enabled follows it.
    auto& disabled = GameObject::Create("disabled");
    disabled.AddComponent<Marker>().SetEnabled(false);
    auto& inactive = GameObject::Create("inactive");
    inactive.AddComponent<Marker>();
    inactive.SetActive(false);
    EXPECT_EQ(SceneManager::FindObjectOfType<Marker>(), nullptr);
    // Puts a disabled component after the inactive one as well, so neither the first nor the last
    // one met may serve as a fallback.
    GameObject::Create("last").AddComponent<Marker>().SetEnabled(false);
    EXPECT_EQ(SceneManager::FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneTest, SceneObjectsAreAwokenOnlyOnceTheWholeSceneExists) {
    Finder* finder = nullptr;
    SceneManager::RegisterScene(0, "s", [&](engine::Scene&) {
        // Made before "peer" on purpose: if it were awoken as soon as it was added, it would find
        // nothing.
        finder = &GameObject::Create("finder").AddComponent<Finder>();
        GameObject::Create("peer");
    });
    SceneManager::LoadScene(0);
    Frames(1);
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->foundPeer);
}

TEST_F(SceneTest, ReloadReplacesTheSceneButKeepsPersistentObjects) {
    int builds = 0;
    SceneManager::RegisterScene(1, "game", [&](engine::Scene&) {
        ++builds;
        GameObject::Create("level-object").AddComponent<Marker>();
    });
    SceneManager::LoadScene(1);
    Frames(1);
    // The reload makes another object with the same name, so a search by name cannot tell old from
    // new; this ref can.
    auto oldObject = SceneManager::Find("level-object")->SelfRef();
    auto& keeper = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);

    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(oldObject);
    EXPECT_NE(SceneManager::Find("level-object"), nullptr);
    // Compares addresses, since the keeper has to be the same object and not a rebuilt one.
    EXPECT_EQ(SceneManager::Find("keeper"), &keeper);
    // Neither the replaced scene nor the persistent keeper adds to the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    SceneManager::RegisterScene(1, "game", [](engine::Scene&) { GameObject::Create("loaded"); });
    auto op = SceneManager::LoadSceneAsync(1);
    // Has to be set before the first frame runs, or the load could activate before the test holds
    // it back.
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::Find("loaded"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_NE(SceneManager::Find("loaded"), nullptr);
}

TEST_F(SceneTest, TemplateCopiesAreBuiltAfreshAndAwokenWhenComplete) {
    engine::Resources::Register("Props/Thing", [](GameObject& root) {
        auto& part = GameObject::Create("part", root);
        part.AddComponent<Hooks>().id = "part";
        root.AddComponent<Marker>();
    });
    Marker* stored = engine::Resources::Load<Marker>("Props/Thing");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(calls.empty());  // the stored object is never awoken
    EXPECT_EQ(SceneManager::FindObjectOfType<Marker>(), nullptr);

    // Given a component, this returns the matching component of the copy rather than the copy's
    // object.
    Marker* copy = engine::Resources::Instantiate(*stored, {1, 2, 3});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stored);
    // The name is the last part of the registered path with "(Clone)" added: "Props/Thing" gives
    // "Thing(Clone)".
    EXPECT_EQ(copy->gameObject().name(), "Thing(Clone)");
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{1, 2, 3}));
    // The copy's child logs with its id already set, so it was awoken only after the recipe had
    // finished.
    EXPECT_EQ(calls, (std::vector<std::string>{"part:Awake", "part:OnEnable"}));
    EXPECT_EQ(engine::Resources::Load("Props/Missing"), nullptr);
}

// Every load of a game scene registers its templates again: the template stored from the old
// recipe must go, not pile up with its components at each load.
TEST_F(SceneTest, RegisteringATemplateAgainLetsTheOneStoredFromTheOldRecipeGo) {
    auto build = [](GameObject& root) { root.AddComponent<Marker>(); };
    engine::Resources::Register("Props/Thing", build);
    // A ref is kept because it reads empty once the template is destroyed, which a plain pointer
    // could not show.
    auto old = engine::Resources::Load("Props/Thing")->SelfRef();
    engine::Resources::Register("Props/Thing", build);
    Frames(1);
    EXPECT_FALSE(old) << "the old template is destroyed";
    GameObject* fresh = engine::Resources::Load("Props/Thing");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(engine::Resources::Instantiate(*fresh, {}), nullptr);
}

TEST_F(SceneTest, PhysicsStepsRunInGameTimeOnly) {
    struct Stepper : engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& s = GameObject::Create("s").AddComponent<Stepper>();
    Frames(1);
    // Drops the steps of the first frame, so that only the measured second counts.
    s.steps = 0;
    // Each frame is 1/60 s, so 60 of them hold 1 / 0.02 = 50 steps.
    Frames(60);  // one second of game time at 0.02 s a step
    EXPECT_EQ(s.steps, 50);
    // With the scale at 0 game time stands still, so 60 more frames must add no steps.
    context.time.timeScale = 0;
    Frames(60);
    EXPECT_EQ(s.steps, 50);
}

TEST_F(SceneTest, HooksInheritedFromAnIntermediateClassAreStillCalled) {
    struct Counting : engine::Component {
        int updates = 0, steps = 0;
        void Update() override { ++updates; }
        void FixedUpdate() override { ++steps; }
    };
    // Overrides nothing itself: looking for hooks only in an object's own class would leave both
    // counters at 0.
    struct Inheriting : Counting {};
    auto& c = GameObject::Create("c").AddComponent<Inheriting>();
    Frames(3);
    EXPECT_EQ(c.updates, 3);
    EXPECT_EQ(c.steps, 2);  // 0.05 s of game time holds two steps of 0.02 s
}

TEST_F(SceneTest, WorldPositionFollowsTheParent) {
    auto& parent = GameObject::Create("p");
    parent.transform().SetPosition({10, 0, 0});
    auto& child = GameObject::Create("c", parent);
    child.transform().SetLocalPosition({1, 2, 0});
    EXPECT_EQ(child.transform().position(), (engine::Vec3{11, 2, 0}));
    // Detaching keeps the world position, so the local position has to change from (1, 2, 0) to
    // (11, 2, 0).
    child.SetParent(nullptr);
    EXPECT_EQ(child.transform().position(), (engine::Vec3{11, 2, 0}));
}

TEST_F(SceneTest, SetParentRefusesACycleAndAnObjectLeftFromAnUnloadedScene) {
    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child", root);
    auto& grandchild = GameObject::Create("grandchild", child);
    testing::internal::CaptureStderr();
    // The grandchild already hangs below the root, so this link would close a loop and a walk up
    // or down the tree would never end. The refusal is reported on stderr and leaves both existing
    // links as they were.
    root.SetParent(&grandchild);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &child);

    SceneManager::RegisterScene(1, "game", [](engine::Scene&) { GameObject::Create("leftover"); });
    SceneManager::LoadScene(1);
    Frames(1);
    // Shared ownership keeps the object alive through the reload, so that an object whose scene is
    // gone can still be passed to SetParent.
    std::shared_ptr<GameObject> leftover = SceneManager::Find("leftover")->shared_from_this();
    SceneManager::LoadScene(1);
    Frames(1);
    auto& fresh = GameObject::Create("fresh");
    testing::internal::CaptureStderr();
    // Tried in both directions, since neither the child nor the new parent may come from an
    // unloaded scene.
    fresh.SetParent(leftover.get());
    leftover->SetParent(&fresh);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unloaded"), std::string::npos);
    EXPECT_EQ(fresh.parent(), nullptr);
    EXPECT_EQ(leftover->parent(), nullptr);
    EXPECT_TRUE(fresh.children().empty());
}

}  // namespace
