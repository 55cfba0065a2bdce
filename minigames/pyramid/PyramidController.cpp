/*
 * Keeps the list of pyramid friends and the register rewards in step with the server's items and
 * turns their changes into events. The constructor hooks up three sources: friend aspects drive
 * the list and the last-seen stamps, the pyramid aspect drives the rewards and the intro flag, and
 * notifications go straight out through `EvBonus` without touching either. The aspect handlers
 * change the state first and raise their event last, so a listener that calls back into the
 * controller reads the new state.
 */
#include "minigames/pyramid/PyramidController.h"

#include <algorithm>

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/Timestamps.h"
#include "engine/Log.h"
#include "minigames/pyramid/PyramidControllerAspect.h"
#include "minigames/pyramid/PyramidFriendAspect.h"
#include "server/protocol/NotificationReaders.h"

namespace Varko::Pyramid {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

PyramidController::PyramidController(Core::Timestamps& timestamps, Client::ServerClient& client, Core::PopUpFactory* popUpFactory)
    : timestamps(timestamps), popUpFactory(popUpFactory) {
    // The callbacks capture `this`, so the controller has to stay at one address for as long as
    // the client can call them. `client` itself is not stored.
    client.RegisterActor<PyramidFriendAspect>([this](Client::ActorBuilder<PyramidFriendAspect>& builder) {
        builder.OnCreate([this](PyramidFriendAspect* aspect) { OnFriendCreate(aspect); })
            .OnUpdate([this](PyramidFriendAspect* aspect) { OnFriendUpdate(aspect); })
            .OnRemove([this](PyramidFriendAspect* aspect) { OnFriendRemove(aspect); });
    });
    client.RegisterActor<PyramidControllerAspect>([this](Client::ActorBuilder<PyramidControllerAspect>& builder) {
        builder.OnUpdate([this](PyramidControllerAspect* aspect) { OnControllerUpdate(aspect); });
    });
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotifications(type, notify); });
}

PyramidController::~PyramidController() = default;

PyramidController::Rewards PyramidController::CalculateAdvancedRewards(const Rewards& base, const Rewards& full) {
    // The flag marks a match whatever the counts, so an entry that matches with an equal or
    // smaller count lands in neither part of the result. With 100 of an item in `base`, and 150 of
    // it plus an unrelated entry in `full`, the result is the unrelated entry, then 50 of the
    // item.
    std::vector<bool> matched(full.size(), false);
    Rewards differences;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const ItemOrBonus& entry = full[i];
        for (const ItemOrBonus& baseEntry : base) {
            if (!entry.Same(baseEntry)) continue;
            matched[i] = true;
            if (entry.IsItem() && entry.ItemCount() > baseEntry.ItemCount()) {
                differences.emplace_back(entry.Item()->Sub(baseEntry.ItemCount()), std::nullopt);
            }
        }
    }
    Rewards result;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (!matched[i]) result.push_back(full[i]);
    }
    result.insert(result.end(), differences.begin(), differences.end());
    return result;
}

std::int32_t PyramidController::BonusCount() const {
    // A friend with both a bonus and invite rewards counts once.
    return static_cast<std::int32_t>(std::count_if(friends.begin(), friends.end(), [](const PyramidFriendAspect* aspect) {
        return !aspect->Bonus().IsEmpty() || !aspect->Rewards().empty();
    }));
}

std::vector<std::int64_t> PyramidController::FirstTierFriendIds() const {
    std::vector<std::int64_t> ids;
    for (const PyramidFriendAspect* aspect : friends) {
        if (aspect->SubLevel() == 0) ids.push_back(aspect->UserId());
    }
    return ids;
}

void PyramidController::HandleNotifications(Enums::NotificationType type, const ItemNotify& notify) {
    if (type != Enums::NotificationType::Pyramid) return;
    const auto read = BrisenKovald::Protocol::Notifications::PyramidNotify::Read(notify);
    std::optional<ItemUnit> unit;
    // Without a reward `unit` stays empty, and the event still goes out with the user id alone.
    if (read.hasReward) unit = ItemUnit::FromPackedType(read.reward.packedType, read.reward.count);
    EvBonus.Invoke(read.value, unit);
}

void PyramidController::OnFriendCreate(PyramidFriendAspect* aspect) {
    friends.push_back(aspect);
    EvUpdated.Invoke(*aspect, false);
}

void PyramidController::OnFriendUpdate(PyramidFriendAspect* aspect) {
    timestamps.Set(aspect->TimestampId(), aspect->LastSeen());
    Engine::Log::InfoF("[PyramidController] [OnUpdate] friend {0} of tier {1}: {2} last seen {3}; {4} friends to collect from",
                       aspect->UserId(), aspect->SubLevel(), aspect->TimestampId(), aspect->LastSeen(), BonusCount());
    EvUpdated.Invoke(*aspect, false);
}

void PyramidController::OnFriendRemove(PyramidFriendAspect* aspect) {
    // The stamp and the list entry go before the event, so `Friends` and `BonusCount` no longer
    // include this friend when the listeners run.
    timestamps.Unset(aspect->TimestampId());
    const auto found = std::find(friends.begin(), friends.end(), aspect);
    if (found != friends.end()) {
        friends.erase(found);
    } else {
        Engine::Log::ErrorF("[PyramidController] [OnRemoveEntry] Unknown friend: {0}", aspect->SubLevel());
    }
    EvUpdated.Invoke(*aspect, true);
}

void PyramidController::OnControllerUpdate(PyramidControllerAspect* aspect) {
    // Set first, because the next line takes the difference against it.
    registerReward = {aspect->BaseReward()};
    advancedRegisterReward = CalculateAdvancedRewards(registerReward, aspect->Rewards());
    showIntro = aspect->ShowIntro();
    EvUpdateState.Invoke();
}

}  // namespace Varko::Pyramid
