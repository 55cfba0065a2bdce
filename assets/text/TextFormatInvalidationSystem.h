#pragma once

#include "engine/ecs/Fwd.h"

namespace Varko::Framework::Localization {
class LocalizationManager;
}

namespace Varko::Framework {

/// Tags every composed label `Invalid` (enabled or not) in the frame after the locale changed.
/// The handler only sets a flag. It stays subscribed for the world's whole life, not only while
/// the system runs: the system pauses in every frame in which all labels are already `Invalid`
/// (for one, the frame a label's data changed), and a change raised then must not be lost. The
/// handler wakes the system, which sleeps through the frames without a change.
/// Simulation group.
class TextFormatInvalidationSystem final : public Engine::SystemBase {
public:
    explicit TextFormatInvalidationSystem(Localization::LocalizationManager& localization);
    ~TextFormatInvalidationSystem() override;

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;
    void OnDestroy() override;

private:
    Localization::LocalizationManager& localization;
    Engine::EntityQuery* validLabels = nullptr;
    bool localeChanged = false;
};

}  // namespace Varko::Framework
