#pragma once
// What the build screen, its panel and its effects reach of the game context.

#include <string>

#include "core/features/IOfferTrigger.h"
#include "engine/Event.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class ActionQueue;
class ConfigManager;
class Counters;
class GameSpeedupController;
}
namespace Varko::Features {
class IHints;
class IPlayerData;
}
namespace Varko::Framework {
class ScreenTimeManager;
}

namespace Varko::Locations {

class FieldItemManager;
class IBuildPopUps;
class LocationManager;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`. Getters answer null
/// while their manager does not exist; the actions do nothing then.
class IBuildScreenContext {
public:
    virtual ~IBuildScreenContext() = default;
    [[nodiscard]] virtual LocationManager* LocationManagerOrNull() = 0;
    [[nodiscard]] virtual FieldItemManager* FieldItemManagerOrNull() = 0;
    [[nodiscard]] virtual Core::ConfigManager* ConfigManagerOrNull() = 0;
    [[nodiscard]] virtual Features::IPlayerData* FeaturePlayerDataOrNull() = 0;
    [[nodiscard]] virtual Features::IHints* HintsOrNull() = 0;
    /// Raised with a hint's key when the hint changes.
    [[nodiscard]] virtual Engine::Event<const std::string&>* HintChangedOrNull() = 0;
    [[nodiscard]] virtual Core::Counters* CountersOrNull() = 0;
    [[nodiscard]] virtual Core::ActionQueue* ActionQueueOrNull() = 0;
    [[nodiscard]] virtual Core::GameSpeedupController* GameSpeedupOrNull() = 0;
    [[nodiscard]] virtual Framework::ScreenTimeManager* ScreenTimeOrNull() = 0;
    [[nodiscard]] virtual IBuildPopUps* BuildPopUpsOrNull() = 0;
    /// The tutorial hears of a purchase.
    virtual void TutorialOnPurchase() = 0;
    virtual void NavigateBack() = 0;
    /// The offer controller's synchronous trigger: true when a window opened.
    virtual bool TriggerOfferSync(Features::OfferTrigger trigger) = 0;
    /// Shows or hides the header of the main menu that `screen` carries (nothing without one):
    /// always the caller's own screen, which may not yet be on the navigation's stack.
    virtual void SetMenuHeaderState(Engine::GameObject& screen, bool shown) = 0;
    /// Sets the hint marker on `bubble` (or below it) to hidden.
    virtual void HideHintObject(Engine::GameObject& bubble) = 0;
};

/// The installed context as `IBuildScreenContext`, or null.
[[nodiscard]] IBuildScreenContext* InstalledBuildScreenContextOrNull();

}  // namespace Varko::Locations
