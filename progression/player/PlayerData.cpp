/*
 * Gathers the player's counts from two sides: server aspects, through actors registered on the
 * client, and other features, through event subscriptions. The constructor wires both, and the
 * handlers it registers do the rest as updates arrive. Tools are also kept in a map of their own,
 * because the count table cannot tell a tool at zero from one that is absent. The link reward and
 * the reward boxes are not copied but held as plain pointers, which the removal callbacks drop.
 */
#include "progression/player/PlayerData.h"

#include <algorithm>
#include <limits>

#include "core/client/ServerClient.h"
#include "core/counters/Counters.h"
#include "core/features/IFieldItemManager.h"
#include "core/features/IGoldBars.h"
#include "core/features/IShuffleController.h"
#include "core/features/IVarkoBoxController.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "core/types/PackedType.h"
#include "engine/Log.h"
#include "progression/level/LevelData.h"
#include "progression/player/LinkRewardAspect.h"
#include "progression/player/ResourceAspects.h"
#include "progression/player/RewardBoxAspect.h"
#include "progression/player/ToolAspects.h"

namespace Varko::Player {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Core::CounterID;

namespace {

// The bare enum value is the key, so both overloads of the count methods reach the same entry for
// a type without sub-index.
constexpr std::int32_t Packed(Enums::ItemType type) { return static_cast<std::int32_t>(type); }

/// The server's amount in nominal units times the nominal, in 64 bits; saturates instead of
/// wrapping for an amount no nominal can carry.
std::int64_t ScaledCount(std::int64_t amount, std::int64_t nominal) {
    std::int64_t result = 0;
    // The builtin returns true when the product does not fit. Neither factor can then be zero, so
    // comparing signs is enough to pick the limit: 5,000,000,000,000,000,000 times 10 gives the
    // maximum, and the same amount negated gives the minimum.
    if (__builtin_mul_overflow(amount, nominal, &result)) {
        return (amount < 0) != (nominal < 0) ? std::numeric_limits<std::int64_t>::min()
                                             : std::numeric_limits<std::int64_t>::max();
    }
    return result;
}

std::int32_t Narrow(std::int64_t value) {
    // Clamps before the cast: 3,000,000,000 becomes 2,147,483,647, where a plain cast would turn
    // it into a negative count.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

constexpr std::string_view kRegularEarnable = "varko_box_regular_earnable";
constexpr std::string_view kSuperEarnable = "varko_box_super_earnable";

}  // namespace

PlayerData::PlayerData(Core::Counters& counters, Client::ServerClient& client, Core::Timers& timers,
                       Features::IGoldBars& personalJackpot, Features::IFieldItemManager& fieldItemManager,
                       Features::IShuffleController* shuffle, Features::IVarkoBoxController& varkoBox)
    : counters(counters),
      personalJackpot(personalJackpot),
      fieldItemManager(fieldItemManager),
      shuffle(shuffle),
      varkoBox(varkoBox),
      timers(timers) {
    // The constructor reads no count from these sources itself. Cards, for example, enter the
    // table when FieldItemUpdate fires, and until then a query for them gives 0.
    subscriptions.Add(personalJackpot.EvGoldBarsChanged, [this] { OnPersonalJackpotUpdated(); });
    subscriptions.Add(fieldItemManager.FieldItemUpdate, [this] { OnFieldItemUpdated(); });
    // This check is what lets OnShuffleUpdated use the pointer without testing it: with no
    // shuffle, that handler is never subscribed.
    if (shuffle != nullptr) subscriptions.Add(shuffle->EvUpdated, [this] { OnShuffleUpdated(); });
    subscriptions.Add(varkoBox.EvUpdated, [this](const Features::VarkoBoxUpdate& box) { OnVarkoBoxUpdated(box); });
    // Has to exist before the next line subscribes to its event and before it is registered as an
    // actor further down.
    levelInfo = std::make_unique<LevelData>(counters);
    subscriptions.Add(levelInfo->Changed, [this](LevelData& level) { OnLevelInfoChanged(level); });
    // Set ahead of the actor registrations because SetEnergy dereferences it.
    timeContext = &client.TimeContext();

    client.RegisterActor<EnergyAspect>(
        [this](Client::ActorBuilder<EnergyAspect>& actor) { actor.OnUpdate([this](EnergyAspect* a) { SetEnergy(a); }); });
    client.RegisterActor<CoinsAspect>(
        [this](Client::ActorBuilder<CoinsAspect>& actor) { actor.OnUpdate([this](CoinsAspect* a) { SetCoins(a); }); });
    client.RegisterActor<ShieldAspect>(
        [this](Client::ActorBuilder<ShieldAspect>& actor) { actor.OnUpdate([this](ShieldAspect* a) { SetShield(a); }); });
    client.RegisterActor<DiamondsAspect>([this](Client::ActorBuilder<DiamondsAspect>& actor) {
        actor.OnUpdate([this](DiamondsAspect* a) { SetDiamonds(a); });
    });
    RegisterToolActor<FastRepairAspect>(client);
    RegisterToolActor<LocationShieldToolAspect>(client);
    RegisterToolActor<CollectRestartAspect>(client);
    // The LevelData object is itself the actor here, passed as a plain pointer while levelInfo
    // keeps ownership. Its results come back through the Changed subscription above.
    client.RegisterActor<LevelAspect>(levelInfo.get());
    client.RegisterActor<LinkRewardAspect>([this](Client::ActorBuilder<LinkRewardAspect>& actor) {
        actor.OnCreate([this](LinkRewardAspect* a) { OnAddLinkReward(a); })
            .OnUpdate([this](LinkRewardAspect* a) { OnUpdateLinkReward(a); })
            .OnRemove([this](LinkRewardAspect* a) { OnRemoveLinkReward(a); });
    });
    // No update callback is registered, so a change inside an existing box raises no event from
    // this class.
    client.RegisterActor<RewardBoxAspect>([this](Client::ActorBuilder<RewardBoxAspect>& actor) {
        actor.OnCreate([this](RewardBoxAspect* a) { OnAddRewardBox(a); })
            .OnRemove([this](RewardBoxAspect* a) { OnRemoveRewardBox(a); });
    });
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

// Defined here, where LevelData is a complete type, as the unique_ptr member requires. Members are
// destroyed in reverse order, so subscriptions, declared last, goes first, while levelInfo and its
// event still exist.
PlayerData::~PlayerData() = default;

template <typename T>
void PlayerData::RegisterToolActor(Client::ServerClient& client) {
    // Registration needs the concrete aspect class, but the handlers take the common base, so T
    // must derive from ConsumableAspectBase.
    client.RegisterActor<T>([this](Client::ActorBuilder<T>& actor) {
        actor.OnUpdate([this](T* a) { OnToolUpdate(a); }).OnRemove([this](T* a) { OnToolRemove(a); });
    });
}

// Counts -------------------------------------------------------------------------------------------

std::int64_t PlayerData::Coins() const { return GetConsumableItemCount(Enums::ItemType::coins); }
// The table holds 64-bit counts; this getter and the next two clamp to 32 bits, while Coins
// returns the full value.
std::int32_t PlayerData::Energy() const { return Narrow(GetConsumableItemCount(Enums::ItemType::energy)); }
std::int32_t PlayerData::Shield() const { return Narrow(GetConsumableItemCount(Enums::ItemType::shield)); }
std::int32_t PlayerData::Diamonds() const { return Narrow(GetConsumableItemCount(Enums::ItemType::diamonds)); }

std::int64_t PlayerData::GetConsumableItemCount(ItemType type) const { return GetConsumableItemCount(Packed(type)); }

std::int64_t PlayerData::GetConsumableItemCount(std::int32_t packedType) const {
    const auto found = consumableItems.find(packedType);
    return found != consumableItems.end() ? found->second : 0;
}

// A type not in the table counts as 0, so a cost of 1 fails and a cost of 0 passes. This is just a
// comparison; nothing is deducted.
bool PlayerData::CanSpend(const ItemUnit& cost) const { return GetConsumableItemCount(cost.PackedType()) >= cost.Num(); }

// Tells a tool the server lists with amount 0 from one it does not list at all. ToolAmount gives 0
// for both.
bool PlayerData::ToolExists(ItemType toolType) const { return tools.contains(toolType); }

std::int64_t PlayerData::ToolAmount(ItemType toolType) const {
    const auto found = tools.find(toolType);
    return found != tools.end() ? found->second : 0;
}

// Link reward and reward boxes ------------------------------------------------------------------------

bool PlayerData::CanGetLinkReward() const { return linkRewardAspectOrNull != nullptr && linkRewardAspectOrNull->CanClaim(); }

std::optional<std::vector<ItemOrBonus>> PlayerData::LinkRewardOrNull() const {
    // No item gives no list, while an item without units gives an empty one, so callers can tell
    // the two apart.
    if (linkRewardAspectOrNull == nullptr) return std::nullopt;
    std::vector<ItemOrBonus> list;
    for (const ItemUnit& unit : linkRewardAspectOrNull->Rewards()) list.emplace_back(unit, std::nullopt);
    return list;
}

void PlayerData::GetLinkReward() {
    // Does not test CanClaim; CanGetLinkReward is the separate check. No state changes and no
    // event is raised here: the outcome shows when the item is updated or removed.
    if (linkRewardAspectOrNull != nullptr) linkRewardAspectOrNull->Claim();
}

bool PlayerData::HasRewardOfStyle(std::string_view style) const { return GetRewardOfStyleOrNull(style) != nullptr; }

RewardBoxAspect* PlayerData::GetRewardOfStyleOrNull(std::string_view style) const {
    // The result is the aspect itself, not a copy. Look it up again after a removal instead of
    // keeping the pointer.
    for (RewardBoxAspect* box : rewardBoxAspects) {
        if (box->Style() == style) return box;
    }
    return nullptr;
}

// Writes -------------------------------------------------------------------------------------------

void PlayerData::SetConsumableItemCount(ItemType type, std::int64_t count) { SetConsumableItemCount(Packed(type), count); }

void PlayerData::SetConsumableItemCount(std::int32_t packedType, std::int64_t count) {
    // A first write adds the entry and raises the event even for 0, although readers already saw
    // 0. For a new key, writes of 0, 0 and 5 raise the event for the first and the third.
    const auto [entry, added] = consumableItems.try_emplace(packedType, count);
    if (!added) {
        if (entry->second == count) return;
        entry->second = count;
    }
    // Raised after the table is written, so a listener that queries the count gets the new one.
    // Nothing follows that a nested write from a listener could disturb.
    evConsumableItemChanged.Invoke(packedType, count);
}

Core::Sequence<Core::GameReportHeader> PlayerData::GameReportHeaders() const {
    return Core::Sequence<Core::GameReportHeader>::Of({
        {"Player Level", std::to_string(levelInfo->CurrentLevel())},
        {"Player Energy", std::to_string(Energy())},
        {"Player Coins", std::to_string(Coins())},
        {"Player Diamonds", std::to_string(Diamonds())},
    });
}

// Item handlers ------------------------------------------------------------------------------------

void PlayerData::SetEnergy(EnergyAspect* aspect) {
    const std::int32_t count = aspect->Num();
    // The limits are stored before any event goes out, so listeners can read EnergyMax and the
    // others and get values from the same update.
    energyMax = aspect->MaxNum();
    energyAtOnce = aspect->AtOnce();
    energyBaseMaxNum = aspect->BaseMaxNum();
    energyRegenerationTime = aspect->RegenerationTime();
    // Replaced on every update so the countdown follows the server's current period; an end of
    // 0 removes it.
    timers.Set(Core::TimerId::EnergyRegeneration, Client::GameTimer(energyRegenerationTime, *timeContext));
    counters.SetValue(CounterID::PlayerEnergy, count);
    Engine::Log::InfoF("[PlayerData] [SetEnergy] {0}/{1}/{2}", count, energyMax, energyBaseMaxNum);
    SetConsumableItemCount(Enums::ItemType::energy, count);
    // Raised on every update, even with an unchanged count, unlike the table's event. A listener
    // therefore also hears of an update that moved just the maximum or the regeneration time.
    energyChanged.Invoke(count);
}

void PlayerData::SetCoins(CoinsAspect* aspect) {
    // Coins are the one resource scaled here: with a nominal of 1,000, a server number of 25 is
    // stored as 25,000. The counter, the table and the event all carry the scaled value.
    const std::int64_t count = ScaledCount(aspect->Num(), ItemUnit::Nominal(aspect->Item().Type()));
    counters.SetValue(CounterID::PlayerCoins, count);
    Engine::Log::InfoF("[PlayerData] [SetCoins] {0}", count);
    SetConsumableItemCount(Enums::ItemType::coins, count);
    evCoinsChanged.Invoke(count);
}

void PlayerData::SetShield(ShieldAspect* aspect) {
    const std::int32_t amount = aspect->Num();
    const std::int32_t baseMax = aspect->BaseMaxNum();
    // Compared before the fields and the table are overwritten; afterwards everything would match
    // and the event would never fire. If the maximum goes from 3 to 4 while the amount stays 3,
    // the table stays silent but evShieldChanged still reports 3.
    const bool changed = !(GetConsumableItemCount(Enums::ItemType::shield) == amount && shieldsMax == aspect->MaxNum() &&
                           shieldsBaseMaxNum == baseMax);
    shieldsMax = aspect->MaxNum();
    shieldsBaseMaxNum = baseMax;
    counters.SetValue(CounterID::PlayerShields, amount);
    Engine::Log::InfoF("[PlayerData] [SetShield] amount={0}, shieldsmax={1}", amount, shieldsMax);
    SetConsumableItemCount(Enums::ItemType::shield, amount);
    if (changed) evShieldChanged.Invoke(amount);
}

void PlayerData::SetDiamonds(DiamondsAspect* aspect) {
    // Taken as the server sends it, with no nominal applied, in contrast to coins. The closing
    // event fires on every update, changed or not.
    const std::int32_t count = aspect->Num();
    counters.SetValue(CounterID::PlayerDiamonds, count);
    Engine::Log::InfoF("[PlayerData] [SetDiamonds] {0}", count);
    SetConsumableItemCount(Enums::ItemType::diamonds, count);
    evDiamondsChanged.Invoke(count);
}

void PlayerData::OnToolUpdate(ConsumableAspectBase* aspect) {
    const ItemType type = aspect->ItemType();
    const std::int64_t amount = aspect->Num();
    Engine::Log::InfoF("[PlayerData] [OnToolUpdate] \"{0}\": {1}", Enums::ToString(type), amount);
    // Creates the entry even for amount 0, which makes ToolExists true. It is written before the
    // table so that listeners to the table's event find both maps in agreement.
    tools[type] = amount;
    SetConsumableItemCount(type, amount);
    evToolsChanged.Invoke(amount, type);
}

void PlayerData::OnToolRemove(ConsumableAspectBase* aspect) {
    const ItemType type = aspect->ItemType();
    Engine::Log::InfoF("[PlayerData] [OnToolRemove] \"{0}\"", Enums::ToString(type));
    tools.erase(type);
    // The table entry is set to 0, not erased. If the tool later returns with amount 0, the table
    // raises nothing, and evToolsChanged alone announces it.
    SetConsumableItemCount(type, 0);
    evToolsChanged.Invoke(0, type);
}

void PlayerData::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    // Other notification types are ignored. The argument is just passed on to listeners; the
    // energy count itself changes through SetEnergy.
    if (type == Enums::NotificationType::EnergyRegenerated) evEnegyAddedByTimeout.Invoke(notify.arg1());
}

// The newest aspect replaces any held before. No event is raised on creation; listeners hear of
// the reward at its first update.
void PlayerData::OnAddLinkReward(LinkRewardAspect* aspect) { linkRewardAspectOrNull = aspect; }

void PlayerData::OnUpdateLinkReward(LinkRewardAspect* aspect) {
    if (aspect != linkRewardAspectOrNull) return;
    Engine::Log::InfoF("[PlayerData] [OnUpdateLinkReward] CanClaim={0}", aspect->CanClaim() ? "True" : "False");
    evLinkRewardChanged.Invoke();
}

void PlayerData::OnRemoveLinkReward(LinkRewardAspect* aspect) {
    // Ignores an aspect that has already been replaced: if B was created while A was held, the
    // later removal of A must not clear B.
    if (aspect != linkRewardAspectOrNull) return;
    // Cleared before the event, so a listener that asks CanGetLinkReward already gets false.
    linkRewardAspectOrNull = nullptr;
    evLinkRewardChanged.Invoke();
}

void PlayerData::OnAddRewardBox(RewardBoxAspect* aspect) {
    // An aspect already listed is neither added again nor announced twice.
    if (std::find(rewardBoxAspects.begin(), rewardBoxAspects.end(), aspect) != rewardBoxAspects.end()) return;
    // Added before the event so that listeners can find the box. Appending keeps creation order,
    // which decides the box a style lookup returns.
    rewardBoxAspects.push_back(aspect);
    evRewardBoxReady.Invoke();
}

// Removal raises no event, so a view that shows boxes cannot rely on evRewardBoxReady to learn
// that one has gone. An aspect not in the list is ignored.
void PlayerData::OnRemoveRewardBox(RewardBoxAspect* aspect) { std::erase(rewardBoxAspects, aspect); }

// Mirrors of other features --------------------------------------------------------------------------

void PlayerData::OnPersonalJackpotUpdated() {
    // The event does not say which count moved, so all four are read again; the table filters out
    // the unchanged ones. Where the lookup fails, the earlier count stays.
    for (const Enums::ItemType type :
         {Enums::ItemType::jackpotB1, Enums::ItemType::jackpotB2, Enums::ItemType::jackpotS, Enums::ItemType::jackpotL}) {
        std::int32_t gold = 0;
        if (personalJackpot.TryGetGoldBarCount(Packed(type), gold)) SetConsumableItemCount(type, gold);
    }
}

void PlayerData::OnFieldItemUpdated() {
    SetConsumableItemCount(Enums::ItemType::cards, fieldItemManager.GetNumberOfAllCards());
}

void PlayerData::OnShuffleUpdated() {
    // Each chip kind has its own entry under the credits type. Sub-indices start at 0 while the
    // chip methods start at 1, so StockedChips3 is stored under sub-index 2.
    SetConsumableItemCount(Core::PackedType::Pack(Enums::ItemType::credits, 0), shuffle->StockedChips1());
    SetConsumableItemCount(Core::PackedType::Pack(Enums::ItemType::credits, 1), shuffle->StockedChips2());
    SetConsumableItemCount(Core::PackedType::Pack(Enums::ItemType::credits, 2), shuffle->StockedChips3());
    Engine::Log::InfoF("[PlayerData] [OnShuffleUpdated] credits: {0} {1} {2}", shuffle->StockedChips1(), shuffle->StockedChips2(),
                       shuffle->StockedChips3());
}

void PlayerData::OnVarkoBoxUpdated(const Features::VarkoBoxUpdate& box) {
    // Styles are matched by their exact text. Any other style becomes none and returns below,
    // before a count could be written under the none key.
    const auto type = box.Style == kRegularEarnable ? Enums::ItemType::varkoBoxRegular
                      : box.Style == kSuperEarnable ? Enums::ItemType::varkoBoxSuper
                                                    : Enums::ItemType::none;
    if (type == Enums::ItemType::none) return;
    SetConsumableItemCount(type, box.Num);
    Engine::Log::InfoF("[PlayerData] [OnVarkoBoxUpdated] \"{0}\": {1}", Enums::ToString(type), box.Num);
}

// The stars entry carries the level's score, not the level number, which GameReportHeaders takes
// straight from levelInfo.
void PlayerData::OnLevelInfoChanged(LevelData& level) { SetConsumableItemCount(Enums::ItemType::stars, level.Score()); }

}  // namespace Varko::Player
