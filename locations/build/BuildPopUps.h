#pragma once
// The build screen's windows over the pop-up factory, and their code-built templates.

#include <string_view>
#include <vector>

#include "locations/build/IBuildPopUps.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class GameConfig;
struct GameConfigTemplate;
class PopUpFactory;
}

namespace Varko::Locations {

/// Opens each window as the factory's catalogue says (the chest from the bundles, the complete
/// window and the cards wheel from the game configuration); a missing template is logged and
/// opens nothing. Made once by the game context.
class BuildPopUps final : public IBuildPopUps {
public:
    /// The configured fields of the windows whose template this layer builds.
    static constexpr std::string_view LOCATION_COMPLETE_FIELD = "LocationCompletePopup";

    explicit BuildPopUps(Core::PopUpFactory& factory) : factory(factory) {}

    void ShowGiftForBuildingEffectNew(const Rewards& rewards, int prizeIndexFromEnd, std::function<void()> onComplete) override;
    void ShowLocationCompletePopup() override;
    void ShowCardsWheelPopup() override;
    MoreDeliveries ShowDeliveryPopup(BrisenKovald::Enums::ItemType itemType, Engine::Vector3 from,
                                     const std::string& carrierType, std::function<void()> onMoveStop) override;

    /// The chest (a bundle template, relative path `BuildProgressReward::TEMPLATE`).
    static void BuildChestTemplate(Engine::GameObject& root);
    /// The location-complete window (configured).
    static void BuildCompleteTemplate(Engine::GameObject& root);
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();
    static void RegisterTemplates();

    /// Opens the configured window of `field`; null (logged) when the configuration names none.
    static Engine::GameObject* ShowConfigured(Core::PopUpFactory& factory, std::string_view tag,
                               Core::GameConfigTemplate Core::GameConfig::*field);

private:

    Core::PopUpFactory& factory;
};

}  // namespace Varko::Locations
