#pragma once

#include <string>
#include <string_view>

#include "engine/core/types/TypeRegistry.h"
#include "game/flow/sequences/SequenceAction.h"
#include "tests/support/Stage.h"

namespace test {

/// Shows which scripted steps ran, and in which order: each method adds its letter, a small one when steps are skipped.
class Notebook : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Notebook>& type) {
        type.Base<Behaviour>();
        type.Method("A", [](Notebook& self) { self.Note('A'); });
        type.Method("B", [](Notebook& self) { self.Note('B'); });
        type.Method("C", [](Notebook& self) { self.Note('C'); });
        type.Method("Slowly", &Notebook::Slowly);
        type.Method("Fail", [](Notebook&) { throw engine::InvalidOperationError("told to fail"); });
    }

    static StageOptions Options() {
        return {.registerTypes = [](engine::TypeRegistry& types) { types.Add<Notebook>(); }};
    }

    /// Adds a notebook to a list of objects, and writes out each `$Method` in it as a step that calls that notebook.
    static std::string Scene(std::string_view objects) {
        std::string yaml;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i] != '$') {
                yaml += objects[i];
                continue;
            }
            const std::size_t end = objects.find_first_of(",] }\n", i);
            yaml += engine::Format("{{Target: Notebook, ComponentTypeName: Notebook, MethodName: {}}}",
                                   objects.substr(i + 1, end - i - 1));
            i = end - 1;
        }
        const std::size_t indent = yaml.find('-') - (yaml.rfind('\n', yaml.find('-')) + 1);
        return yaml + '\n' + std::string(indent, ' ') + "- {name: Notebook, components: {Notebook: {}}}";
    }

    /// What has been noted since the last time.
    static std::string Take(Stage& stage) { return std::exchange(stage.Get<Notebook>("Notebook").notes_, {}); }

private:
    void Note(char letter) { notes_ += game::SequenceAction::get_Skip() ? static_cast<char>(letter | ' ') : letter; }

    /// X, a frame, Y, a second, Z.
    engine::Routine Slowly() {
        Note('X');
        co_yield engine::NextFrame;
        Note('Y');
        co_yield engine::WaitForSeconds(1);
        Note('Z');
    }

    std::string notes_;
};

}  // namespace test
