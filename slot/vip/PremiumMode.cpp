/*
 * Tracks the player's premium item and answers which premium features it grants. The server client
 * drives it: the shared config fills the feature values, the client config names the shop group,
 * and the premium aspect's creation, update and removal set, refresh or clear what is held.
 * UpdateFeatures derives the current mask and list from the aspect and the shared config. Aspect
 * events also maintain the item's timer and raise EvChanged, and updates go on to CheckChanges,
 * which shows the purchase pop-up or queues the offer to prolong.
 */
#include "slot/vip/PremiumMode.h"

#include <algorithm>
#include <optional>

#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/features/IShop.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "popups/factory/PopUpFactory.h"
#include "server/items/Item.h"
#include "slot/bonuses/BonusPremiumAspect.h"
#include "slot/vip/VipPopUps.h"

namespace Varko::Bonuses {

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// The registered handlers capture this object and the destructor does not take them back, so it
// must live as long as the client may call them.
PremiumMode::PremiumMode(Client::ServerClient& client, Core::PopUpFactory& popUpFactory, Core::Timers& timers,
                         Features::IShop& shop, Core::ActionQueue& actionQueue)
    : popUpFactory(popUpFactory), timers(timers), timeContext(client.TimeContext()), shop(shop), actionQueue(actionQueue) {
    client.RegisterActor<BonusPremiumAspect>([this](Client::ActorBuilder<BonusPremiumAspect>& actor) {
        actor.OnCreate([this](BonusPremiumAspect* a) { AddPremium(a); })
            .OnUpdate([this](BonusPremiumAspect* a) { UpdatePremium(a); })
            .OnRemove([this](BonusPremiumAspect* a) { RemovePremium(a); });
    });
    client.RegisterSharedConfigHandler([this](const Client::ServerClient::SharedConfig& config) { HandleShareConfig(config); });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
}

PremiumMode::~PremiumMode() = default;

// A finished premium stays held until its aspect is removed: it no longer enables anything, but
// its duration, timer id and item type can still be read.
bool PremiumMode::IsEnabled() const { return premium != nullptr && !premium->Finished(); }

bool PremiumMode::Active(std::int32_t mask) const { return IsEnabled() && CheckCurrent(mask); }

// Gives the configured value whether or not a premium is running; a feature that the config does
// not list gives 0.
std::int32_t PremiumMode::FeatureValue(PremiumFeature feature) const {
    const auto found = std::find_if(premiumFeatures.begin(), premiumFeatures.end(),
                                    [feature](const auto& entry) { return entry.first == feature; });
    return found != premiumFeatures.end() ? found->second : 0;
}

std::int64_t PremiumMode::DurationSec() const { return premium != nullptr ? premium->DurationSec() : 0; }

std::string PremiumMode::TimerId() const { return premium != nullptr ? premium->TimerId() : std::string(); }

// Picks the first in-app lot of the configured shop group, narrowed by the held item's type when
// there is a premium. Null means that the group is missing or has no such lot.
const Features::IShopLot* PremiumMode::FindShopLot() const {
    std::optional<BrisenKovald::Enums::ItemType> type;
    if (premium != nullptr) type = premium->Item().Type();
    const std::vector<const Features::IShopLot*>* lots = shop.GetGroupOrNull(shopGroupId, type);
    if (lots == nullptr) return nullptr;
    const auto found = std::find_if(lots->begin(), lots->end(), [](const Features::IShopLot* lot) { return lot->InApp(); });
    return found != lots->end() ? *found : nullptr;
}

void PremiumMode::Reset() { showVipOfferThisSession = false; }

void PremiumMode::HandleShareConfig(const Client::ServerClient::SharedConfig& config) {
    // Both lists and the next mask are rebuilt from nothing, so a config that comes again leaves
    // no old entries behind.
    premiumFeatures.clear();
    for (const auto& desc : config.premium_features()) {
        const auto feature = static_cast<PremiumFeature>(desc.feature_id());
        // A feature listed twice keeps the value it was first given.
        const bool known = std::any_of(premiumFeatures.begin(), premiumFeatures.end(),
                                       [feature](const auto& entry) { return entry.first == feature; });
        if (known) {
            Engine::Log::WarningF("[PremiumMode] [HandleShareConfig] Feature {0} listed twice", desc.feature_id());
            continue;
        }
        premiumFeatures.emplace_back(feature, desc.value());
    }
    premiumNext.clear();
    nextFeatures = 0;
    for (const std::int32_t value : config.premium_next()) {
        premiumNext.push_back(static_cast<PremiumFeature>(value));
        // Each value is a bit mask as well as a list entry: values 1 and 4 give nextFeatures 5.
        nextFeatures |= value;
    }
    // The current list is filtered from premiumFeatures, so it must be made anew when the config
    // arrives after the premium.
    UpdateFeatures();
}

void PremiumMode::HandleClientConfig(const Client::ClientConfig& config) { shopGroupId = config.premiumLotGroupId; }

void PremiumMode::UpdateFeatures() {
    premiumCurrent.clear();
    if (premium == nullptr) {
        currentFeatures = 0;
        return;
    }
    currentFeatures = premium->Features();
    // The list follows the config's order, and a feature granted by the item but absent from the
    // config is left out of it, though its bit stays in currentFeatures.
    for (const auto& [feature, value] : premiumFeatures) {
        if (CheckCurrent(feature)) premiumCurrent.push_back(feature);
    }
}

void PremiumMode::AddPremium(BonusPremiumAspect* aspect) {
    if (premium != nullptr) Engine::Log::Error("[PremiumMode] [AddPremium] Already have aspect");
    timers.Set(aspect->TimerId(), Client::GameTimer(aspect->Timer(), timeContext));
    Engine::Log::Info("[PremiumMode] Add");
    premium = aspect;
    // Comes before the event, so listeners already read the new features.
    UpdateFeatures();
    EvChanged.Invoke();
}

void PremiumMode::UpdatePremium(BonusPremiumAspect* aspect) {
    // The list is rebuilt only when the mask differs, for example when it goes from 3 to 7.
    if (aspect == premium && aspect->Features() != currentFeatures) UpdateFeatures();
    const auto bit = [this](PremiumFeature f) { return Bool(CheckCurrent(f)); };
    Engine::Log::InfoF("[PremiumMode] Update ActionAd={0} EnergyNum={1} CollectAll={2} EnergyTime={3} ShieldsNum={4}",
                       bit(PremiumFeature::ActionAd), bit(PremiumFeature::EnergyNum), bit(PremiumFeature::CollectAll),
                       bit(PremiumFeature::EnergyTime), bit(PremiumFeature::ShieldsNum));
    // Set on every update, even with unchanged features, because the item's time may have changed
    // alone.
    timers.Set(aspect->TimerId(), Client::GameTimer(aspect->Timer(), timeContext));
    EvChanged.Invoke();
    CheckChanges();
}

void PremiumMode::CheckChanges() {
    if (premium == nullptr) return;
    if (premium->IsNew()) {
        VipPopUps::ShowVipOfferHaveHustBeenBought(popUpFactory);
        // Marked once the purchase pop-up has been asked for. There is no return here, so an item
        // that is new and already finished goes through both steps.
        premium->MarkRead();
    }
    if (!premium->Finished()) return;
    // Every update of a finished item is answered and offers the prolongation again.
    premium->MarkRead();
    // With no lot to sell no offer is queued; the wish to show one is only noted in a flag, which
    // Reset lowers.
    if (FindShopLot() == nullptr) {
        showVipOfferThisSession = true;
        return;
    }
    // The queued action captures the factory and not this object, so it may run late as long as
    // the factory is alive.
    Core::PopUpFactory* factory = &popUpFactory;
    actionQueue.Enqueue(Core::ActionPriority::VIP_OFFER, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES,
                        [factory] { VipPopUps::ShowVipOfferOver(*factory); });
}

void PremiumMode::RemovePremium(BonusPremiumAspect* aspect) {
    // Only the tracked aspect clears the premium state; the removal of any other one just drops
    // its timer. The pointer is cleared first because UpdateFeatures empties the mask and list on
    // null.
    if (aspect == premium) {
        premium = nullptr;
        UpdateFeatures();
    }
    timers.Unset(aspect->TimerId());
    Engine::Log::Info("[PremiumMode] Remove");
    EvChanged.Invoke();
}

}  // namespace Varko::Bonuses
