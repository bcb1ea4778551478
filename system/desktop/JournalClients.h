#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "system/Clients.h"

// Clients that send nothing: each call becomes a line of JSON in a file. Keys, ids and labels are left out of it.

namespace phone {

/// The file that the clients share.
class Journal {
public:
    explicit Journal(std::string path) : path_(std::move(path)) {}

    /// `details` are further members of the line's object, already in JSON. A failure is only a warning.
    void Write(std::string_view client, std::string_view call, std::string_view details = {}) const;

private:
    std::string path_;
};

class JournalAnalyticsClient final : public AnalyticsClient {
public:
    explicit JournalAnalyticsClient(Journal journal) : journal_(std::move(journal)) {}

    void EnableCrashReporting() override;
    void StartSession(const std::string& apiKey) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    Journal journal_;
};

class JournalCrashClient final : public CrashClient {
public:
    explicit JournalCrashClient(Journal journal) : journal_(std::move(journal)) {}

    void Start() override;

private:
    Journal journal_;
};

class JournalConversionClient final : public ConversionClient {
public:
    explicit JournalConversionClient(Journal journal) : journal_(std::move(journal)) {}

    void Report(const std::string& id, const std::string& label, const std::string& value, bool repeatable) override;

private:
    Journal journal_;
};

class JournalSocialKit final : public SocialKit {
public:
    explicit JournalSocialKit(Journal journal) : journal_(std::move(journal)) {}

    void Initialize(std::function<void()> onDone) override;

private:
    Journal journal_;
};

}  // namespace phone
