/*
 * Connects a minigame action to the server client, which then passes it server messages and item
 * notifications. The constructor does all the registering, and the code is compiled here for the
 * attack and raid aspects.
 */
#include "locations/attack/MinigameAction.h"

#include <google/protobuf/message.h>

#include "core/client/ServerClient.h"
#include "locations/attack/ActionAttackAspect.h"
#include "locations/raid/ActionRaidAspect.h"

namespace Varko::Locations {

template <typename Aspect>
MinigameAction<Aspect>::MinigameAction(Core::Counters& counters, Client::ServerClient& client, Services::IUserInfoDirectory& users,
                                       Core::ActionQueue& actionQueue, Features::IMinigameNavigation& navigation,
                                       Features::IJournalNotices& journal)
    : counters(counters), users(users), actionQueue(actionQueue), navigation(navigation), journal(journal) {
    // The client is given `this` three times, so the action must stay at its address for as long
    // as the client may call it.
    client.RegisterActor<Aspect>(this);
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) { OnServerMessage(message); });
    client.RegisterNotificationHandler([this](BrisenKovald::Enums::NotificationType type, const Client::ServerClient::ItemNotify& notify) {
        HandleNotification(type, notify);
    });
}

// The two minigame items.
template class MinigameAction<ActionAttackAspect>;
// The constructor's body is visible only here, so a further aspect needs its own line or it will
// not link.
template class MinigameAction<ActionRaidAspect>;

}  // namespace Varko::Locations
