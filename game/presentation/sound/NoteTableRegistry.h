#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// A tune for a mechanism: the note for each of its steps.
struct NoteTable {
    static void Describe(engine::TypeBuilder<NoteTable>& type);

    std::string Name;
    std::vector<int> Values;
};

/// Holds the note tables, and gives each note below `NoteRoot` its event: "NoteBell_7" for "Bell/07".
class NoteTableRegistry : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NoteTableRegistry>& type);
    /// The event that plays one note of an instrument such as "NoteBell".
    static std::string NoteEvent(std::string_view instrument, int note);
    /// These throw for an unknown table, or an index outside it.
    static int GetTableLength(std::string_view name);
    static int GetTableValue(std::string_view name, int index);
    static void RegisterChildEvents(engine::Ref<engine::Transform> group);

    std::vector<NoteTable> Tables;
    engine::Ref<engine::GameObject> NoteRoot;

    void Awake() override;
    void Start() override;
};

}  // namespace game
