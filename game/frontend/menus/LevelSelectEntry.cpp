/*
 * Handles one selectable level in the chapter-two menu, from the tap that selects it to the tap
 * that enters it. Select chooses by IsSelected between the selecting and the entering sequence,
 * then has the panel deselect the other entries, which comes back to their RunSecondSequence. The
 * remaining methods are small switches for materials, visibility and the completion mark, several
 * of which the panel drives when it shows the progress.
 */
#include "game/frontend/menus/LevelSelectEntry.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/frontend/menus/SecondChapterPanel.h"
#include "game/mechanisms/movers/Switchable.h"

namespace game {

using namespace engine;

void LevelSelectEntry::Describe(TypeBuilder<LevelSelectEntry>& type) {
    type.Base<Behaviour>();
    type.Field("FirstSequence", &LevelSelectEntry::FirstSequence);
    type.Field("SecondSequence", &LevelSelectEntry::SecondSequence);
    type.Field("ThirdSequence", &LevelSelectEntry::ThirdSequence);
    type.Field("Actions", &LevelSelectEntry::Actions);
    type.Field("Particles", &LevelSelectEntry::Particles);
    type.Field("FirstMaterial", &LevelSelectEntry::FirstMaterial);
    type.Field("SecondMaterial", &LevelSelectEntry::SecondMaterial);
    type.Field("Visual", &LevelSelectEntry::Visual);
    type.Field("TargetRenderer", &LevelSelectEntry::TargetRenderer);
    type.Field("Switch", &LevelSelectEntry::Switch);
    type.Field("Panel", &LevelSelectEntry::Panel);
    type.State("IsSelected", &LevelSelectEntry::IsSelected);
    type.Field("ToggledBehaviour", &LevelSelectEntry::ToggledBehaviour);
    type.Method("SwitchOn", &LevelSelectEntry::SwitchOn);
    type.Method("SwitchOff", &LevelSelectEntry::SwitchOff);
    type.Method("ApplyFirstMaterial", &LevelSelectEntry::ApplyFirstMaterial);
    type.Method("ApplySecondMaterial", &LevelSelectEntry::ApplySecondMaterial);
    type.Method("ShowObject", &LevelSelectEntry::ShowObject);
    type.Method("HideObject", &LevelSelectEntry::HideObject);
    type.Method("Select", &LevelSelectEntry::Select);
    type.Method("RunFirstSequence", &LevelSelectEntry::RunFirstSequence);
    type.Method("RunSecondSequence", &LevelSelectEntry::RunSecondSequence);
    type.Method("RunActionList", &LevelSelectEntry::RunActionList);
}

void LevelSelectEntry::SwitchOn() { Switch->TurnOn(); }

void LevelSelectEntry::SwitchOff() { Switch->TurnOff(); }

void LevelSelectEntry::ApplyFirstMaterial() { TargetRenderer->SetMaterial(FirstMaterial); }

void LevelSelectEntry::ApplySecondMaterial() { TargetRenderer->SetMaterial(SecondMaterial); }

void LevelSelectEntry::ShowObject() { Visual->SetActive(true); }

void LevelSelectEntry::HideObject() { Visual->SetActive(false); }

void LevelSelectEntry::SetBehaviourEnabled(bool enabled) { ToggledBehaviour->SetEnabled(enabled); }

void LevelSelectEntry::Select() {
    Log::Info(Format("Tapped {}; selected: {}", this, IsSelected), this);
    if (IsSelected) {
        // Raised before the entering sequence starts, to announce the lock while the level is
        // being entered.
        LevelController::Hub(LevelEventKind::InputLocked).Raise();
        Particles->Play();
        StartCoroutine(ThirdSequence.Run());
    } else {
        RunFirstSequence();
    }
    // Runs for both taps. The entry passes itself so that the panel leaves its selection alone.
    Panel->DeselectOthers(this);
}

void LevelSelectEntry::RunFirstSequence() {
    // Set before the sequence starts, so a second tap enters the level even if the selecting
    // sequence is still playing.
    IsSelected = true;
    FirstSequence.StartGuardedOn(*this);
}

void LevelSelectEntry::RunSecondSequence() {
    // The panel calls this on each entry but the tapped one; without the test, entries that were
    // never selected would play their deselecting sequence too.
    if (!IsSelected) return;
    IsSelected = false;
    SecondSequence.StartGuardedOn(*this);
}

// The panel's RunPendingEntryActions calls this for the entry awaiting its reveal.
void LevelSelectEntry::RunActionList() { Actions->Run(); }

}  // namespace game
