#pragma once

// The bridge to the analytics, crash-report and ad-conversion clients. Texts are UTF-8 and none may be null.
extern "C" {

/// Starts the client unless the user default "analytics_enabled" is true. That is the wrong way round, but players'
/// stored settings rely on it. Events are dropped until the client has started.
void _StartAnalytics(const char* apiKey);
void _LogAnalyticsEvent(const char* name);
/// `values` runs value, key, value, key; a last value without its key is left out.
void _LogAnalyticsEventWithParameters(const char* name, const char* const* values, int count);

// These two do not look at the user default.
void _ReportAdConversion();
void _StartCrashReporter();
}
