/*
 * Gives the build screen's components access to game managers and to a few ready-made actions,
 * without tying them to the game context. Every member is a reference to a `unique_ptr` held
 * elsewhere, so a manager is looked up afresh on each call and the context never extends its life.
 * Getters return non-owning pointers that callers must test, whereas the action methods do their
 * own null checks and can be called at any time during the context's life.
 */
#pragma once
// What the scene components behind `Locations::IBuildScreenContext` reach of the game context.

#include <memory>

#include "locations/build/IBuildScreenContext.h"

namespace Varko::Tutorial {
// Only names are needed for these types here. The methods that dereference a manager are defined
// in the source file, which includes the full definitions.
class HintManager;
class TutorialManager;
}  // namespace Varko::Tutorial
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Locations {
class FieldItemManager;
// An interface, held directly as `unique_ptr<IBuildPopUps>`, so its getter needs no conversion and
// can stay inline.
class IBuildPopUps;
class LocationManager;
}  // namespace Varko::Locations
namespace Varko::Features {
class IHints;
class IPlayerData;
}  // namespace Varko::Features
namespace Varko::Framework {
class ScreenTimeManager;
}
namespace Varko::Offers {
class OfferController;
}
namespace Varko::Core {

class ActionQueue;
class ConfigManager;
class Counters;
class GameSpeedupController;

/// `Locations::IBuildScreenContext` over the managers `GameContext` owns. It reaches `Counters`, `ConfigManager`,
/// `ActionQueue`, `HintManager`, `NavigationManager`, `IBuildPopUps`, `LocationManager`, `FieldItemManager`,
/// `IPlayerData`, `ScreenTimeManager`, `IHints`, `TutorialManager`, `OfferController`, `GameSpeedupController`. Each
/// getter answers null while its manager does not exist. Made and registered once by the game context; main thread
/// only.
class BuildScreenContext final : public Locations::IBuildScreenContext {
public:
    // Stores the addresses of the owners' pointers without reading them, so the order in which
    // managers are created does not matter. The parameters have to be variables that outlive the
    // context, not temporaries. A new manager has to be added to the parameters, the initializer
    // list and the members alike; keep the list in member order, since members are initialized in
    // declaration order.
    BuildScreenContext(const std::unique_ptr<Counters>& counters,
                       const std::unique_ptr<Core::ConfigManager>& configManager,
                       const std::unique_ptr<Core::ActionQueue>& actionQueue,
                       const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager,
                       const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
                       const std::unique_ptr<Locations::IBuildPopUps>& buildPopUps,
                       const std::unique_ptr<Locations::LocationManager>& locationManager,
                       const std::unique_ptr<Locations::FieldItemManager>& fieldItemManager,
                       const std::unique_ptr<Features::IPlayerData>& shopPlayerData,
                       const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager,
                       const std::unique_ptr<Features::IHints>& playerHints,
                       const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial,
                       const std::unique_ptr<::Varko::Offers::OfferController>& offers,
                       const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController)
        : counters(counters),
          configManager(configManager),
          actionQueue(actionQueue),
          hintManager(hintManager),
          navigationManager(navigationManager),
          buildPopUps(buildPopUps),
          locationManager(locationManager),
          fieldItemManager(fieldItemManager),
          shopPlayerData(shopPlayerData),
          screenTimeManager(screenTimeManager),
          playerHints(playerHints),
          tutorial(tutorial),
          offers(offers),
          gameSpeedupController(gameSpeedupController) {}

    // The inline getters return the current pointer without a check. Fetch it again when needed
    // instead of storing it, because the owner may reset the manager in between.
    [[nodiscard]] Locations::LocationManager* LocationManagerOrNull() override { return locationManager.get(); }
    [[nodiscard]] Locations::FieldItemManager* FieldItemManagerOrNull() override { return fieldItemManager.get(); }
    [[nodiscard]] Core::ConfigManager* ConfigManagerOrNull() override { return configManager.get(); }
    // Backed by `shopPlayerData`; the interface uses a different name for the same object.
    [[nodiscard]] Features::IPlayerData* FeaturePlayerDataOrNull() override { return shopPlayerData.get(); }
    [[nodiscard]] Features::IHints* HintsOrNull() override { return playerHints.get(); }
    // Points to the hint manager's event, or is null without that manager, so any subscription
    // depends on the manager existing at that moment.
    [[nodiscard]] Engine::Event<const std::string&>* HintChangedOrNull() override;
    [[nodiscard]] Counters* CountersOrNull() override { return counters.get(); }
    [[nodiscard]] Core::ActionQueue* ActionQueueOrNull() override { return actionQueue.get(); }
    [[nodiscard]] Core::GameSpeedupController* GameSpeedupOrNull() override { return gameSpeedupController.get(); }
    [[nodiscard]] Framework::ScreenTimeManager* ScreenTimeOrNull() override { return screenTimeManager.get(); }
    [[nodiscard]] Locations::IBuildPopUps* BuildPopUpsOrNull() override { return buildPopUps.get(); }
    // Passes the purchase on to the tutorial manager, and is skipped if there is none.
    void TutorialOnPurchase() override;
    // Discards the navigation manager's result, so a caller cannot learn whether anything was left
    // to go back to.
    void NavigateBack() override;
    // False when there is no offer controller; otherwise the controller's own answer to the
    // trigger.
    bool TriggerOfferSync(Features::OfferTrigger trigger) override;
    void SetMenuHeaderState(Engine::GameObject& screen, bool shown) override;
    // Searches the bubble's hierarchy for a `HintObject` and sets it to hidden; a bubble without
    // one is left as it is.
    void HideHintObject(Engine::GameObject& bubble) override;

private:
    // References to the owner's pointers, not the managers themselves. As reference members cannot
    // be rebound, the context stays tied to these variables for life and cannot be assigned to.
    const std::unique_ptr<Counters>& counters;
    const std::unique_ptr<Core::ConfigManager>& configManager;
    const std::unique_ptr<Core::ActionQueue>& actionQueue;
    const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager;
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<Locations::IBuildPopUps>& buildPopUps;
    const std::unique_ptr<Locations::LocationManager>& locationManager;
    const std::unique_ptr<Locations::FieldItemManager>& fieldItemManager;
    const std::unique_ptr<Features::IPlayerData>& shopPlayerData;
    const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager;
    const std::unique_ptr<Features::IHints>& playerHints;
    const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial;
    const std::unique_ptr<::Varko::Offers::OfferController>& offers;
    const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController;
};

}  // namespace Varko::Core
