#pragma once

#include <functional>
#include <map>
#include <string>

// The clients of outside services.

namespace phone {

/// Collects what players do.
class AnalyticsClient {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsClient() = default;

    virtual void EnableCrashReporting() = 0;
    virtual void StartSession(const std::string& apiKey) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

/// Collects crashes.
class CrashClient {
public:
    virtual ~CrashClient() = default;

    virtual void Start() = 0;
};

/// Tells an advertiser that an advertisement has led to an installation.
class ConversionClient {
public:
    virtual ~ConversionClient() = default;

    virtual void Report(const std::string& id, const std::string& label, const std::string& value, bool repeatable) = 0;
};

/// A social network's kit, which the game only has to start.
class SocialKit {
public:
    virtual ~SocialKit() = default;

    virtual void Initialize(std::function<void()> onDone) = 0;
};

}  // namespace phone
