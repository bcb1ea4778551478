/*
 * Finds the scene's preset table, picks the entry for a mechanism by id and copies its mode and
 * names into that mechanism's sound. ApplyPreset goes through get_Instance, which searches the
 * scene once and then serves the table from a slot. The preset is read only while it is applied,
 * so a later change to the table does not reach sounds that already have their settings.
 */
#include "game/mechanisms/sound/MechanismSoundPresets.h"

#include <algorithm>

#include "engine/Scripting.h"

namespace game {

using namespace engine;

namespace {

// A sound that runs comes in two weights.
constexpr std::string_view kAltSuffix = "Heavy";
constexpr std::string_view kUsualSuffix = "Light";

struct CachedPresets {
    Ref<MechanismSoundPresets> instance;
};

}  // namespace

void MechanismSoundPreset::Describe(TypeBuilder<MechanismSoundPreset>& type) {
    type.Field("Id", &MechanismSoundPreset::Id);
    type.Field("Mode", &MechanismSoundPreset::Mode);
    type.Field("EventName", &MechanismSoundPreset::EventName);
    type.Field("SecondEventName", &MechanismSoundPreset::SecondEventName);
    type.Field("NoteTable", &MechanismSoundPreset::NoteTable);
    type.Field("SecondNoteTable", &MechanismSoundPreset::SecondNoteTable);
    type.Field("PulseEventName", &MechanismSoundPreset::PulseEventName);
}

void MechanismSoundPresets::Describe(TypeBuilder<MechanismSoundPresets>& type) {
    type.Base<Behaviour>();
    type.Field("Presets", &MechanismSoundPresets::Presets);
}

Ref<MechanismSoundPresets> MechanismSoundPresets::get_Instance() {
    Ref<MechanismSoundPresets>& instance = Slot<CachedPresets>().instance;
    // A search that finds nothing leaves the slot empty, so the next call searches again.
    if (!instance) instance = Scene::FindObjectOfType<MechanismSoundPresets>();
    return instance;
}

void MechanismSoundPresets::ApplyPreset(Ref<MechanismSound> sound, SoundPresetId id) {
    const Ref<MechanismSoundPresets> table = get_Instance();
    if (!table || table->Presets.empty()) {
        Log::Warning("The scene has no presets for this mechanism's sound", sound);
        return;
    }
    const auto found = std::find_if(table->Presets.begin(), table->Presets.end(),
                                    [&](const MechanismSoundPreset& each) { return each.Id == id; });
    // Where two presets share an id, the earlier one wins.
    const MechanismSoundPreset& preset = found != table->Presets.end() ? *found : table->Presets.front();

    sound->Mode = preset.Mode;
    sound->EventName = preset.EventName;
    // The two tick modes take the event name as it stands. In the others a preset named "Door"
    // gives "DoorLight", or "DoorHeavy" with UseAltSuffix. EventName was assigned afresh just
    // above, so applying a preset twice does not add a second suffix.
    if (preset.Mode != MechanismSoundMode::GridTicks && preset.Mode != MechanismSoundMode::StepTicks) {
        sound->EventName += sound->UseAltSuffix ? kAltSuffix : kUsualSuffix;
    }
    sound->SecondEventName = preset.SecondEventName;
    sound->NoteTable = preset.NoteTable;
    sound->SecondNoteTable = preset.SecondNoteTable;
    sound->PulseEventName = preset.PulseEventName;
}

}  // namespace game
