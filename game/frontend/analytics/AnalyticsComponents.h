#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Starts the crash-report client, whether or not analytics are on.
class CrashReporterStarter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CrashReporterStarter>& type);

    void Start() override;
};

/// Tells the advertising client that the game has been launched, whether or not analytics are on.
class ConversionTracker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ConversionTracker>& type);

    static void ReportConversion();
};

/// Lets a script log an event that is named after this object.
class NamedEventLogger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NamedEventLogger>& type);

    void LogNamedEvent();
};

}  // namespace game
