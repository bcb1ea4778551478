/*
 * Lets heights in the scene drive clip planes and renderer visibility, by polling transforms every
 * frame. A plane is a vector whose first three numbers are its normal and whose fourth is its
 * distance along that normal, so a plane that looks down needs the height negated. Two behaviours
 * follow a transform directly, while HeightShaderVector eases after the player and can also run a
 * timed fade. HeightRendererToggle acts just when its threshold is crossed.
 */
#include "game/presentation/materials/HeightDrivers.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/presentation/materials/EasedFade.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

/// Moves a plane along its normal, and answers it.
Vector4 SetPlaneDistance(Material& material, std::string_view property, float distance) {
    // Keeps the normal that the material already has, so that must be set up beforehand; the
    // fourth number alone changes.
    const Vector4 plane = Vector4::From(material.GetVector(property).XYZ(), distance);
    material.SetVector(property, plane);
    return plane;
}

}  // namespace

void MaterialVectorHeight::Describe(TypeBuilder<MaterialVectorHeight>& type) {
    type.Base<Behaviour>();
    type.Field("Instance", &MaterialVectorHeight::Instance);
    type.Field("HeightSource", &MaterialVectorHeight::HeightSource);
    type.Field("PropertyName", &MaterialVectorHeight::PropertyName);
    type.Field("UseLocalHeight", &MaterialVectorHeight::UseLocalHeight);
    type.State("Value", &MaterialVectorHeight::Value);
}

void MaterialVectorHeight::Start() {
    if (PropertyName.empty()) PropertyName = ClipPlane1Property;
}

void MaterialVectorHeight::Update() {
    const Vector3 position = UseLocalHeight ? HeightSource->LocalPosition() : HeightSource->Position();
    Value = SetPlaneDistance(*Instance->get_Material(), PropertyName, position.y);
}

void MaterialVectorDepth::Describe(TypeBuilder<MaterialVectorDepth>& type) {
    type.Base<Behaviour>();
    type.Field("Instance", &MaterialVectorDepth::Instance);
    type.Field("HeightSource", &MaterialVectorDepth::HeightSource);
    type.State("Value", &MaterialVectorDepth::Value);
}

void MaterialVectorDepth::Update() {
    // Negated because the normal points down: for a source at height 3, the normal (0, -1, 0) with
    // distance -3 describes the plane y = 3.
    Value = SetPlaneDistance(*Instance->get_Material(), ClipPlane1Property, -HeightSource->Position().y);
}

void HeightShaderVector::Describe(TypeBuilder<HeightShaderVector>& type) {
    type.Base<Behaviour>();
    type.Field("Instance", &HeightShaderVector::Instance);
    type.Field("CurveSource", &HeightShaderVector::CurveSource);
    type.Field("Duration", &HeightShaderVector::Duration);
    type.Field("FollowPlayer", &HeightShaderVector::FollowPlayer);
    type.Field("CurrentVector", &HeightShaderVector::CurrentVector);
    type.Field("TargetVector", &HeightShaderVector::TargetVector);
    type.State("InstanceMaterial", &HeightShaderVector::InstanceMaterial);
    type.State("Fading", &HeightShaderVector::Fading);
    type.State("StartTime", &HeightShaderVector::StartTime);
    type.Method("StartFade", &HeightShaderVector::StartFade);
}

void HeightShaderVector::Start() {
    InstanceMaterial = Instance->get_Material();
    SceneAnchor::FindIfUnset(CurveSource, SceneAnchor::kFadeEasing);
}

// Sets no start vector: the fade blends from CurrentVector, which Update refreshes while
// FollowPlayer is on and otherwise leaves as it was.
void HeightShaderVector::StartFade() {
    Fading = true;
    StartTime = Time::Now();
}

// The height is read before either flag is tested, so the player object and its look-at point must
// exist even when the plane does not follow.
void HeightShaderVector::Update() {
    const float height =
        LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>()->LookAtPoint->Position().y;
    if (FollowPlayer) {
        constexpr float kSharePerFrame = 0.1f;
        CurrentVector = InstanceMaterial->GetVector(ClipPlane1Property);
        // Closes a tenth of the gap per frame, whatever the frame's length. With the player at
        // height 10 and a distance of 0, the distance goes to -1, then -1.9, and so on toward -10.
        // The normal is rewritten to point down each time.
        InstanceMaterial->SetVector(ClipPlane1Property,
                                    {0, -1, 0, Mathf::Lerp(CurrentVector.w, -height, kSharePerFrame)});
    }
    if (Fading) {
        const EasedFade fade(StartTime, Duration, CurveSource);
        // Runs after the follow step so that the fade's value is the one left in the material for
        // this frame. While both are on, CurrentVector is last frame's result, so the blend starts
        // from a moving point.
        InstanceMaterial->SetVector(ClipPlane1Property, Vector4::Lerp(CurrentVector, TargetVector, fade.share));
        Fading = !fade.isOver;
    }
}

void HeightRendererToggle::Describe(TypeBuilder<HeightRendererToggle>& type) {
    type.Base<Behaviour>();
    type.Field("Renderers", &HeightRendererToggle::Renderers);
    type.Field("Target", &HeightRendererToggle::Target);
    type.Field("Threshold", &HeightRendererToggle::Threshold);
    type.Field("Shown", &HeightRendererToggle::Shown);
}

void HeightRendererToggle::Update() {
    const bool above = Target->Position().y > Threshold;
    // Skips the renderers unless the side has changed. Shown must therefore match their real state
    // at the outset, or they stay as they are until the next crossing. A height equal to Threshold
    // counts as below.
    if (above == Shown) return;
    for (const Ref<Renderer>& renderer : Renderers) renderer->SetEnabled(above);
    Shown = above;
}

void RendererReference::Describe(TypeBuilder<RendererReference>& type) {
    type.Base<Behaviour>();
    type.Field("MeshRendererRef", &RendererReference::MeshRendererRef);
}

void RendererReference::Start() {
    if (!MeshRendererRef) MeshRendererRef = GetComponent<Renderer>().As<MeshRenderer>();
}

}  // namespace game
