#pragma once
// The lower part of the build screen: one card per building, the build plan and the card flights.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/features/FieldItemPosition.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildCardsInfoColumn.h"
#include "locations/build/CardFlyFx.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Locations {

class FieldItemAspect;
class FieldItemSetAsset;
class IBuildScreenContext;

enum class BuildPanelState : std::int32_t {
    /// Panel and header out of sight (after completion).
    MovedAway = 0,
    Hided = 1,
    /// The card row (the initial state).
    Panel = 2,
    /// The build plan.
    Window = 3,
};

/// Holds one `BuildCard` per building of the active location that has a sprite-set entry, in
/// position order; slides between its four states; flies newly won cards into their cards
/// (`CardFlyFx`), flies a copy of a card into its building when a build is confirmed, and places
/// the "noEnergy" hint bubble. Callbacks of its flights test that it still exists.
/// Main thread only.
class BuildPanel final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BuildPanel)
    static constexpr const char* TAG = "Varko/UI/BuildPanel";
    static constexpr const char* NO_ENERGY_HINT = "noEnergy";
    static constexpr float BUILD_FLIGHT_SECONDS = 0.3F;

    BuildPanel() = default;
    BuildPanel(const BuildPanel& other);
    BuildPanel& operator=(const BuildPanel&) = delete;

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> infoPanelsContainer;
    Engine::Ref<BuildCard> cardTemplate;
    Engine::Ref<CardFlyFx> cardFlyFx;
    Engine::Ref<Engine::Animator> fieldAnimator;
    Engine::Ref<BuildCardsInfoColumn> infoColumnTemplate;
    Engine::Ref<Engine::GameObject> dotsSplashFxForCards;
    Engine::Ref<Engine::GameObject> scrolledObj;
    Engine::Ref<Engine::GameObject> noEnergyHintPopup;
    /// Build requests of the cards.
    Engine::Event<BuildCard&> EvOnBuild;

    [[nodiscard]] BuildCard* GetCard(FieldItemPosition position) const;
    void BubbleCard(FieldItemPosition position);
    [[nodiscard]] bool CardsFlyEffect(FieldItemPosition position) const;
    [[nodiscard]] bool BuildingInProcess(FieldItemPosition position) const;
    void OnAspectUpdated(FieldItemPosition position);
    /// The building's item is gone: its card and column stop reading it.
    void OnAspectRemoved(FieldItemPosition position);
    void SetPanelState(BuildPanelState p);
    void OnDragDown();
    void OnDragUp();
    void PaintBigInfo();
    /// Flies a copy of the position's card onto `pointPosition`; `onAnimated` when it lands
    /// (never without a card or when the panel goes first).
    void AnimateBuildProcess(FieldItemPosition position, Engine::Vector3 pointPosition, std::function<void()> onAnimated);
    /// The cards wheel, with the card row shown.
    void GetCards();

    [[nodiscard]] BuildPanelState State() const { return state; }
    [[nodiscard]] const std::map<FieldItemPosition, Engine::Ref<BuildCard>>& Cards() const { return cards; }
    [[nodiscard]] const std::map<FieldItemPosition, Engine::Ref<BuildCardsInfoColumn>>& Columns() const { return cardColumns; }
    [[nodiscard]] CardFlyFx* Flight() const { return cardFlyFxOrNull.Get(); }
    [[nodiscard]] int LocationId() const { return locationId; }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool TryAnimateNewCards();
    void PlaceHintBubble();
    void OnHintChange(const std::string& key);
    void EnsureFieldConfig();
    [[nodiscard]] FieldItemAspect* AspectAt(FieldItemPosition position) const;
    /// The screen this panel belongs to (whose HUD's header follows the state).
    [[nodiscard]] Engine::GameObject& OwnScreen();

    IBuildScreenContext* context = nullptr;
    std::map<FieldItemPosition, Engine::Ref<BuildCard>> cards;
    std::map<FieldItemPosition, Engine::Ref<BuildCardsInfoColumn>> cardColumns;
    std::shared_ptr<FieldItemSetAsset> fieldConfig;
    Engine::Ref<CardFlyFx> cardFlyFxOrNull;
    Engine::Event<const std::string&>* hintChanged = nullptr;
    Engine::SubscriptionId hintId = 0;
    BuildPanelState state = BuildPanelState::Panel;
    std::string locationName;
    int locationId = -1;
    bool cardsNeedToRepair = false;
    bool awaitAnimateNewCardsFl = false;
    bool hintShown = false;
};

}  // namespace Varko::Locations
