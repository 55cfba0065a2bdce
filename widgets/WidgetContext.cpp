/*
 * Finds managers for the widgets and formats numbers and times through them, with a fallback when
 * there is none. Localization and effects come from the registered `IWidgetContext`, audio and
 * vibration from the `IViewContext` that `GameBehaviour` holds. Nothing is cached here: each call
 * looks its context up again, so a manager that appears later is found by the next call.
 */
#include "widgets/WidgetContext.h"

#include <fmt/format.h>

#include "assets/localization/LocalizationManager.h"
#include "assets/text/StringUtil.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "services/vibration/VibrationController.h"

namespace Varko::Framework::Widgets {

IWidgetContext* ContextOrNull() { return Framework::Contexts::Find<IWidgetContext>(); }

Localization::LocalizationManager* LocalizationOrNull() {
    IWidgetContext* context = ContextOrNull();
    return context != nullptr ? context->LocalizationOrNull() : nullptr;
}

Effects::EffectSystem* EffectSystemOrNull() {
    IWidgetContext* context = ContextOrNull();
    return context != nullptr ? context->EffectSystemOrNull() : nullptr;
}

Audio::AudioController* AudioOrNull() {
    IViewContext* context = GameBehaviour::ContextOrNull();
    return context != nullptr ? context->AudioOrNull() : nullptr;
}

Vibration::VibrationManager* VibrationOrNull() {
    IViewContext* context = GameBehaviour::ContextOrNull();
    Vibration::VibrationController* controller = context != nullptr ? context->VibrationOrNull() : nullptr;
    // The controller is tested first because the manager is reached through it.
    return controller != nullptr ? &controller->VibrationManager() : nullptr;
}

std::string FormatNumber(std::int64_t value, int maxDigits) {
    if (auto* localization = LocalizationOrNull()) return localization->FormatNumber(value, maxDigits);
    // `maxDigits` has no effect here: every digit is written.
    return std::to_string(value);
}

std::string FormatNumber(float value) {
    if (auto* localization = LocalizationOrNull()) return localization->FormatNumber(value);
    // `{}` writes the shortest digits that read back as the same float: 0.1f gives "0.1", where
    // `std::to_string` would give "0.100000".
    return fmt::format("{}", value);
}

std::string FormatDDdHHhMMm(std::int64_t ms, int maxParts) {
    if (auto* localization = LocalizationOrNull()) return Util::StringUtil::FormatDDdHHhMMm(*localization, ms, maxParts);
    return {};
}

std::string FormatShortDelay(std::int64_t ms) {
    if (auto* localization = LocalizationOrNull()) return Util::StringUtil::FormatShortDelay(*localization, ms);
    return {};
}

}  // namespace Varko::Framework::Widgets
