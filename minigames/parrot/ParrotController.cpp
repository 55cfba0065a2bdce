/*
 * Links the server's parrot item to the window and its views. Item creation either opens the
 * window or ends the game, updates and removal are passed on through EvUpdated, and reward
 * notifications through EvRewarded. The window and views reach back through Collect and Finish,
 * which do nothing while no item is held. Other code reads the counts and timings from here.
 */
#include "minigames/parrot/ParrotController.h"

#include "assets/config/GameConfig.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/items.pb.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Parrot {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;

ParrotController::ParrotController(Client::ServerClient& client, Core::PopUpFactory* popUpFactory, StartedSource started)
    : popUpFactory(popUpFactory), started(std::move(started)) {
    // The handlers capture the bare `this`, so the controller must stay alive for as long as the
    // client may call them.
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& clientConfig) { HandleClientConfig(*clientConfig); });
    client.RegisterActor<ParrotAspect>(this);
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

ParrotController::~ParrotController() = default;

void ParrotController::Collect(std::int32_t parrotIndex) {
    if (parrotAspect != nullptr) parrotAspect->Collect(parrotIndex);
}

void ParrotController::Finish() {
    if (parrotAspect != nullptr) parrotAspect->Finish();
}

void ParrotController::ShowParrot() {
    Core::PopUpFactory::LogShow("ShowParrot");
    const auto gameConfig = popUpFactory != nullptr ? popUpFactory->GetGameConfig() : nullptr;
    Engine::GameObject* original = gameConfig ? gameConfig->ParrotMinigame.Template() : nullptr;
    if (original == nullptr) {
        Engine::Log::Warning("[PopUpFactory] [ShowParrot] the window is missing from this client");
        return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

void ParrotController::HandleClientConfig(const Client::ClientConfig& clientConfig) {
    // The window copies this config in Start and a view copies it in Init, so new values reach the
    // next parrot's lifetime but not the pauses of an open window.
    config = Client::Section<ParrotClientConfig>(clientConfig, Client::ClientConfig::kParrot);
}

void ParrotController::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    if (type != Enums::NotificationType::ParrotResult) return;
    const std::int32_t index = notify.arg1();
    const ItemOrBonus reward = ItemOrBonus::Unpack(notify.item());
    Engine::Log::InfoF("ParrotController parrotIndex {0} => {1}", index, reward.ToString());
    EvRewarded.Invoke(index, reward);
}

void ParrotController::OnCreate(ParrotAspect* created) {
    // Stored first, because Finish below goes through this pointer. An empty `started` function
    // counts as not started.
    parrotAspect = created;
    if (started && started()) {
        ShowParrot();
    } else {
        // A game met among the start-up items is over: no window interrupts the start.
        Finish();
    }
}

void ParrotController::OnUpdate(ParrotAspect* /*updated*/) { EvUpdated.Invoke(); }

void ParrotController::OnRemove(ParrotAspect* removed) {
    // The removal of an older item must not clear a newer one that has already taken its place.
    if (removed != parrotAspect) return;
    // Cleared before the event, since the window's listener asks IsActive to tell a removed game
    // from a changed one.
    parrotAspect = nullptr;
    EvUpdated.Invoke();
}

}  // namespace Varko::Parrot
