/*
 * Opens the build screen's windows through the shared pop-up factory and builds the object trees
 * of two of them in code. The chest comes from a bundle template, the configured windows go
 * through `ShowConfigured`, and a delivery hands back a function for sending further units through
 * the same popup. Failures to find a template end in a log line or an empty result, so callers
 * must expect that no window appears.
 */
#include "locations/build/BuildPopUps.h"

#include <memory>
#include <stdexcept>

#include "assets/bundles/AssetNotFoundException.h"
#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "locations/build/BuildProgressReward.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Locations {

using Engine::GameObject;

// `onComplete` travels into the window and runs after it has hidden; on the early return it runs
// here instead, so the caller hears back on both paths.
void BuildPopUps::ShowGiftForBuildingEffectNew(const Rewards& rewards, int prizeIndexFromEnd, std::function<void()> onComplete) {
    Core::PopUpFactory::LogShow("ShowGiftForBuildingEffect");
    GameObject* original = factory.GetBundleTemplateOrNull(BuildProgressReward::TEMPLATE);
    if (original == nullptr) {
        Engine::Log::Error("[PopUpFactory] [ShowGiftForBuildingEffect] no BuildWindow/PopUpBuildProgressReward");
        // Nothing will close: the caller's hold on the bars ends now.
        if (onComplete) onComplete();
        return;
    }
    GameObject& object = Core::PopUpFactory::Instantiate(*original);
    // `Init` has to follow directly on the instantiation, because the window's `Show` picks its
    // skin from the prize index stored there.
    Core::PopUpFactory::Require<BuildProgressReward>(object).Init(rewards, prizeIndexFromEnd, std::move(onComplete));
}

// `field` is a pointer to a member of the configuration, so one body serves each configured
// window: `ShowCardsWheelPopup` passes `&Core::GameConfig::CardsWheel` and `(*config).*field`
// reads that entry. Returns null, after a warning, without a configuration or when the template
// throws `std::invalid_argument`; other exceptions pass through to the caller.
Engine::GameObject* BuildPopUps::ShowConfigured(Core::PopUpFactory& factory, std::string_view tag,
                                                Core::GameConfigTemplate Core::GameConfig::*field) {
    Core::PopUpFactory::LogShow(tag);
    const std::shared_ptr<Core::GameConfig> config = factory.GetGameConfig();
    if (!config) {
        Engine::Log::WarningF("[PopUpFactory] [{0}] no game configuration", tag);
        return nullptr;
    }
    try {
        return &Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate((*config).*field));
    } catch (const std::invalid_argument&) {
        Engine::Log::WarningF("[PopUpFactory] [{0}] the window is missing", tag);
        return nullptr;
    }
}

void BuildPopUps::ShowLocationCompletePopup() { ShowConfigured(factory, "ShowLocationCompletePopup", &Core::GameConfig::LocationCompletePopup); }

void BuildPopUps::ShowCardsWheelPopup() { ShowConfigured(factory, "ShowCardsWheelPopup", &Core::GameConfig::CardsWheel); }

IBuildPopUps::MoreDeliveries BuildPopUps::ShowDeliveryPopup(BrisenKovald::Enums::ItemType itemType, Engine::Vector3 from,
                                                            const std::string& carrierType, std::function<void()> onMoveStop) {
    // One unit of the item, shared and const, so the first flight and the later ones from the
    // returned function deliver the same value.
    const auto value = std::make_shared<const BrisenKovald::Server::ItemOrBonus>(
        BrisenKovald::Server::ItemUnit::FromCount(itemType, std::nullopt, 1), std::nullopt);
    Framework::Inventory::ItemOrBonusDeliveryPopup* popup = nullptr;
    try {
        popup = Framework::Inventory::ItemOrBonusDeliveryPopup::Show(factory);
    } catch (const std::invalid_argument&) {
        // A popup that cannot be made is treated like a null one: the caller gets an empty
        // function.
        popup = nullptr;
    }
    if (popup == nullptr) return {};
    // A first unit that cannot fly (no carrier art, no target) is no flight at all: the caller
    // then blocks nothing and waits for no landing.
    if (popup->Deliver(value, from.x, from.y, carrierType, std::move(onMoveStop)) == nullptr) {
        // The popup was opened just for this unit, so it is removed again before reporting that
        // nothing flies.
        Engine::Object::Destroy(&popup->GetGameObject());
        return {};
    }
    const Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> shown(popup);
    // Captures a `Ref`, not the raw pointer, because the caller may keep this function longer than
    // the popup exists; `Get` then yields null and the unit counts as landed.
    return [shown, value, from](const std::string& carrier, std::function<void()> landed) {
        // A later unit that cannot fly lands at once, so the caller's count of landings completes.
        auto* delivery = shown.Get();
        // `landed` is passed without a move since the branch below still has to call it when
        // `Deliver` returns null.
        if (delivery == nullptr || delivery->Deliver(value, from.x, from.y, carrier, landed) == nullptr) {
            if (landed) landed();
        }
    };
}

// Wires by hand what `BuildProgressReward` expects to find: its skins, both reward views, and a
// button below it that it can switch on and off.
void BuildPopUps::BuildChestTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* view = root.AddComponent<BuildProgressReward>();
    view->chestSkins = {"chest_1", "chest_2", "chest_3"};
    Core::PopUpTemplates::Label(root, "Title", "Build reward");
    // Pairs each child's name with the member that will refer to it, so both views are made by one
    // loop; `Init` later shows one of them and hides the other.
    for (const auto& [name, slot] : {std::pair{"RewardsRow", &BuildProgressReward::bonusPackHor},
                                     std::pair{"RewardsGrid", &BuildProgressReward::bonusPackGrid}}) {
        GameObject* pack = GameObject::Create(name, &root);
        view->*slot = pack->AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    }
    // A tap anywhere on the chest: its whole area is the one button.
    GameObject* tap = GameObject::Create("ButtonOk", &root);
    tap->AddComponent<Engine::Button>();
    // The handler captures nothing and looks for the chest from the tapped object upwards, so in
    // an instantiated copy it reaches that copy's view rather than the template's.
    tap->AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* chest = self.GetComponentInParent<BuildProgressReward>()) chest->OnClick();
    });
}

void BuildPopUps::BuildCompleteTemplate(GameObject& root) {
    Core::TemplateParts::Window<Core::DialogWindowView>(root, "Location complete!");
    GameObject* ok = GameObject::Create("ButtonOk", &root);
    ok->AddComponent<Engine::Button>();
    // The button reports `DialogCompleteState::OK` as a plain integer, hence the cast.
    ok->AddComponent<Core::ClickBinding>(Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::OK)));
    Core::PopUpTemplates::Label(*ok, "Caption", "OK");
}

const std::vector<std::string_view>& BuildPopUps::TemplatePaths() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<std::string_view> paths = {BuildProgressReward::TEMPLATE};
    return paths;
}

void BuildPopUps::RegisterTemplates() {
    // Registers under the same `TEMPLATE` constant that `ShowGiftForBuildingEffectNew` looks up,
    // so the two must change together.
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(BuildProgressReward::TEMPLATE), &BuildChestTemplate);
}

}  // namespace Varko::Locations
