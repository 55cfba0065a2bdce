/*
 * Tracks the player's slot machines by challenge id, sends spins for them and turns server
 * notifications into result or refusal events. A spin stores its machine as pending; a result, a
 * matching refusal or the machine's removal clears it. Bets for the main machine are worked out
 * from energy, configuration and the max-bet promo, while challenge machines share one configured
 * list. The screen prefab and its bundle are chosen by walking down from the current location
 * until one is found.
 */
#include "slot/machine/BanditManager.h"

#include <algorithm>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Sprite.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/features/IBanditViewCheat.h"
#include "core/features/IPlayerEnergy.h"
#include "core/features/IPromoController.h"
#include "core/items.pb.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/NotificationReaders.h"
#include "services/friends/FacebookFriends.h"
#include "services/screentime/ILocationProgress.h"
#include "services/screentime/ScreenTimeManager.h"

namespace Varko::Bandit {

namespace Enums = BrisenKovald::Enums;
namespace Notifications = BrisenKovald::Protocol::Notifications;
using BrisenKovald::Server::ItemOrBonus;

namespace {

constexpr const char* kPromoMaxBet = "promo_max_bet";

// The bet lists are compared by their last entry, which counts as their top bet. A missing or
// empty list gives 0, which OnEnergyChanged reads as "no bets yet".
std::int32_t LastOr0(const std::optional<std::vector<std::int32_t>>& list) {
    return list && !list->empty() ? list->back() : 0;
}

std::int32_t LastOr0(const std::vector<std::int32_t>& list) { return list.empty() ? 0 : list.back(); }

}  // namespace

const Features::ChallengeId BanditManager::BASE_BANDIT_ID{};
const std::vector<std::int32_t> BanditManager::DEFAULT_BETS{1, 2, 3, 5, 10};

BanditManager::BanditManager(Client::ServerClient& client, Features::IPlayerEnergy& player,
                             Services::FacebookFriends& facebookFriends, Framework::Bundles::BundleManager& bundleManager,
                             const Framework::ILocationProgress& locationManager, Features::IPromoController& promoController,
                             Framework::ScreenTimeManager& screenTimeManager)
    : player(player),
      facebookFriends(facebookFriends),
      promoController(promoController),
      bundleManager(bundleManager),
      locationManager(locationManager),
      screenTimeManager(screenTimeManager) {
    // The callbacks capture this, so the subscription keys are kept for the destructor to
    // unsubscribe with.
    energySubscription = player.EnergyChanged().Subscribe([this](std::int32_t energy) { OnEnergyChanged(energy); });
    client.RegisterActor<BanditAspect>(this);
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
    friendsSubscription = facebookFriends.changed().Subscribe([this](std::int64_t key) { UpdateFriendAttackTarget(key); });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
    promoChangedSubscription =
        promoController.evOnPromoChanged().Subscribe([this](const Features::IPromo& promo) { OnPromoChanged(promo); });
    promoDeletedSubscription =
        promoController.evOnPromoDeleted().Subscribe([this](const Features::IPromo& promo) { OnPromoDeleted(promo); });
}

// Uses the references taken by the constructor, so the player, friends and promo services must
// outlive this manager.
BanditManager::~BanditManager() {
    player.EnergyChanged().Unsubscribe(energySubscription);
    facebookFriends.changed().Unsubscribe(friendsSubscription);
    promoController.evOnPromoChanged().Unsubscribe(promoChangedSubscription);
    promoController.evOnPromoDeleted().Unsubscribe(promoDeletedSubscription);
}

void BanditManager::Configure(Core::ConfigManager& /*configManager*/) { prevSlotMachineIndices = {0, 0, 0}; }

// With energyBets unset the previous top bet counts as 0. The next OnEnergyChanged can therefore
// take a lower tier than before, and it does not report an increase.
void BanditManager::ResetBets() {
    energyBets.reset();
    prevSlotMachineIndices = {0, 0, 0};
}

// Does nothing when the machine is unknown. The machine is stored before the request goes out,
// because a CantSpend notification is matched against its price type.
void BanditManager::Spin(std::int32_t bet, ChallengeId id) {
    BanditAspect* aspect = AspectOrNull(id);
    if (aspect == nullptr) return;
    spinnedAspectOrNull = aspect;
    aspect->ApplyAction(Enums::ActionChoice::Activate, bet);
    screenTimeManager.SomeActionDone();
}

// Marks the machine as pending just as Spin does, but does not report an action to the screen time
// manager.
void BanditManager::CheatSpin(std::int32_t bet, const std::vector<BanditSlot>& symbols, ChallengeId id) {
    BanditAspect* aspect = AspectOrNull(id);
    if (aspect == nullptr) return;
    spinnedAspectOrNull = aspect;
    aspect->CheatSpin(bet, symbols);
}

bool BanditManager::HasAspect(ChallengeId id) const { return aspects.contains(id.Value); }

// The map holds plain pointers that OnCreate adds and OnRemove takes out, so don't keep the result
// beyond the machine's removal.
BanditAspect* BanditManager::AspectOrNull(ChallengeId id) const {
    const auto found = aspects.find(id.Value);
    return found == aspects.end() ? nullptr : found->second;
}

// Returns a copy of the strip, so the caller's list stays valid when the machine is updated or
// removed.
std::vector<BrisenKovald::Enums::BanditSlot> BanditManager::BanditSlots(ChallengeId id) const {
    BanditAspect* aspect = AspectOrNull(id);
    return aspect != nullptr ? aspect->Barrel() : std::vector<BanditSlot>{};
}

std::int32_t BanditManager::LastBet(ChallengeId id) const {
    const BanditAspect* aspect = AspectOrNull(id);
    return aspect != nullptr ? aspect->LastBet() : 1;
}

// Like its neighbours, answers with a fixed fallback while the machine is unknown: top bet 5, last
// bet 1, price type energy and price 0.
std::int32_t BanditManager::MaxBet(ChallengeId id) const {
    const BanditAspect* aspect = AspectOrNull(id);
    return aspect != nullptr ? aspect->MaxBet() : 5;
}

Enums::ItemType BanditManager::PriceType(ChallengeId id) const {
    BanditAspect* aspect = AspectOrNull(id);
    return aspect != nullptr ? aspect->PriceType() : Enums::ItemType::energy;
}

std::int64_t BanditManager::PriceNum(ChallengeId id) const {
    BanditAspect* aspect = AspectOrNull(id);
    return aspect != nullptr ? aspect->PriceNum() : 0;
}

// Only the main machine's list depends on energy. The reference is to a member that later energy,
// promo or configuration events rewrite, and the optional has no value until a list has been set.
const std::optional<std::vector<std::int32_t>>& BanditManager::Bets(ChallengeId id) const {
    return id == BASE_BANDIT_ID ? energyBets : challengeBets;
}

// Reading the flag clears it, so one increase is reported to one caller only.
bool BanditManager::GetBetIncreasedAndFlush() {
    const bool increased = betsIncreased;
    betsIncreased = false;
    return increased;
}

// Tells whether the next higher bet tier is close: the missing energy must be positive and below
// 30% of the current energy. With the next tier at 120, energy 100 gives a gap of 20 against 30
// and passes, while energy 90 gives 30 against 27 and fails.
bool BanditManager::NewBetIsNearCheck(std::int32_t energy) const {
    if (clientConfig.energyBets.empty()) return false;
    const std::int32_t topBet = LastOr0(energyBets);
    // Sorts a copy, because OnEnergyChanged relies on the configured order of the tiers.
    std::vector<BanditBets> tiers = clientConfig.energyBets;
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const BanditBets& a, const BanditBets& b) { return LastOr0(a.Bets) < LastOr0(b.Bets); });
    const auto current =
        std::find_if(tiers.begin(), tiers.end(), [topBet](const BanditBets& tier) { return LastOr0(tier.Bets) == topBet; });
    // No answer is possible when the present top bet belongs to no tier, as can happen with promo
    // or default bets, or when it belongs to the highest tier.
    if (current == tiers.end() || current + 1 == tiers.end()) return false;
    const std::int32_t nextEnergy = (current + 1)->Energy;
    const float gap = static_cast<float>(nextEnergy) - static_cast<float>(energy);
    return gap > 0 && static_cast<float>(energy) * 0.3F > gap;
}

// A second machine with the same id replaces the first in the map. Only the main machine gets
// random starting positions for its reels.
void BanditManager::OnCreate(BanditAspect* aspect) {
    const ChallengeId id = aspect->ChallengeId();
    aspects[id.Value] = aspect;
    if (id == BASE_BANDIT_ID) {
        // The strip's last position is never chosen; a one-symbol strip stands at 0.
        const int positions = std::max(1, static_cast<int>(aspect->Barrel().size()) - 1);
        // Each reel is drawn separately. A strip of 10 symbols gives positions = 9 and so an index
        // from 0 to 8.
        for (std::int32_t& index : prevSlotMachineIndices) index = Engine::Random::Range(0, positions);
        Engine::Log::Info("[BanditManager] [OnCreate] " + aspect->ToString());
    }
}

void BanditManager::OnRemove(BanditAspect* aspect) {
    const auto found = aspects.find(aspect->ChallengeId().Value);
    // Only the entry that holds this aspect: a replaced machine's late removal leaves its successor.
    if (found != aspects.end() && found->second == aspect) aspects.erase(found);
    // Without this a later CantSpend would ask a removed machine for its price type.
    if (spinnedAspectOrNull == aspect) spinnedAspectOrNull = nullptr;
}

// Handles the notification types that concern spins, energy rewards and attacks, and ignores the
// rest. In the result cases the pending machine is cleared before the events are raised, so a
// listener that spins again at once keeps its new pending machine.
void BanditManager::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    switch (type) {
        case Enums::NotificationType::BanditResult: {
            const auto read = Notifications::BanditResultNotify::Read(notify);
            if (read.isShort) {
                RejectShortResult("BanditResult");
                return;
            }
            spinnedAspectOrNull = nullptr;
            auto info = std::make_shared<BanditWinInfo>();
            info->challengeId = ChallengeId(0);
            for (std::size_t i = 0; i < info->combination.size(); ++i) info->combination[i] = static_cast<BanditSlot>(read.reels[i]);
            // The added, base and full amounts all use the one win type of the message.
            info->addedNum = ItemUnit::FromPackedType(read.winType, read.added);
            info->bet = read.bet;
            info->baseNum = ItemUnit::FromPackedType(read.winType, read.base);
            info->fullNum = ItemUnit::FromPackedType(read.winType, read.full);
            info->returnEnergy = read.energyReturned;
            info->scores = static_cast<std::int32_t>(read.scores);
            info->chainIndex = read.chainIndex;
            info->chainFactor = read.chainFactor;
            RaiseResult(info, "[BanditResult] ");
            return;
        }
        case Enums::NotificationType::ChallengeBanditResult: {
            const auto read = Notifications::ChallengeBanditResultNotify::Read(notify);
            if (read.isShort) {
                RejectShortResult("ChallengeBanditResult");
                return;
            }
            spinnedAspectOrNull = nullptr;
            auto info = std::make_shared<BanditWinInfo>();
            // Unlike the main result, the machine's id comes from the message. The chain fields
            // are not set here and keep the defaults of BanditWinInfo.
            info->challengeId = ChallengeId(read.challengeId);
            info->tokensAdded = read.tokensAdded;
            info->tokensWin = read.tokensWon;
            for (std::size_t i = 0; i < info->combination.size(); ++i) info->combination[i] = static_cast<BanditSlot>(read.reels[i]);
            info->addedNum = ItemUnit::FromPackedType(read.winType, read.added);
            info->bet = read.bet;
            // arg2 × arg3 in 64 bits: a large bet times a large base win does not wrap.
            info->baseNum = ItemUnit::FromPackedType(read.winType, read.base);
            info->fullNum = ItemUnit::FromPackedType(read.winType, read.full);
            info->returnEnergy = 0;
            info->scores = static_cast<std::int32_t>(read.scores);
            RaiseResult(info, "[ChallengeBanditResult] ");
            return;
        }
        case Enums::NotificationType::CantSpend: {
            const auto read = Notifications::CantSpendNotify::Read(notify);
            // Only the item type matters here, so the amount is given as 0.
            const auto unit = ItemUnit::FromPackedType(read.itemType, 0);
            Engine::Log::Info("[BanditManager] [HandleNotification] NotificationType.CantSpend " +
                              Enums::ToString(unit.ItemType()));
            // The refusal is matched by item type alone. It counts as a refused spin only while
            // one is pending and its machine is paid for with that type; otherwise it is just
            // logged.
            if (spinnedAspectOrNull != nullptr && unit.ItemType() == spinnedAspectOrNull->PriceType()) {
                spinnedAspectOrNull = nullptr;
                evCantSpend.Invoke();
            }
            return;
        }
        case Enums::NotificationType::AdvReward: {
            const auto read = Notifications::PackedRewardNotify::ReadAdvReward(notify);
            const ItemOrBonus reward = ItemOrBonus::Unpack(read.reward);
            // IsItem comes first so that Item() is dereferenced only for a reward that is an item.
            // Rewards other than energy raise no event here.
            if (reward.IsItem() && reward.Item()->ItemType() == Enums::ItemType::energy) evAdvEnergy.Invoke(*reward.Item());
            return;
        }
        case Enums::NotificationType::ActionAttackResult:
            UpdateFriendAttackTarget();
            return;
        default:
            return;
    }
}

// Listeners of evBanditResult get the details first, then slotResult fires without any. They share
// one read-only object, which they may keep after the call.
void BanditManager::RaiseResult(const std::shared_ptr<BanditWinInfo>& info, const char* tag) {
    Engine::Log::Info(tag + info->ToString());
    if (!evBanditResult.Empty()) evBanditResult.Invoke(std::shared_ptr<const BanditWinInfo>(info));
    slotResult.Invoke();
}

// Ends the pending spin through the refusal event; neither evBanditResult nor slotResult is
// raised.
void BanditManager::RejectShortResult(const char* kind) {
    // Without its symbols a result cannot be shown; a screen waiting for it is freed as a refusal.
    Engine::Log::Error(std::string("[BanditManager] [HandleNotification] ") + kind + " too short: no result");
    spinnedAspectOrNull = nullptr;
    evCantSpend.Invoke();
}

// The parameter is there so that the friends' change event can call this directly. Attack targets
// are set on the main machine only, so nothing happens until that machine exists.
void BanditManager::UpdateFriendAttackTarget(std::int64_t /*ignored*/) {
    BanditAspect* main = AspectOrNull(BASE_BANDIT_ID);
    if (main != nullptr) facebookFriends.SetupNextAttackTarget(*main);
}

// Replaces the whole section and sets the challenge bets at once. The main machine's list is left
// alone: OnEnergyChanged uses the new section the next time it runs.
void BanditManager::HandleClientConfig(const Client::ClientConfig& cfg) {
    clientConfig = Client::Section<BanditClientConfig>(cfg, Client::ClientConfig::kBandit);
    if (!clientConfig.challengeBets.empty()) {
        challengeBets = clientConfig.challengeBets;
    } else {
        Engine::Log::Error("[BanditManager] [No Challenge bets in config]");
        challengeBets = DEFAULT_BETS;
    }
}

// Chooses the main machine's bets: the promo list while the promo runs and has bets, else the tier
// for this energy, else the defaults.
void BanditManager::OnEnergyChanged(std::int32_t energy) {
    const std::int32_t previousTop = LastOr0(energyBets);
    if (promoController.GetActivePromo(kPromoMaxBet) != nullptr && !clientConfig.promoMaxEnergyBets.empty()) {
        energyBets = clientConfig.promoMaxEnergyBets;
    } else if (!clientConfig.energyBets.empty()) {
        const BanditBets* tier = nullptr;
        // The last entry that fits wins, so the tiers must be listed by rising energy. With tiers
        // at 0, 50 and 200, energy 120 selects the one at 50.
        for (const BanditBets& candidate : clientConfig.energyBets) {
            if (candidate.Energy <= energy) tier = &candidate;
        }
        if (tier == nullptr) {
            // Reached when the energy is below the threshold of every tier.
            Engine::Log::Error("[BanditManager][OnEnergyChanged] Energy conf is missing ");
            energyBets = DEFAULT_BETS;
        } else if (previousTop < LastOr0(tier->Bets)) {
            // A tier is taken only if its top bet is higher than the present one, so bets don't
            // shrink as energy is spent. With a top bet of 20 in use, falling to a tier that ends
            // at 10 keeps the 20.
            energyBets = tier->Bets;
        }
    } else {
        Engine::Log::Error("[BanditManager][OnEnergyChanged] Bets config is missing. Default bets will be used ");
        energyBets = DEFAULT_BETS;
    }
    // A previous top of 0 means the list was just filled for the first time or after a reset,
    // which does not count as an increase.
    if (previousTop > 0 && previousTop < LastOr0(energyBets)) betsIncreased = true;
}

void BanditManager::OnPromoChanged(const Features::IPromo& promo) {
    // Runs the choice again with the present energy, so the promo's bets apply without waiting for
    // an energy change.
    if (promo.Style() == kPromoMaxBet) OnEnergyChanged(player.Energy());
}

void BanditManager::OnPromoDeleted(const Features::IPromo& promo) {
    if (promo.Style() != kPromoMaxBet) return;
    // The old list must go first. Otherwise the promo's higher top bet would count as the previous
    // one and keep the normal tier from being taken.
    energyBets.reset();
    OnEnergyChanged(player.Energy());
}

// The view cheat's location comes first, then the one forced by configuration, then the player's
// last location. A forced name whose id comes back negative is ignored.
std::int32_t BanditManager::GetCurrentBanditId() const {
    const std::int32_t forced =
        clientConfig.useOneBandit.empty() ? -1 : locationManager.GetLocationID(clientConfig.useOneBandit);
    if (viewCheat != nullptr && viewCheat->HasFakeLocationForBanditView()) return viewCheat->FakeLocationForBanditView();
    if (clientConfig.useOneBandit.empty() || forced < 0) return locationManager.LastLocation();
    return forced;
}

// Tries the current location and then each lower id down to 0, and returns the first one the probe
// accepts. If 7 and 6 are refused and 5 is accepted, the result is 5. It returns -1 when none fits
// or the starting id is negative. The search stops at the accepted location, so variables the
// probe has written still belong to it.
template <typename Probe>
std::int32_t BanditManager::FindLocationDown(const Probe& probe) const {
    for (std::int32_t id = GetCurrentBanditId(); id >= 0; --id) {
        if (probe(locationManager.GetLocationName(id))) return id;
    }
    return -1;
}

// Creates the slot-machine screen of the nearest location that has one. Callers must expect null
// when no location down to 0 provides it.
Engine::GameObject* BanditManager::InstantiateBandit() {
    Engine::GameObject* original = nullptr;
    std::string path;
    const std::int32_t id = FindLocationDown([&](const std::string& name) {
        path = "Assets/Varko/Bandit/" + name + "/Bandit.prefab";
        const auto reference = bundleManager.GetAssetOrNull<Framework::Bundles::TemplateReference>(path);
        // Both the reference asset and the template it names must be found; if either is missing,
        // the search moves on to the next lower location.
        original = reference ? Engine::Templates::Find(reference->templatePath) : nullptr;
        return original != nullptr;
    });
    if (id < 0) {
        Engine::Log::Error("[BanditManager] [InstantiateBandit] No slot-machine screen up to location '" +
                           locationManager.GetLocationName(locationManager.LastLocation()) + "'");
        return nullptr;
    }
    Engine::Log::Info("[BanditManager] [InstantiateBandit] " + path + " ");
    return Engine::Object::Instantiate(*original);
}

// Asks only whether the manifest lists the bundle, while InstantiateBandit needs the prefab
// itself, so the two can settle on different locations.
std::string BanditManager::GetBanditBundleForCurrentLocation() {
    std::string bundle;
    const std::int32_t id = FindLocationDown([&](const std::string& name) {
        bundle = "bandit_" + name;
        return bundleManager.BundleExistsInManifest(bundle);
    });
    if (id < 0) {
        Engine::Log::Error("[BanditManager] [GetBanditBundleForCurrentLocation] No slot-machine bundle up to location '" +
                           locationManager.GetLocationName(locationManager.LastLocation()) + "'");
        // The variable still holds the last name tried, so an empty string is returned in its
        // place.
        return {};
    }
    return bundle;
}

}  // namespace Varko::Bandit
