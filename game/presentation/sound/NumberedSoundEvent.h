#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// Plays a melody, one note for each call, and then starts over.
class NumberedSoundEvent : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NumberedSoundEvent>& type);

    std::string Prefix;  ///< the instrument, such as "NoteBell"
    std::vector<int> Numbers;
    int Index = 0;

    void Post();

    void Start() override { Index = 0; }
};

}  // namespace game
