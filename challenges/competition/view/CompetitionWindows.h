#pragma once
// The competition's windows and the small views other screens place: the offer, the result, the
// badge and the switch.

#include <cstdint>
#include <functional>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusPackView;
class ItemOrBonusView;
}
namespace Varko::Competition {
class CompetitionManager;
enum class CompetitionKind : std::int32_t;
}

namespace Varko::Competition::View {

class CompetitionWidget;

/// What a view that follows the competition holds: `Follow` takes the installed manager, runs
/// `update` once and subscribes it to `EvUpdated`; `Stop` unsubscribes. A copy follows nothing.
class CompetitionFollower final {
public:
    CompetitionFollower() = default;
    CompetitionFollower(const CompetitionFollower& /*other*/) {}
    CompetitionFollower& operator=(const CompetitionFollower& /*other*/) { return *this; }

    void Follow(std::function<void()> update);
    void Stop();
    /// The manager followed (the installed one at the last `Follow`), or null.
    [[nodiscard]] CompetitionManager* Manager() const { return manager; }

private:
    CompetitionManager* manager = nullptr;
    Engine::SubscriptionId updated = 0;
};

/// The offer: a text for how the race stands, the competition's rewards, the race (which can
/// replay its history) and a button into the active challenge.
class CompetitionOffer final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(CompetitionOffer)
    CompetitionOffer() = default;
    CompetitionOffer(const CompetitionOffer&) = default;

    void Show() override;
    /// Started when the show animation ends: the race replays its history.
    void ShowHistory();
    void OnShowed() override;
    void OnClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<CompetitionWidget> widget;
    Engine::Ref<Framework::TextFormatEntity> text;
    std::string startTextId;
    std::string winingTextId;
    std::string losingTextId;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;
};

/// The win and lose windows: the result's rewards, claimed and flown to the HUD with one press.
class CompetitionResult final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(CompetitionResult)
    CompetitionResult() = default;
    CompetitionResult(const CompetitionResult&) = default;

    void Show() override;
    void OnClick();
    void Deliver(Framework::Inventory::ItemOrBonusView* view);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;
    Engine::Ref<Engine::GameObject> noReward;

private:
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;
};

/// The notice of the player's team changing place: it shows itself, stays `showDelay` seconds of
/// game time once shown, then hides and destroys itself, so that it never waits on the screen for
/// a press it cannot take.
class TeamPlaceNotice final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(TeamPlaceNotice)
    TeamPlaceNotice() = default;
    TeamPlaceNotice(const TeamPlaceNotice&) = default;

    void OnShowed() override;

    float showDelay = 3.0F;
};

/// The player's team badge, shown while the competition is active.
class CompetitionBadge final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompetitionBadge)
    CompetitionBadge() = default;
    CompetitionBadge(const CompetitionBadge& other)
        : GameBehaviour(other), badge(other.badge), animator(other.animator), competitionCup(other.competitionCup), isBig(other.isBig) {}

    void UpdateState();
    void OnClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Image> badge;
    Engine::Ref<Engine::Animator> animator;
    /// The result's team instead of the running competition's.
    bool competitionCup = false;
    bool isBig = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CompetitionFollower follower;
};

/// Raises whether a competition of its kind is active, for the template to switch parts on.
class CompetitionView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompetitionView)
    CompetitionView() = default;
    CompetitionView(const CompetitionView& other) : GameBehaviour(other), kind(other.kind), bindings(other.bindings) {}

    void UpdateState();
    void OnClick();

    /// Challenge by default.
    CompetitionKind kind{1};
    Engine::Event<bool> competitionActive;
    Engine::Event<bool> competitionInactive;
    /// The template's wiring of the two events, copied with the view.
    struct Bindings {
        std::function<void(Engine::GameObject&, bool)> active;
        std::function<void(Engine::GameObject&, bool)> inactive;
    } bindings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CompetitionFollower follower;
};

}  // namespace Varko::Competition::View
