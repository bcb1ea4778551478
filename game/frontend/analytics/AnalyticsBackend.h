#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// Joins the parts of an event's name.
inline constexpr std::string_view kEventNameSeparator = "_";

/// One platform's way to the analytics client; see `AnalyticsService`.
class AnalyticsBackend {
public:
    using Texts = std::span<const std::string>;

    virtual ~AnalyticsBackend() = default;

    virtual void StartSession(const std::string& apiKey) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEventWithParameters(const std::string& name, Texts pairs) = 0;
    virtual void LogEventWithValue(const std::string& name, const std::string& key, const std::string& value,
                                   Texts extra) = 0;
};

/// The phone's, through its native bridge.
class IosAnalyticsBackend final : public AnalyticsBackend {
public:
    void StartSession(const std::string& apiKey) override;
    void LogEvent(const std::string& name) override;
    void LogEventWithParameters(const std::string& name, Texts pairs) override;
    void LogEventWithValue(const std::string& name, const std::string& key, const std::string& value,
                           Texts extra) override;

private:
    bool Started = false;
};

}  // namespace game
