#include "services/storage/PlayerPrefsStorage.h"

#include "engine/storage/StoredSettings.h"

namespace Varko::Services {

PlayerPrefsStorage::PlayerPrefsStorage() : m_settings(Engine::StoredSettings::Shared()) {}

PlayerPrefsStorage::PlayerPrefsStorage(Engine::StoredSettings& settings) : m_settings(settings) {}

void PlayerPrefsStorage::SetInt(std::string_view key, std::int32_t value) {
    m_settings.SetInt(key, value);
}

std::int32_t PlayerPrefsStorage::GetInt(std::string_view key, std::int32_t defaultValue) {
    return m_settings.GetInt(key, defaultValue);
}

void PlayerPrefsStorage::SetString(std::string_view key, std::string_view value) {
    m_settings.SetString(key, value);
}

std::string PlayerPrefsStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return m_settings.GetString(key, defaultValue);
}

}  // namespace Varko::Services
