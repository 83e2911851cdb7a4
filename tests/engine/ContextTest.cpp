// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

struct Score {  // a service of the owner's, which the engine does not know
    int points = 0;
};

// Two games' worth of services in one process: what one game's scene does reaches its own
// context and leaves the other's as it was.
class ContextTest : public ::testing::Test {
protected:
    void TearDown() override { SceneManager::Shutdown(); }

    // A scene object in `context`: a falling body that draws a random height and plays a sound.
    static GameObject& Pilot(Context& context) {
        SceneManager::Open(context);
        GameObject& pilot = GameObject::Create("pilot");
        pilot.AddComponent<Rigidbody>();
        pilot.AddComponent<SphereCollider>(0.5f);
        pilot.AddComponent<AudioSource>().clip = "thrust";
        pilot.transform().SetPosition({0, pilot.GetComponent<Rigidbody>()->context().random.Range(0.0f, 9.0f), 0});
        return pilot;
    }

    // Mixers of the owner's, which outlive the scenes that TearDown ends.
    AudioMixer firstMixer{std::make_unique<SilentAudioBackend>()}, secondMixer{std::make_unique<SilentAudioBackend>()};
    Context first, second;
};

TEST_F(ContextTest, TwoContextsShareNoService) {
    int firstSounds = 0, secondSounds = 0;
    for (auto [context, mixer, sounds] :
         {std::tuple{&first, &firstMixer, &firstSounds}, std::tuple{&second, &secondMixer, &secondSounds}}) {
        context->Attach(*mixer);
        mixer->onStart = [sounds](const std::string&, const std::string&, AudioGroup) { ++*sounds; };
    }
    Score firstScore, secondScore;
    first.Attach(firstScore);
    second.Attach(secondScore);
    Random untouched(0);

    GameObject& pilot = Pilot(first);
    const float startY = pilot.transform().position().y;
    EXPECT_EQ(&pilot.scene()->context(), &first);
    pilot.GetComponent<AudioSource>()->Play();
    pilot.GetComponent<Rigidbody>()->context().Find<Score>()->points = 3;
    FrameLoop loop(first);
    loop.SetPhysics(&first.Get<PhysicsWorld>());
    loop.Frame(0.1f);

    EXPECT_EQ(first.Get<PhysicsWorld>().bodyCount(), 1);
    EXPECT_EQ(second.Get<PhysicsWorld>().bodyCount(), 0);
    EXPECT_LT(pilot.transform().position().y, startY) << "fell in the first game's world";
    EXPECT_EQ(firstSounds, 1);
    EXPECT_EQ(secondSounds, 0);
    EXPECT_EQ(firstScore.points, 3);
    EXPECT_EQ(secondScore.points, 0);
    EXPECT_EQ(second.random.Range(0, 1 << 30), untouched.Range(0, 1 << 30)) << "the first game's draw is its own";
    EXPECT_EQ(first.time.frameCount, 1u);
    EXPECT_EQ(second.time.frameCount, 0u) << "the first game's frame is on its own clock";
    EXPECT_EQ(second.time.time, 0.0);

    // The second game starts from where it was made, whatever the first one did.
    first.Get<PhysicsWorld>().SetGravity({0, 9.81f, 0});
    GameObject& other = Pilot(second);
    EXPECT_EQ(&other.scene()->context(), &second);
    EXPECT_EQ(second.Get<PhysicsWorld>().gravity(), PhysicsWorld::kDefaultGravity);
    EXPECT_EQ(second.Get<PhysicsWorld>().bodyCount(), 1);
    EXPECT_EQ(first.Get<PhysicsWorld>().bodyCount(), 0) << "the first game's scene has gone with its registry";
}

}  // namespace
