#pragma once
// Stored settings over the engine's persistent preference store.

#include "services/storage/ExternalStorage.h"

namespace Engine {
class StoredSettings;
}

namespace Varko::Services {

/// `ExternalStorage` over `Engine::StoredSettings`. A write only marks the store dirty: the store
/// saves every write of a frame in one transaction at the end of the frame (the executable
/// attaches it to the player), and once more when it closes at the quit.
class PlayerPrefsStorage final : public ExternalStorage {
public:
    /// Over the process-wide store.
    PlayerPrefsStorage();
    /// Over `settings`, which must outlive this object (tests).
    explicit PlayerPrefsStorage(Engine::StoredSettings& settings);

    void SetInt(std::string_view key, std::int32_t value) override;
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) override;

private:
    Engine::StoredSettings& m_settings;
};

}  // namespace Varko::Services
