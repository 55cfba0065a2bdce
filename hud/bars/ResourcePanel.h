#pragma once
// The common part of the coins and the diamonds bars.

#include <cstdint>

#include "core/features/IShopWindows.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "hud/bars/BarSync.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Animator;
class Button;
}
namespace Varko::Player {
class PlayerData;
}

namespace Varko::Hud {

class CoinsCounter;

/// Mirrors one resource of `PlayerData` into its counter under the bar-sync rule, counts when the
/// effect hub asks for its item type and plays the icon's "Bubble" after a count upwards. The plus
/// button opens the shop on the resource's page.
class ResourcePanel : public Framework::GameBehaviour {
public:
    ResourcePanel(const ResourcePanel& other);

    /// Bound to the bar's plus button.
    void OnShopButton();
    [[nodiscard]] bool WasIncreased() const { return wasIncreased; }

    Engine::Ref<CoinsCounter> counter;
    /// The plus button; its click calls `OnShopButton`.
    Engine::Ref<Engine::Button> shopButton;

protected:
    using ItemType = BrisenKovald::Enums::ItemType;

    ResourcePanel() = default;

    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] virtual std::int64_t Value(const Player::PlayerData& player) const = 0;
    [[nodiscard]] virtual Engine::SubscriptionId SubscribeChange(Player::PlayerData& player, std::function<void()> handler) = 0;
    virtual void UnsubscribeChange(Player::PlayerData& player, Engine::SubscriptionId id) = 0;
    [[nodiscard]] virtual ItemType CounterType() const = 0;
    [[nodiscard]] virtual Features::ShopPageType ShopPage() const = 0;
    /// The class's once-per-run flag and warning of a start while the bars are blocked.
    [[nodiscard]] virtual bool& LoggedError() const = 0;
    [[nodiscard]] virtual const char* StartWarning() const = 0;
    [[nodiscard]] virtual Engine::Animator* IconOrNull() const = 0;
    [[nodiscard]] virtual const char* ClassName() const = 0;

private:
    void Sync();
    void OnAnimateCounter(ItemType type, std::int64_t delta, float animTime);
    void OnAnimComplete();

    Player::PlayerData* playerData = nullptr;
    BarSync bars;
    Engine::SubscriptionId changeId = 0;
    Engine::SubscriptionId clickId = 0;
    bool wasIncreased = false;
    /// The id of the completion listener on the counter while enabled; 0 while disabled.
    std::uint64_t animCompleteId = 0;
};

}  // namespace Varko::Hud
