#pragma once
// The controller of the personal jackpots: the mirrored jackpot items and their roulette chains.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/client/ActorBase.h"
#include "core/features/IGoldBars.h"
#include "engine/Event.h"
#include "server/protocol/Enums.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/JackpotClientConfig.h"
#include "slot/jackpot/JackpotRoulette.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}
namespace Varko::Client {
class GameTimer;
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
class Timers;
}
namespace Varko::Navigation {
class NavigationManager;
}

namespace Varko::Jackpot {

/// The actor of jackpot items (at most one per jackpot type) and the keeper of each type's chain
/// of stages from the shared configuration. The server owns every rule; this only mirrors the
/// items, keeps one named timer per jackpot and forwards spin results.
///
/// Made once by the game context before the player's data, kept for the run; `Reset` does
/// nothing, so jackpots and chains survive a restart until the server's removals and the next
/// shared configuration replace them. Main thread only.
class PersonalJackpot final : public Client::ActorBase<JackpotAspect>, public Features::IGoldBars {
public:
    using Chain = std::vector<JackpotRoulette>;
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using SharedConfig = ::com::brisenkovald::game::protocol::MsgConfig::SharedConfig;

    /// Registers, in order: the actor of `JackpotAspect`, the shared-configuration, notification
    /// and client-configuration handlers. The pop-up factory, the action queue and the navigation
    /// manager (the factory and the navigation manager may be null) are accepted as the composition root passes them; none is
    /// needed here.
    PersonalJackpot(Client::ServerClient& client, Core::PopUpFactory* popupFactory, Core::ActionQueue& popUpQueue,
                    Navigation::NavigationManager* navigationManager, Core::Timers& timers);
    ~PersonalJackpot() override;
    PersonalJackpot(const PersonalJackpot&) = delete;
    PersonalJackpot& operator=(const PersonalJackpot&) = delete;

    /// Restart hook: nothing to do.
    void Reset() {}

    // Queries
    /// Every mirrored jackpot, in the order their types were first added.
    [[nodiscard]] std::vector<JackpotAspect*> GetJackpots() const;
    /// The jackpot of that item id, also one that a newer jackpot of its type replaced here while
    /// its item lives on; null once its item has gone. What a view that plays or shows one jackpot
    /// across frames reads it through.
    [[nodiscard]] JackpotAspect* FindJackpotOrNull(std::int32_t itemId) const;
    /// The item id of a bound jackpot; none for null or an unbound one.
    [[nodiscard]] static std::optional<std::int32_t> ItemIdOf(const JackpotAspect* jackpot);
    /// The jackpot whose period ends first; the first on equal ends; null without jackpots.
    [[nodiscard]] JackpotAspect* NearestJackpotOrNull() const;
    /// The same among the active jackpots.
    [[nodiscard]] JackpotAspect* NearestActiveJackpotOrNull() const;
    [[nodiscard]] std::int32_t NearestJackpotGold() const;
    /// The first jackpot that is active and has spins used.
    [[nodiscard]] JackpotAspect* PlayedBeforeActiveJackpotOrNull() const;
    [[nodiscard]] bool CompletedGradeOnSomeJackpot() const;
    [[nodiscard]] const Chain* GetJackpotRoulettesOrNull(std::int32_t Jtype) const;
    /// Stage `index` of a type's chain; null without a chain or for an index outside it
    /// (negative included).
    [[nodiscard]] const JackpotRoulette* GetJackpotRoulette(std::int32_t type, std::int32_t index) const;
    [[nodiscard]] Client::GameTimer GetTimerFor(const JackpotAspect& jp) const;
    /// The soon badge: past the period's end by more than the time threshold and past the gold
    /// threshold towards the next stage.
    [[nodiscard]] bool IsSoon(const JackpotAspect* jpOrNull) const;
    void InfoJackpotsSeen();
    [[nodiscard]] bool TryGetGoldBarCount(std::int32_t itemType, std::int32_t& count) const override;
    /// The jackpot section of the last client configuration; none before the first.
    [[nodiscard]] const std::optional<JackpotClientConfig>& ClientConfigOrNull() const { return clientConfig; }

    // Handlers
    void HandleShareConfig(const SharedConfig& config);
    void HandleClientConfig(const Client::ClientConfig& config);
    void HandleNotification(BrisenKovald::Enums::NotificationType notificationType, const ItemNotify& notify);

    using ActorBase<JackpotAspect>::OnCreate;
    using ActorBase<JackpotAspect>::OnUpdate;
    using ActorBase<JackpotAspect>::OnRemove;
    void OnCreate(JackpotAspect* jackpot) override;
    void OnUpdate(JackpotAspect* jackpot) override;
    void OnRemove(JackpotAspect* jackpot) override;

    // Events
    /// After every update of a jackpot item.
    Engine::Event<JackpotAspect&> evUpdate;
    /// With the sector number of each spin result, while someone listens.
    Engine::Event<std::int32_t> evPlayNotification;

private:
    std::map<std::int32_t, Chain> roulettes;
    /// In the order the types were added; a replaced entry keeps its place.
    std::vector<std::pair<std::int32_t, JackpotAspect*>> aspects;
    Client::ServerClient& client;
    const BrisenKovald::Server::ITimeContext& timeContext;
    std::optional<JackpotClientConfig> clientConfig;
    Core::Timers& timers;
};

}  // namespace Varko::Jackpot
