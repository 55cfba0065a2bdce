/*
 * Answers locale settings from a public map, which a test can fill beforehand and inspect
 * afterwards.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/localization/LocalizationManager.h"

namespace Varko::Testing {

/// Stored integer settings in memory; counts the saves.
class MemoryLocaleSettings final : public Framework::Localization::ILocaleSettings {
public:
    bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    int GetInt(std::string_view key, int defaultValue) const override {
        const auto it = values.find(std::string(key));
        // A stored 0 is returned as 0; the default serves only an absent key and is not stored.
        return it == values.end() ? defaultValue : it->second;
    }
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    // Values are already in the map by now, so nothing is written here.
    void Save() override { ++saves; }

    std::map<std::string, int> values;
    int saves = 0;
};

}  // namespace Varko::Testing
