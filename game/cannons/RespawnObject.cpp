// SPDX-License-Identifier: MIT
#include "game/cannons/RespawnObject.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ExtensionMethods.h"

namespace {

// Moves scenery that enters this trigger by an offset chosen from its tag, and resets what has to
// look or act fresh. Tags are tested in turn and the first match wins; an object with none of them
// is left alone. Offsets are added to the current position, so spacing between pieces of one kind
// is kept.
void Lift(engine::Transform& t, float dy) { ExtensionMethods::SetPositionY(t, t.position().y + dy); }

// A fresh quarter turn for every mesh, so repeated pieces do not look alike.
void TurnMeshes(engine::GameObject& obj) {
    engine::Random& random = obj.scene()->context().random;
    obj.ForEachComponentInChildren<engine::MeshRenderer>(false, [&random](engine::MeshRenderer& mesh) {
        // Draws 0 to 3, giving 0, 90, 180 or 270 degrees. The rotation is set, not added, so
        // earlier turns do not build up.
        const int k = random.Range(0, 4);
        mesh.transform().SetLocalRotation(engine::Quat::Euler(90.0f * static_cast<float>(k), 270, 90));
    });
}

}  // namespace

void RespawnObject::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& obj = other.gameObject();
    engine::Transform& t = obj.transform();
    if (obj.CompareTag("ScoreTag")) {
        Lift(t, kScoreTagLift);
        if (auto* light = obj.GetComponentInChildren<engine::Light>()) light->intensity = 0;
        // A tag whose collider was switched off can be hit again after the lift.
        if (auto* collider = obj.GetComponent<engine::Collider>()) collider->SetEnabled(true);
    } else if (obj.CompareTag("FrontStructure")) {
        Lift(t, kFrontStructureLift);
    } else if (obj.CompareTag("MiddleStructure")) {
        Lift(t, kMiddleStructureLift);
        TurnMeshes(obj);
    } else if (obj.CompareTag("BackStructure")) {
        Lift(t, kBackStructureLift);
        TurnMeshes(obj);
    } else if (obj.CompareTag("Background")) {
        // Measured from the sprite: an image 10 units high rises by 60. Without a sprite the piece
        // stays put.
        if (auto* sprite = obj.GetComponentInChildren<engine::SpriteRenderer>())
            Lift(t, kBackgroundImages * sprite->bounds().size.y);
    } else if (obj.CompareTag("Cloud")) {
        ExtensionMethods::SetPositionX(t, t.position().x + kCloudShift);
    }
}
