#pragma once
// Stored settings kept in memory only.

#include <map>
#include <string>

#include "services/storage/ExternalStorage.h"

namespace Varko::Services {

/// An `ExternalStorage` that persists nothing: two maps, integers and texts. The running game
/// never uses it; tests and tools do.
class MemoryStorage final : public ExternalStorage {
public:
    void SetInt(std::string_view key, std::int32_t value) override { intStorage.insert_or_assign(std::string(key), value); }
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override {
        const auto it = intStorage.find(key);
        return it == intStorage.end() ? defaultValue : it->second;
    }
    void SetString(std::string_view key, std::string_view value) override {
        strStorage.insert_or_assign(std::string(key), std::string(value));
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) override {
        const auto it = strStorage.find(key);
        return it == strStorage.end() ? std::string(defaultValue) : it->second;
    }

    std::map<std::string, std::int32_t, std::less<>> intStorage;
    std::map<std::string, std::string, std::less<>> strStorage;
};

}  // namespace Varko::Services
