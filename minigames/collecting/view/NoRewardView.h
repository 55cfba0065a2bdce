#pragma once
// The panel of an empty collect box: the restart offer, with the restart tool the player holds or
// the alternative price.

#include <string>

#include "assets/animation/IAnimationComplete.h"
#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemUnit.h"

namespace Engine {
class Animator;
class ParticleSystem;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemUnitView;
}

namespace Varko::Collecting {
class ToolView;
}

namespace Varko::Collecting::View {

/// Animator: bools "Visibility" and "Buttons" (the restart buttons, bound in the screen template
/// to its pay operations; they take presses only while shown, so a press made as the panel
/// appears waits for the choice rather than paying early); the state "Appear" ends the appearance. Repaints once a frame while a
/// price, the player or the player's restart tools changed.
class NoRewardView final : public Util::Components::StateComponent, public Framework::Animation::IReceiverOfExitState {
public:
    ENGINE_CLONEABLE(NoRewardView)
    NoRewardView() = default;
    NoRewardView(const NoRewardView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const BrisenKovald::Server::ItemUnit& Price() const { return price; }
    void SetPrice(const BrisenKovald::Server::ItemUnit& value);
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& AltPrice() const { return altPrice; }
    void SetAltPrice(const BrisenKovald::Server::ItemUnit& value);
    [[nodiscard]] Features::IPlayerData* Player() const { return player; }
    void SetPlayer(Features::IPlayerData* value);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool value);
    [[nodiscard]] bool ButtonsVisible() const;
    void SetButtonsVisible(bool value);

    Engine::Routine ShowRoutine();
    void Show();
    void Hide();

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<ToolView> toolView;
    Engine::Ref<Framework::Inventory::ItemUnitView> priceView;
    Engine::Ref<Engine::ParticleSystem> raysEffect;
    Engine::Ref<Framework::TextFormatEntity> tooltipTextFormat;
    std::string useToolTooltipId;
    std::string buyTooltipId;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    BrisenKovald::Server::ItemUnit price = BrisenKovald::Server::ItemUnit::EMPTY;
    BrisenKovald::Server::ItemUnit altPrice = BrisenKovald::Server::ItemUnit::EMPTY;
    Features::IPlayerData* player = nullptr;
    Engine::SubscriptionId playerSubscription = 0;
    bool isAppear = false;

    void SetButtonsInteractable(bool value);
};

}  // namespace Varko::Collecting::View
