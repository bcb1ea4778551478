#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

/// Announces its object when it starts.
class NameLogger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NameLogger>& type);

    void Start() override;
};

/// A receiver for trying out messages and scripted steps: five that log (`LogStarted` ...), three that answer with
/// nothing to wait for, three that do nothing, and `ZeroSetting`.
class MessageLogger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MessageLogger>& type);
    static void LogPrefixed(std::string_view text);

    engine::Ref<engine::Component> Subject;
    std::string Setting = "Value";  ///< a number of `Subject`'s

    void ZeroSetting();
};

}  // namespace game
