/*
 * Keeps a tally in one scene object and lets other code reach it without holding a reference. The
 * static questions and `RegisterHit` go through `get_Instance`, which keeps the counter it finds
 * in a class-wide slot. `RegisterHit` sorts an object by its layer into `HitCount` or `Counts`,
 * and `Update` sets the start that `GetElapsed` measures from.
 */
#include "game/devtools/prototypes/PickupScoreCounter.h"

#include "engine/Scripting.h"
#include "engine/scene/content/Project.h"

namespace game {

using namespace engine;

void PickupScoreCounter::Describe(TypeBuilder<PickupScoreCounter>& type) {
    type.Base<Behaviour>();
    type.Field("HitLayerName", &PickupScoreCounter::HitLayerName);
    type.Field("CountLayerName", &PickupScoreCounter::CountLayerName);
    type.State("HitCount", &PickupScoreCounter::HitCount);
    type.State("Counts", &PickupScoreCounter::Counts);
    type.State("StartTime", &PickupScoreCounter::StartTime);
    type.Method("ClearInstance", &PickupScoreCounter::ClearInstance);
    type.Method("RegisterHit", &PickupScoreCounter::RegisterHit);
}

Ref<PickupScoreCounter> PickupScoreCounter::get_Instance() {
    auto& instance = Slot<Ref<PickupScoreCounter>>();
    // Searches the scene only while the slot is empty, so after `ClearInstance` the next question
    // looks again.
    if (!instance) instance = Scene::FindObjectOfType<PickupScoreCounter>();
    return instance;
}

void PickupScoreCounter::ClearInstance() { Slot<Ref<PickupScoreCounter>>() = nullptr; }

int PickupScoreCounter::GetHitCount() { return get_Instance() ? get_Instance()->HitCount : 0; }

std::vector<std::string> PickupScoreCounter::GetCountedNames() {
    std::vector<std::string> names;
    if (const auto counter = get_Instance()) {
        for (const auto& entry : counter->Counts) names.push_back(entry.first);
    }
    return names;
}

int PickupScoreCounter::GetCount(const std::string& name) {
    const auto counter = get_Instance();
    // Tested with `contains` first, so that a name never picked up gives 0 and adds no entry.
    return counter && counter->Counts.contains(name) ? counter->Counts.at(name) : 0;
}

float PickupScoreCounter::GetElapsed() { return get_Instance() ? Time::Now() - get_Instance()->StartTime : 0; }

void PickupScoreCounter::RegisterHit(Ref<GameObject> object) {
    const auto counter = get_Instance();
    if (!counter) return Log::Info("There is no score counter to register the hit with");
    // The hit layer is tested first: if both names mean the same layer, the object counts as a hit
    // only. Objects on other layers are ignored.
    if (object->GetLayer() == Project::Get().NameToLayer(counter->HitLayerName)) {
        ++counter->HitCount;
    } else if (object->GetLayer() == Project::Get().NameToLayer(counter->CountLayerName)) {
        ++counter->Counts[object->GetName()];
    }
}

void PickupScoreCounter::Update() {
    // Zero stands for not started, so the first update starts the clock and later ones leave it.
    if (StartTime == 0) StartTime = Time::Now();
}

}  // namespace game
