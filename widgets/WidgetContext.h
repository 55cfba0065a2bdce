#pragma once
// What the shared widgets reach of the game context beyond the view framework's managers.

#include <cstdint>
#include <string>

namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Effects {
class EffectSystem;
}
namespace Varko::Audio {
class AudioController;
}
namespace Varko::Vibration {
class VibrationManager;
}

namespace Varko::Framework {

/// The managers the widgets (counters, item views, carriers, tooltips) ask for. The game context
/// implements it and registers itself under it in `Framework::Contexts`; the widgets find it there
/// with `Contexts::Find`, so the view framework does not depend on them. Every getter answers null
/// while the manager does not exist.
class IWidgetContext {
public:
    virtual ~IWidgetContext() = default;
    [[nodiscard]] virtual Localization::LocalizationManager* LocalizationOrNull() = 0;
    [[nodiscard]] virtual Effects::EffectSystem* EffectSystemOrNull() = 0;
};

/// Lookups through the installed context; each answers null without a context or manager.
namespace Widgets {
[[nodiscard]] IWidgetContext* ContextOrNull();
[[nodiscard]] Localization::LocalizationManager* LocalizationOrNull();
[[nodiscard]] Effects::EffectSystem* EffectSystemOrNull();
[[nodiscard]] Audio::AudioController* AudioOrNull();
[[nodiscard]] Vibration::VibrationManager* VibrationOrNull();

/// `LocalizationManager::FormatNumber(value, maxDigits)`; plain digits without a manager.
[[nodiscard]] std::string FormatNumber(std::int64_t value, int maxDigits);
/// `LocalizationManager::FormatNumber(value)`; the shortest plain form without a manager.
[[nodiscard]] std::string FormatNumber(float value);
/// `StringUtil::FormatDDdHHhMMm(ms, maxParts)`; empty without a manager.
[[nodiscard]] std::string FormatDDdHHhMMm(std::int64_t ms, int maxParts);
/// `StringUtil::FormatShortDelay(ms)`; empty without a manager.
[[nodiscard]] std::string FormatShortDelay(std::int64_t ms);
}  // namespace Widgets

}  // namespace Varko::Framework
