/*
 * Small scene components that work independently of one another and share no state. Some act once,
 * when called or at the start, and others set their object or its renderers anew on every update.
 */
#include "game/flow/effects/SceneTricks.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/Renderer.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBlinkPeriod = 45;  // degrees
constexpr float kBlinkLength = 5;
constexpr std::string_view kFirstClip = "Begin";
constexpr std::string_view kSecondClip = "Continue";
constexpr float kCrossFadeTime = 3;

}  // namespace

void ObjectReparenter::Describe(TypeBuilder<ObjectReparenter>& type) {
    type.Base<Behaviour>();
    type.Field("NewParent", &ObjectReparenter::NewParent);
    type.Field("Objects", &ObjectReparenter::Objects);
    type.Field("ResetPosition", &ObjectReparenter::ResetPosition);
    type.Field("ResetRotation", &ObjectReparenter::ResetRotation);
    type.Method("Reparent", &ObjectReparenter::Reparent);
}

void ObjectReparenter::Reparent() {
    for (const Ref<Transform>& object : Objects) {
        object->SetParent(NewParent);
        // The parent is changed first, so that zero is measured from the new one.
        if (ResetPosition) object->SetLocalPosition(Vector3::Zero());
        if (ResetRotation) object->SetLocalRotation(Quaternion::Identity());
    }
}

void RotationReset::Describe(TypeBuilder<RotationReset>& type) { type.Base<Behaviour>(); }

// Sets the world rotation, so a turned parent is cancelled out at this moment, but later turns of
// the parent still carry the object along.
void RotationReset::Start() { GetTransform().SetRotation(Quaternion::Identity()); }

void FacingVisibility::Describe(TypeBuilder<FacingVisibility>& type) {
    type.Base<Behaviour>();
    type.Field("Direction", &FacingVisibility::Direction);
    type.State("Renderers", &FacingVisibility::Renderers);
}

// Collected once; a renderer added below later is not switched.
void FacingVisibility::Start() { Renderers = GetComponentsInChildren<Renderer>(); }

void FacingVisibility::Update() {
    // Only the sign counts, so `Direction` need not have length 1. A forward of (0, 0, -1) gives 1
    // with the default direction and shows the object; a right angle gives 0 and hides it.
    const bool facing = Vector3::Dot(GetTransform().Forward(), Direction) > 0;
    for (const Ref<Renderer>& renderer : Renderers) renderer->SetEnabled(facing);
}

void SpinBlinker::Describe(TypeBuilder<SpinBlinker>& type) {
    type.Base<Behaviour>();
    type.Field("Angle", &SpinBlinker::Angle);
    type.Field("Step", &SpinBlinker::Step);
    type.Field("Blinking", &SpinBlinker::Blinking);
}

void SpinBlinker::Update() {
    Angle += Step;
    GetTransform().SetEulerAngles({0, Angle, 0});
    // With steps of 5 from zero, 45 leaves 0 and 50 leaves 5, so the renderer is off for two
    // frames, and 55 leaves 10 and turns it on. The absolute value makes a backward spin blink
    // alike, as `fmod` keeps the sign.
    Blinking->SetEnabled(std::fmod(Mathf::Abs(Angle), kBlinkPeriod) > kBlinkLength);
}

void ClipCrossFader::Describe(TypeBuilder<ClipCrossFader>& type) {
    type.Base<Behaviour>();
    type.Field("Clips", &ClipCrossFader::Clips);
    type.Method("Play", &ClipCrossFader::Play);
}

void ClipCrossFader::Play() {
    // Has to come first, as this is the clip the fade leaves.
    Clips->Play(kFirstClip);
    Clips->CrossFade(kSecondClip, kCrossFadeTime);
}

}  // namespace game
