/*
 * Takes a set piece from one stage to the other and back, with coroutines that time clips, object
 * swaps and a material fade. ToggleStage flips Stage and starts RunStage, which runs RunForward or
 * RunBackward to its end and then refreshes the navigation; Busy is set meanwhile, and
 * WaitWhileBusy waits on it. The way back plays the clips at negative speeds and undoes the swaps.
 * The two conditions decide on the way forward which extras join, and on the way back their active
 * state tells which did.
 */
#include "game/presentation/animation/ScriptedSequenceController.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/navigation/NavManager.h"
#include "game/presentation/animation/ComponentReadings.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

// With a step of 0.05 every 0.05 seconds, a full fade takes about twenty steps, or one second.
constexpr float kFadeStep = 0.05f;
constexpr float kFadeStepSeconds = 0.05f;

// The speeds of the clips and the pauses between them, going forward...
constexpr float kExtraSpeed = 1.5f;
constexpr float kMainSpeed = 0.5f;
constexpr float kMainLeadSeconds = 2;
constexpr float kMovingSpeedInFade = 1.5f;
constexpr float kMovingSpeedAfterFade = 3;

// ...and going back.
constexpr float kExtraReturnSpeed = -2;
// One second at this speed takes back three seconds of the moving clip, and two seconds at the
// slow speed another three, before the main clip starts its return.
constexpr float kFastReturnSpeed = -3;
constexpr float kFastReturnSeconds = 1;
constexpr float kSlowReturnSpeed = -1.5f;
constexpr float kSlowReturnSeconds = 2;
constexpr float kMainReturnSpeed = -1;

}  // namespace

void ScriptedSequenceController::Describe(TypeBuilder<ScriptedSequenceController>& type) {
    type.Base<Behaviour>();
    type.Field("Stage", &ScriptedSequenceController::Stage);
    type.Field("FadeMaterials", &ScriptedSequenceController::FadeMaterials);
    type.State("Fade", &ScriptedSequenceController::Fade);
    type.Field("MainAnimation", &ScriptedSequenceController::MainAnimation);
    type.Field("IdleObject", &ScriptedSequenceController::IdleObject);
    type.Field("MovingObject", &ScriptedSequenceController::MovingObject);
    type.State("Busy", &ScriptedSequenceController::Busy);
    type.Field("FadedOutObject", &ScriptedSequenceController::FadedOutObject);
    type.Field("ConditionA", &ScriptedSequenceController::ConditionA);
    type.Field("ConditionB", &ScriptedSequenceController::ConditionB);
    type.Field("ExtraA", &ScriptedSequenceController::ExtraA);
    type.Field("ExtraB", &ScriptedSequenceController::ExtraB);
    type.Field("ExtraBAlternative", &ScriptedSequenceController::ExtraBAlternative);
    type.State("ExtraAAnimation", &ScriptedSequenceController::ExtraAAnimation);
    type.State("ExtraBAnimation", &ScriptedSequenceController::ExtraBAnimation);
    type.Field("FinishObject", &ScriptedSequenceController::FinishObject);
    type.Method("ToggleStage", &ScriptedSequenceController::ToggleStage);
    type.Method("RunStage", &ScriptedSequenceController::RunStage);
    type.Method("WaitWhileBusy", &ScriptedSequenceController::WaitWhileBusy);
}

void ScriptedSequenceController::Start() {
    for (Ref<Material>& material : FadeMaterials) {
        // The clone takes the entry's place in the list, so that FadeTo changes the clone and not
        // the material it was made from.
        material = material->Clone(this);
        material->SetFloat(EffectAmountProperty, 0);
        for (const Ref<MeshRenderer>& renderer : Scene::FindObjectsOfType<MeshRenderer>()) {
            const Ref<Material> shared = renderer->SharedMaterial();
            // Matching goes by name, so each renderer found whose shared material bears the
            // clone's name gets the clone and fades with it.
            if (shared && shared->GetName() == material->GetName()) renderer->SetMaterial(material);
        }
    }
    ExtraAAnimation = ExtraA->GetComponent<Animation>();
    ExtraBAnimation = ExtraB->GetComponent<Animation>();
    FinishObject->SetActive(false);
}

void ScriptedSequenceController::ToggleStage() {
    // Any stage other than the transformed one leads to the transformed one.
    Stage = Stage == kTransformedStage ? 0 : kTransformedStage;
    Log::Info(Format("Set piece goes to stage {}", Stage), this);
    // The routine is started by name, which has to stay the one that Describe registers.
    StartCoroutine("RunStage", Stage);
}

Routine ScriptedSequenceController::RunStage(int stage) {
    FinishObject->SetActive(false);
    Busy = true;
    Routine run = stage == kTransformedStage ? RunForward() : RunBackward();
    co_yield std::move(run);

    co_yield NextFrame;
    LevelController::get_NavManager()->Refresh();
    // Cleared only after the refresh, so that whoever waits on Busy goes on with up-to-date
    // navigation.
    Busy = false;
    co_yield NextFrame;
}

// Ends at once when no run is under way.
Routine ScriptedSequenceController::WaitWhileBusy() {
    while (Busy) co_yield NextFrame;
}

Routine ScriptedSequenceController::RunForward() {
    BringInExtras();
    PlayAtSpeed(*MainAnimation, kMainClip, kMainSpeed);
    // At half speed, these two seconds show one second of the main clip before the objects are
    // swapped.
    co_yield WaitForSeconds(kMainLeadSeconds);

    IdleObject->SetActive(false);
    MovingObject->SetActive(true);
    PlayAtSpeed(*MovingAnimation(), kMovingClip, kMovingSpeedInFade);
    FadedOutObject->SetActive(false);
    co_yield FadeTo(true);

    // If the clip has already ended during the fade, this loop is skipped; otherwise its remainder
    // runs at double the speed.
    while (MovingAnimation()->IsPlaying()) {
        MovingAnimation()->GetState(kMovingClip)->Speed = kMovingSpeedAfterFade;
        co_yield NextFrame;
    }
    // Without the second extra, FinishObject stays hidden, as RunStage left it.
    if (ExtraB->IsActiveSelf()) {
        co_yield WaitWhilePlaying(ExtraBAnimation);
        FinishObject->SetActive(true);
    }
}

Routine ScriptedSequenceController::RunBackward() {
    // The conditions are not read again: a flag that has changed since the way forward must not
    // strand an extra that is on stage.
    if (ExtraA->IsActiveSelf()) {
        PlayAtSpeed(*ExtraAAnimation, kExtraAClip, kExtraReturnSpeed);
        if (ExtraB->IsActiveSelf()) PlayAtSpeed(*ExtraBAnimation, kExtraBClip, kExtraReturnSpeed);
    }
    PlayAtSpeed(*MovingAnimation(), kMovingClip, kFastReturnSpeed);
    co_yield WaitForSeconds(kFastReturnSeconds);
    // Only the speed changes here. Another PlayAtSpeed would send the clip back to its end.
    MovingAnimation()->GetState(kMovingClip)->Speed = kSlowReturnSpeed;
    co_yield WaitForSeconds(kSlowReturnSeconds);

    PlayAtSpeed(*MainAnimation, kMainClip, kMainReturnSpeed);
    co_yield FadeTo(false);
    FadedOutObject->SetActive(true);

    // The waits come one after another but cost no more than the longest clip, since a wait for an
    // ended one is over at once.
    co_yield WaitWhilePlaying(MainAnimation);
    co_yield WaitWhilePlaying(MovingAnimation());
    co_yield PutAwayExtras();
    // The swap back comes last, so that the moving object stays in view until its clip has run
    // out.
    IdleObject->SetActive(true);
    MovingObject->SetActive(false);
}

void ScriptedSequenceController::BringInExtras() {
    // The second extra depends on the first: if ConditionA is false, ConditionB is not even read.
    if (!ReadFirstStateFlag(*ConditionA)) return;
    ExtraA->SetActive(true);
    PlayAtSpeed(*ExtraAAnimation, kExtraAClip, kExtraSpeed);

    if (!ReadFirstStateFlag(*ConditionB)) return;
    ExtraBAlternative->SetActive(false);
    ExtraB->SetActive(true);
    PlayAtSpeed(*ExtraBAnimation, kExtraBClip, kExtraSpeed);
}

// Each extra is hidden only once its backward clip has ended, and the alternative returns when the
// second extra goes.
Routine ScriptedSequenceController::PutAwayExtras() {
    if (ExtraA->IsActiveSelf()) {
        co_yield WaitWhilePlaying(ExtraAAnimation);
        ExtraA->SetActive(false);
    }
    if (ExtraB->IsActiveSelf()) {
        co_yield WaitWhilePlaying(ExtraBAnimation);
        ExtraB->SetActive(false);
        ExtraBAlternative->SetActive(true);
    }
}

Routine ScriptedSequenceController::FadeTo(bool shown) {
    // Each run counts for itself: two that stepped Fade in opposite directions would cancel out and never end.
    float fade = shown ? 0 : 1;
    // The previous Fade is ignored: the first amount written is 0.05 going up and 0.95 going down.
    // Since 0.05 is not exact in binary, the last amount may lie slightly past the end.
    while (shown ? fade < 1 : fade > 0) {
        fade += shown ? kFadeStep : -kFadeStep;
        Fade = fade;
        for (const Ref<Material>& material : FadeMaterials) material->SetFloat(EffectAmountProperty, Fade);
        co_yield WaitForSeconds(kFadeStepSeconds);
    }
}

Ref<Animation> ScriptedSequenceController::MovingAnimation() const { return MovingObject->GetComponent<Animation>(); }

}  // namespace game
