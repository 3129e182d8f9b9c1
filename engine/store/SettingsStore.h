// (temporary placeholder until the SQLite store lands) In-memory key-value store.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file = {}) : file_(std::move(file)) {}
    int GetInt(std::string_view key, int fallback = 0) const {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
        return std::get<int>(it->second);
    }
    float GetFloat(std::string_view key, float fallback = 0.0f) const {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
        return std::get<float>(it->second);
    }
    std::string GetString(std::string_view key, std::string_view fallback = "") const {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
        return std::get<std::string>(it->second);
    }
    void SetInt(std::string_view key, int v) { values_[std::string(key)] = v; }
    void SetFloat(std::string_view key, float v) { values_[std::string(key)] = v; }
    void SetString(std::string_view key, std::string_view v) { values_[std::string(key)] = std::string(v); }
    bool HasKey(std::string_view key) const { return values_.count(std::string(key)) > 0; }
    void DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
    bool Save() { return true; }
    struct Entry { std::string key, type, value; };
    std::vector<Entry> All() const { return {}; }

private:
    std::filesystem::path file_;
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values_;
};

}  // namespace engine
