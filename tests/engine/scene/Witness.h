/*
 * Components that let a test see which callbacks ran and in what order. The witnesses share one
 * diary: Note adds a line, TakeDiary hands the lines over and leaves it empty, and a test can hang
 * an action on a line through the map of handlers.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/types/TypeRegistry.h"
#include "tests/support/Stage.h"

namespace test {

/// Writes each of its callbacks into a diary, as "Object.Callback", and then does what the test has given it to do.
class Witness : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Witness>& type) {
        type.Base<Behaviour>();
        // Registered by name, because tests reach these through StartCoroutine, InvokeRepeating
        // and PostMessage.
        type.Method("Note", &Witness::Note);
        type.Method("Ring", [](Witness& self) { self.Note("Ring"); });
        type.Method("CountDown", &Witness::CountDown);
    }

    /// Empties the diary.
    static std::vector<std::string> TakeDiary() { return std::exchange(engine::Slot<Diary>().lines, {}); }

    void Note(const std::string& what) {
        engine::Slot<Diary>().lines.push_back(GetName() + "." + what);
        // The line is written before the action runs, so lines that the action causes come after
        // it.
        if (on.contains(what)) on.at(what)();
    }
    // Yields after the last number too: from 2, it notes 2 at once and 1 a frame later, and ends
    // in the frame after that.
    engine::Routine CountDown(int from) {
        for (; from > 0; --from) {
            Note(std::to_string(from));
            co_yield engine::NextFrame;
        }
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // The key is the text given to Note, without the object's name: "3", not "A.3".
    std::map<std::string, std::function<void()>> on;

private:
    struct Diary {
        std::vector<std::string> lines;
    };
};

/// Also notes the callbacks of every frame.
class FrameWitness : public Witness {
public:
    static void Describe(engine::TypeBuilder<FrameWitness>& type) { type.Base<Witness>(); }

    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

/// Wakes and starts after the others.
class LateWitness : public Witness {
public:
    static void Describe(engine::TypeBuilder<LateWitness>& type) {
        type.Base<Witness>();
        type.Order(engine::Callback::Awake, 1);
        type.Order(engine::Callback::Start, 1);
    }
};

inline StageOptions WithWitnesses() {
    // Witness is not listed although scenes use it; it is reached as the base that both types name
    // in Describe.
    return {.registerTypes = [](engine::TypeRegistry& types) {
        types.Add<FrameWitness>();
        types.Add<LateWitness>();
    }};
}

}  // namespace test
