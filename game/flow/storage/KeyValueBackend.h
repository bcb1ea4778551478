#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The remote half of `StorageFacade`.
class KeyValueBackend {
public:
    using ChangeHandler = void (*)();

    virtual ~KeyValueBackend() = default;

    /// For a store that announces changes made elsewhere. Neither of ours does: the game asks when it merges.
    void add_Changed(ChangeHandler handler) { changeHandlers_.push_back(handler); }
    void remove_Changed(ChangeHandler handler) { std::erase(changeHandlers_, handler); }

    virtual int KeyCount() = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual std::optional<std::string> KeyAt(int index) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> GetString(const std::string& key) = 0;
    virtual void Synchronize() = 0;
    virtual void RemoveAll() = 0;

protected:
    std::vector<ChangeHandler> changeHandlers_;
};

/// The device's cloud store, through its native bridge.
class CloudKeyValueBackend final : public KeyValueBackend {
public:
    int KeyCount() override;
    bool HasKey(const std::string& key) override;
    std::optional<std::string> KeyAt(int index) override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetString(const std::string& key) override;
    void Synchronize() override;
    void RemoveAll() override;
};

/// For a port to a platform without that bridge: it holds nothing and ignores writes.
class NullKeyValueBackend final : public KeyValueBackend {
public:
    int KeyCount() override { return 0; }
    bool HasKey(const std::string&) override { return false; }
    std::optional<std::string> KeyAt(int) override { return std::string(); }
    void SetInt(const std::string&, int) override {}
    int GetInt(const std::string&) override { return 0; }
    void SetString(const std::string&, const std::string&) override {}
    std::optional<std::string> GetString(const std::string&) override { return std::string(); }
    void Synchronize() override {}
    void RemoveAll() override {}
};

}  // namespace game
