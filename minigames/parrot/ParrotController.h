#pragma once
// The parrot game's controller: the granted game's item, its timings and its rewards.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "minigames/parrot/ParrotAspect.h"
#include "minigames/parrot/ParrotClientConfig.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Parrot {

/// Follows the one parrot item. A game granted once the game has started opens the parrot window
/// (`ShowParrot`); one that arrives with the start-up items is ended at once with `MarkRead`.
/// The server decides every reward. Made once by the game context (row 74). Main thread only.
class ParrotController final : public Client::ActorBase<ParrotAspect> {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    /// Whether the game context has started.
    using StartedSource = std::function<bool()>;

    /// Registers, in order: the client-configuration handler, the actor of `ParrotAspect` and
    /// the notification handler. The factory may be null (no window opens).
    ParrotController(Client::ServerClient& client, Core::PopUpFactory* popUpFactory, StartedSource started);
    ~ParrotController() override;
    ParrotController(const ParrotController&) = delete;
    ParrotController& operator=(const ParrotController&) = delete;

    [[nodiscard]] bool IsActive() const { return parrotAspect != nullptr; }
    [[nodiscard]] std::int32_t NumberOfSteps() const { return parrotAspect != nullptr ? parrotAspect->NumberOfSteps() : 0; }
    [[nodiscard]] std::int32_t UsedSteps() const { return parrotAspect != nullptr ? parrotAspect->UsedSteps() : 0; }
    [[nodiscard]] const ParrotClientConfig& Config() const { return config; }

    void Collect(std::int32_t parrotIndex);
    void Finish();
    /// Opens the configured window `ParrotMinigame`; logs "[PopUpFactory] [ShowParrot]".
    void ShowParrot();

    void HandleClientConfig(const Client::ClientConfig& clientConfig);
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

    using ActorBase<ParrotAspect>::OnCreate;
    using ActorBase<ParrotAspect>::OnUpdate;
    using ActorBase<ParrotAspect>::OnRemove;
    void OnCreate(ParrotAspect* created) override;
    void OnUpdate(ParrotAspect* updated) override;
    void OnRemove(ParrotAspect* removed) override;

    Engine::Event<> EvUpdated;
    /// A parrot's reward: its index and the reward.
    Engine::Event<std::int32_t, const BrisenKovald::Server::ItemOrBonus&> EvRewarded;

private:
    ParrotAspect* parrotAspect = nullptr;
    Core::PopUpFactory* popUpFactory;
    StartedSource started;
    ParrotClientConfig config;
};

}  // namespace Varko::Parrot
