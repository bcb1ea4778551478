/*
 * Turns a transform by the current speed each frame and blends a material's colour by how close
 * that speed is to its maximum. Touches add to the speed, and Update lets it drift back to the
 * idle value. Start must run first, because it swaps the material for a private copy that all the
 * listed renderers share.
 */
#include "game/presentation/materials/SpinningMaterial.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"

namespace game {

using namespace engine;

void SpinningMaterial::Describe(TypeBuilder<SpinningMaterial>& type) {
    type.Base<TouchTarget>();
    type.Field("Renderers", &SpinningMaterial::Renderers);
    type.Field("SpinMaterial", &SpinningMaterial::SpinMaterial);
    type.Field("Speed", &SpinningMaterial::Speed);
    type.Field("IdleSpeed", &SpinningMaterial::IdleSpeed);
    type.Field("MaxSpeed", &SpinningMaterial::MaxSpeed);
    type.Field("SpeedChangeRate", &SpinningMaterial::SpeedChangeRate);
    type.Field("BoostAmount", &SpinningMaterial::BoostAmount);
    type.Field("Spinner", &SpinningMaterial::Spinner);
    type.Field("SlowColor", &SpinningMaterial::SlowColor);
    type.Field("FastColor", &SpinningMaterial::FastColor);
    type.State("SpeedFraction", &SpinningMaterial::SpeedFraction);
    type.Method("Boost", &SpinningMaterial::Boost);
}

void SpinningMaterial::Start() {
    SpinMaterial = SpinMaterial->Clone(this);
    for (const Ref<Renderer>& renderer : Renderers) renderer->SetMaterial(SpinMaterial);
}

void SpinningMaterial::Update() {
    // The clamp also caps boosts that pile up. With the defaults, a touch at idle lifts the speed
    // from 2 to 7, and at 5 per second it takes one second to return.
    Speed = Mathf::Clamp(Mathf::MoveTowards(Speed, IdleSpeed, SpeedChangeRate * Time::Delta()), 0.0f, MaxSpeed);
    Spinner->SetLocalEulerAngles(Spinner->LocalEulerAngles() + Vector3{0, Speed, 0});
    // A maximum of 0 clamps the speed to 0 as well, so the guard avoids 0 / 0 and leaves the slow
    // colour.
    SpeedFraction = MaxSpeed == 0 ? 0 : Speed / MaxSpeed;
    SpinMaterial->SetColor(Color::Lerp(SlowColor, FastColor, SpeedFraction));
}

}  // namespace game
