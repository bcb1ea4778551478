/*
 * Keeps the note tables in a shared slot, where the static lookups find them without a reference
 * to a component. `Awake` refills the tables, while `Start` registers the notes' events just once,
 * guarded by a flag in the same slot. `NoteEvent` builds the event name both for registering a
 * note and for playing it, so the two sides agree.
 */
#include "game/presentation/sound/NoteTableRegistry.h"

#include <map>

#include "engine/Scripting.h"
#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioEventManager.h"
#include "engine/core/text/Text.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kNotePrefix = "Note";
constexpr std::size_t kIndexDigits = 2;

struct NoteTables {
    std::map<std::string, std::vector<int>, std::less<>> TablesByName;
    bool Registered = false;
};

// The reference points into the shared map and is valid only until the next `Awake` clears it.
const std::vector<int>& FindTable(std::string_view name) {
    const auto& tables = Slot<NoteTables>().TablesByName;
    const auto found = tables.find(name);
    if (found == tables.end()) throw ArgumentError(Format("there is no note table \"{}\"", name));
    return found->second;
}

}  // namespace

void NoteTable::Describe(TypeBuilder<NoteTable>& type) {
    type.Field("Name", &NoteTable::Name);
    type.Field("Values", &NoteTable::Values);
}

void NoteTableRegistry::Describe(TypeBuilder<NoteTableRegistry>& type) {
    type.Base<Behaviour>();
    type.Field("Tables", &NoteTableRegistry::Tables);
    type.Field("NoteRoot", &NoteTableRegistry::NoteRoot);
    type.Property("Registered", [](NoteTableRegistry&) { return Slot<NoteTables>().Registered; });
}

std::string NoteTableRegistry::NoteEvent(std::string_view instrument, int note) {
    return Format("{}_{}", instrument, note);
}

int NoteTableRegistry::GetTableLength(std::string_view name) { return Count(FindTable(name)); }

int NoteTableRegistry::GetTableValue(std::string_view name, int index) { return At(FindTable(name), index); }

// Clearing first drops the tables that an earlier registry left. When two tables have the same
// name, `emplace` keeps the first and the second is only reported.
void NoteTableRegistry::Awake() {
    auto& tables = Slot<NoteTables>().TablesByName;
    tables.clear();
    for (const NoteTable& table : Tables) {
        if (!tables.emplace(table.Name, table.Values).second) {
            Log::Error(Format("There are two note tables \"{}\"", table.Name), this);
        }
    }
}

void NoteTableRegistry::Start() {
    // The exchange sets the flag and returns its old value, so only the first call goes on to the
    // groups.
    if (std::exchange(Slot<NoteTables>().Registered, true)) return;
    for (Transform& group : NoteRoot->GetTransform().Children()) RegisterChildEvents(group);
}

// In a group "Bell" with eight children, the child "07" gives 7, which is below 8, and gets the
// event "NoteBell_7". In a group of five the same name would be reported and skipped, and the
// other notes would still be registered.
void NoteTableRegistry::RegisterChildEvents(Ref<Transform> group) {
    const Ref<AudioEventManager> manager = AudioEventManager::get_Instance();
    if (!manager) return;
    const std::string instrument = Format("{}{}", kNotePrefix, group->GetName());
    for (Transform& note : group->Children()) {
        // Only the first two characters are read, so a name may go on after its number, as in "03
        // left".
        const std::optional<int> index = Text::ParseInt(note.GetName().substr(0, kIndexDigits));
        if (!index || *index < 0 || *index >= group->ChildCount()) {
            Log::Error(Format("A note's name must begin with a number below {}", group->ChildCount()), note);
            continue;
        }
        const std::string name = NoteEvent(instrument, *index);
        // The listener and the manager must get the same name, which is also the one that
        // `NumberedSoundEvent` plays.
        note.GetComponent<AudioEventListener>()->EventName = name;
        manager->AddEventListener(note.GetComponent<AudioComponent>(), name);
    }
}

}  // namespace game
