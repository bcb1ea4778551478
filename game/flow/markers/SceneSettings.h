#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

/// Gives the level a second place around which walkers count as being on screen.
class SecondaryViewSetter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SecondaryViewSetter>& type);

    engine::Ref<engine::Transform> ViewObject;

    void Start() override;
};

/// At the start, stores a reference in a field of another component.
class ReferenceHandover : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ReferenceHandover>& type);

    engine::Ref<engine::Component> Receiver;
    std::string FieldName;
    engine::Ref<engine::Object> Value;  ///< of an object, the field's type picks the component

    void Start() override;
};

/// Two flags that a scene can carry for others to read.
class FlagDefaults : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<FlagDefaults>& type);

    bool First = true;
    bool Second = true;
};

/// Lets a script end the program.
class QuitHandler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<QuitHandler>& type);

    void Quit();
};

}  // namespace game
