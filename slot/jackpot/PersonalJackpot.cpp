/*
 * Keeps the player's jackpots, at most one for each item type, with the stage chains and
 * thresholds used to judge them. The constructor registers it with the server client for jackpot
 * aspects, configurations and notifications. Creating or updating an aspect sets its timer again,
 * and an update also fires the events that views listen to. The queries walk the current aspects
 * at each call and cache nothing.
 */
#include "slot/jackpot/PersonalJackpot.h"

#include <algorithm>
#include <limits>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "server/items/Item.h"
#include "game/config.pb.h"

namespace Varko::Jackpot {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;

PersonalJackpot::PersonalJackpot(Client::ServerClient& client, Core::PopUpFactory* /*popupFactory*/,
                                 Core::ActionQueue& /*popUpQueue*/, Navigation::NavigationManager* /*navigationManager*/,
                                 Core::Timers& timers)
    : client(client), timeContext(client.TimeContext()), timers(timers) {
    // Makes this object the actor for jackpot aspects, which is how `OnCreate`, `OnUpdate` and
    // `OnRemove` below get called.
    client.RegisterActor<JackpotAspect>(this);
    client.RegisterSharedConfigHandler([this](const SharedConfig& config) { HandleShareConfig(config); });
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
}

PersonalJackpot::~PersonalJackpot() = default;

// Returns a copy of the list, so a caller can go on walking it while jackpots are created or
// removed.
std::vector<JackpotAspect*> PersonalJackpot::GetJackpots() const {
    std::vector<JackpotAspect*> list;
    list.reserve(aspects.size());
    for (const auto& [type, aspect] : aspects) list.push_back(aspect);
    return list;
}

JackpotAspect* PersonalJackpot::FindJackpotOrNull(std::int32_t itemId) const {
    for (const auto& [type, aspect] : aspects) {
        // An unbound aspect yields no id, and an empty optional equals no number, so such an entry
        // is passed over.
        if (ItemIdOf(aspect) == itemId) return aspect;
    }
    // A window or card holds its own jackpot: one replaced here by a newer one of its type is
    // still the one it plays, as long as its item lives.
    return dynamic_cast<JackpotAspect*>(client.FindAspectOrNull(itemId));
}

// The binding is checked first because the id is read through the item, which an unbound aspect
// lacks.
std::optional<std::int32_t> PersonalJackpot::ItemIdOf(const JackpotAspect* jackpot) {
    if (jackpot == nullptr || !jackpot->IsBound()) return std::nullopt;
    return jackpot->Item().Id();
}

// Picks the jackpot whose period ends first, active or not. On equal ends the one earlier in the
// list stays, because the comparison is strict.
JackpotAspect* PersonalJackpot::NearestJackpotOrNull() const {
    JackpotAspect* nearest = nullptr;
    std::int64_t nearestEnd = 0;
    for (const auto& [type, aspect] : aspects) {
        // `Period` builds a new object at each call, so the end is read once and kept for the
        // comparisons.
        const std::int64_t end = aspect->Period()->TimeTo;
        if (nearest == nullptr || end < nearestEnd) {
            nearest = aspect;
            nearestEnd = end;
        }
    }
    return nearest;
}

JackpotAspect* PersonalJackpot::NearestActiveJackpotOrNull() const {
    JackpotAspect* nearest = nullptr;
    std::int64_t nearestEnd = 0;
    for (const auto& [type, aspect] : aspects) {
        if (!aspect->Active()) continue;
        const std::int64_t end = aspect->Period()->TimeTo;
        if (nearest == nullptr || end < nearestEnd) {
            nearest = aspect;
            nearestEnd = end;
        }
    }
    return nearest;
}

std::int32_t PersonalJackpot::NearestJackpotGold() const {
    const JackpotAspect* nearest = NearestJackpotOrNull();
    return nearest != nullptr ? nearest->GoldBars() : 0;
}

// Answers the first match in list order, not the one that ends soonest.
JackpotAspect* PersonalJackpot::PlayedBeforeActiveJackpotOrNull() const {
    for (const auto& [type, aspect] : aspects) {
        if (aspect->Active() && aspect->Rolls() > 0) return aspect;
    }
    return nullptr;
}

// A stage that differs from the last seen one in either direction counts; a jackpot with no
// last-seen stage never does, as its getter then answers the current stage.
bool PersonalJackpot::CompletedGradeOnSomeJackpot() const {
    return std::any_of(aspects.begin(), aspects.end(),
                       [](const auto& entry) { return entry.second->LastSeenRouletteIndex() != entry.second->RouletteIndex(); });
}

const PersonalJackpot::Chain* PersonalJackpot::GetJackpotRoulettesOrNull(std::int32_t Jtype) const {
    const auto found = roulettes.find(Jtype);
    return found != roulettes.end() ? &found->second : nullptr;
}

// For a chain of 3 stages the indexes 0 to 2 are valid and 3 gives null. The pointer leads into
// `roulettes`, so it must not be kept across a new shared configuration.
const JackpotRoulette* PersonalJackpot::GetJackpotRoulette(std::int32_t type, std::int32_t index) const {
    const Chain* chain = GetJackpotRoulettesOrNull(type);
    // A negative stage from the server names no stage, like one past the chain's end.
    if (chain == nullptr || index < 0 || static_cast<std::size_t>(index) >= chain->size()) return nullptr;
    return &(*chain)[static_cast<std::size_t>(index)];
}

Client::GameTimer PersonalJackpot::GetTimerFor(const JackpotAspect& jp) const {
    return Client::GameTimer(jp.Period(), timeContext);
}

// Both shares must lie strictly above their thresholds; a share equal to its threshold is not
// enough.
bool PersonalJackpot::IsSoon(const JackpotAspect* jpOrNull) const {
    if (jpOrNull == nullptr) return false;
    const Client::GameTimer timer = GetTimerFor(*jpOrNull);
    // NOTE: the elapsed time counts only past the period's end, so while a period runs the share
    // is 0 and the badge stays off for any threshold of 0 or more.
    const double timeShare =
        static_cast<double>(timer.ElapsedTimeMs()) / std::max(0.0001, static_cast<double>(timer.Duration()));
    const std::int32_t stage = jpOrNull->RouletteIndex();
    // The largest stage number is excluded first, since adding 1 to it would overflow.
    const JackpotRoulette* next = stage < std::numeric_limits<std::int32_t>::max()
                                      ? GetJackpotRoulette(jpOrNull->JackpotType(), stage + 1)
                                      : nullptr;
    const JackpotRoulette* current = GetJackpotRoulette(jpOrNull->JackpotType(), stage);
    // A jackpot on its last stage has no next one to approach, so it is never soon.
    if (next == nullptr || current == nullptr) return false;
    const double span = static_cast<double>(next->Limit) - static_cast<double>(current->Limit);
    // With limits of 100 and 300 and 250 gold bars the share is (250 - 100) / 200 = 0.75. Two
    // equal limits give 0 instead of a division by zero.
    const double goldShare =
        span == 0 ? 0.0 : (static_cast<double>(jpOrNull->GoldBars()) - static_cast<double>(current->Limit)) / span;
    // Until a client configuration arrives both thresholds are 0.
    const JackpotClientConfig thresholds = clientConfig.value_or(JackpotClientConfig{});
    return timeShare > thresholds.isSoonStageTimeProgress && goldShare > thresholds.isSoonGoldbarsProgress;
}

void PersonalJackpot::InfoJackpotsSeen() {
    // Walks the copy from `GetJackpots`, so the loop does not depend on `aspects` staying
    // unchanged during the calls.
    for (JackpotAspect* aspect : GetJackpots()) aspect->MarkSeen();
}

// `count` is written in both cases: an unknown type gives false and 0, while a known jackpot
// without gold gives true and 0.
bool PersonalJackpot::TryGetGoldBarCount(std::int32_t itemType, std::int32_t& count) const {
    for (const auto& [type, aspect] : aspects) {
        if (type == itemType) {
            count = aspect->GoldBars();
            return true;
        }
    }
    count = 0;
    return false;
}

void PersonalJackpot::HandleShareConfig(const SharedConfig& config) {
    // Each configuration replaces the former one whole; without the clearing, its stages would be
    // appended to the old chains.
    roulettes.clear();
    for (const auto& chain : config.jackpot()) {
        // Creates the chain on first use, so a type listed without stages still has an empty
        // chain, and a type listed twice has its stages joined in order.
        Chain& stages = roulettes[chain.type_id()];
        for (const auto& roulette : chain.roulette()) {
            std::vector<ItemOrBonus> sectors;
            sectors.reserve(static_cast<std::size_t>(roulette.sector_size()));
            for (const auto& sector : roulette.sector()) sectors.push_back(ItemOrBonus::fromProto(&sector));
            stages.emplace_back(roulette.limit(), std::move(sectors));
        }
    }
}

void PersonalJackpot::HandleClientConfig(const Client::ClientConfig& config) {
    // Replaces both thresholds together, and `IsSoon` uses them from its next call.
    clientConfig = Client::Section<JackpotClientConfig>(config, Client::ClientConfig::kJackpot);
}

void PersonalJackpot::HandleNotification(Enums::NotificationType notificationType, const ItemNotify& notify) {
    // A spin result while no minigame listens is dropped. The stage notification needs nothing.
    if (notificationType == Enums::NotificationType::PersonalJackPot && !evPlayNotification.Empty()) {
        evPlayNotification.Invoke(notify.arg1());
    }
}

// A second jackpot of a type takes over the entry of the first and keeps its place in the list,
// which preserves the one-per-type rule.
void PersonalJackpot::OnCreate(JackpotAspect* jackpot) {
    const std::int32_t type = jackpot->JackpotType();
    auto found = std::find_if(aspects.begin(), aspects.end(), [type](const auto& entry) { return entry.first == type; });
    if (found != aspects.end()) {
        found->second = jackpot;
    } else {
        aspects.emplace_back(type, jackpot);
    }
    // The timer name holds the item id, so the successor's timer does not overwrite that of the
    // jackpot it replaced.
    timers.Set(jackpot->TimerId(), GetTimerFor(*jackpot));
}

void PersonalJackpot::OnUpdate(JackpotAspect* jackpot) {
    // Set again at each update because the item's period may have changed with it.
    timers.Set(jackpot->TimerId(), GetTimerFor(*jackpot));
    if (jackpot->Active()) {
        Engine::Log::InfoF("[PersonalJackpot] [Update] '{0}' Active {1}/{2} Roulette={3}", jackpot->VisualStyle(),
                           jackpot->Rolls(), jackpot->RollsMax(), jackpot->RouletteIndex());
    } else {
        Engine::Log::InfoF("[PersonalJackpot] [Update] '{0}' Num={1} Roulette={2}", jackpot->VisualStyle(),
                           jackpot->GoldBars(), jackpot->RouletteIndex());
    }
    // Fired on every update, even when the gold is unchanged, so listeners must read the count
    // themselves. The timer is already current when either event runs.
    EvGoldBarsChanged.Invoke();
    evUpdate.Invoke(*jackpot);
}

void PersonalJackpot::OnRemove(JackpotAspect* jackpot) {
    const std::int32_t type = jackpot->JackpotType();
    // Only the entry that holds this aspect: a replaced jackpot's late removal leaves its
    // successor in place.
    std::erase_if(aspects, [type, jackpot](const auto& entry) { return entry.first == type && entry.second == jackpot; });
    // Done even when the entry now belongs to a successor: the name is this item's own, so only
    // its timer goes.
    timers.Unset(jackpot->TimerId());
}

}  // namespace Varko::Jackpot
