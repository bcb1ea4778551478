#pragma once

#include <span>
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

/// Where the game reports what the player does. Until a component of this type has started on the phone, reports are
/// dropped. Lists of parameters run value, key, value, key.
class AnalyticsService : public engine::Behaviour {
public:
    using Texts = std::span<const std::string>;

    static void Describe(engine::TypeBuilder<AnalyticsService>& type);

    static void LogEvent(const std::string& name);
    static void LogEventWithParameters(const std::string& name, Texts pairs);
    /// `extra` goes out as a second event, named after the first and its value.
    static void LogEventWithValue(const std::string& name, const std::string& key, const std::string& value,
                                  Texts extra = {});
    /// The same report with its numbers kept apart from its texts. Our client has no such form, so it goes nowhere.
    static void LogTypedEvent(const std::string& name, Texts textKeys, Texts textValues, Texts numberKeys,
                              Texts numberValues);

    static void OnSocialKitInitialized();

    void Start() override;
};

}  // namespace game
