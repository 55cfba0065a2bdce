#pragma once
// The jackpot minigame's tray of won prizes, flown to the HUD when the window closes.

#include <memory>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Jackpot {

class JackpotRewardItemView;

/// A row of slots that fill from the first: a prize of a kind already in the tray charges that
/// slot, any other fills the next free one (none when every slot is full). `FlyBonus` sends every
/// filled slot along an arc to its reward's HUD place (or to the tray itself), 0.1 s apart, with
/// one splash per place at the first arrival.
class JackpotRewardView final : public Framework::GameBehaviour {
public:
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;

    ENGINE_CLONEABLE(JackpotRewardView)

    JackpotRewardView() = default;
    JackpotRewardView(const JackpotRewardView& other);

    [[nodiscard]] bool IsEmpty() const;
    void AddItem(const ItemOrBonus& iob, float duration);
    Engine::Routine AddItemAsync(ItemOrBonus iob, float duration);
    void FlyBonus();
    [[nodiscard]] Engine::GameObject& GetPlace(const ItemOrBonus& reward);
    /// The control point of an arc from `from` to `to`: beside the middle of the line, offset by a
    /// random share (0 to `bezierPower`) of the line turned by a quarter turn.
    [[nodiscard]] static Engine::Vector3 GetBezier(Engine::Vector3 from, Engine::Vector3 to, float bezierPower);

    std::vector<Engine::Ref<JackpotRewardItemView>> itemViews;
    /// Template paths of the trail made on a flying reward and of the splash at its target.
    std::string traceFxTemplate;
    std::string dotsSplashEffectTemplate;
    /// Above the window: flying rewards and splashes live there.
    Engine::Ref<Engine::GameObject> topAnimLayer;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    [[nodiscard]] JackpotRewardItemView* SameSlotOrNull(const ItemOrBonus& iob) const;
    [[nodiscard]] JackpotRewardItemView* FreeSlotOrNull() const;

    /// The places whose first arrival makes a splash; shared with the flights, which outlive the
    /// tray.
    std::shared_ptr<std::vector<Engine::Ref<Engine::GameObject>>> awaitingSplash =
        std::make_shared<std::vector<Engine::Ref<Engine::GameObject>>>();
};

}  // namespace Varko::Jackpot
