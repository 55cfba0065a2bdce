#pragma once
// One building's card on the build panel: what the building offers next, its price and cards.

#include <cstdint>
#include <functional>
#include <memory>

#include "assets/utils/SerializableEvent.h"
#include "core/features/FieldItemPosition.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Material;
class TextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Bundles {
class Sprite;
}

namespace Varko::Locations {

class FieldItemAspect;
struct FieldItemAsset;

/// Offers the building's next decoration, its next level or its repair. The card draws itself
/// only while it is active in the scene; its image draws with its own copy of the material
/// ("_Power" 1 greys it, "_Color" is `unavailable`). A tap builds through `onBuildAction`, or asks
/// for cards (`evOnGet`) when cards are needed and none is held; nothing while its cards fly or
/// while a build waits for the server. Main thread only.
class BuildCard final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BuildCard)
    using BuildAction = std::function<void(BuildCard&)>;

    BuildCard() = default;
    BuildCard(const BuildCard& other);
    BuildCard& operator=(const BuildCard&) = delete;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Framework::TextFormatEntity> price;
    Engine::Ref<Framework::TextFormatEntity> priceFull;
    Engine::Ref<Engine::TextLabel> starsText;
    Engine::Ref<Engine::GameObject> cardContainer;
    float animBuildTime = 0.5F;
    Engine::Color unavailable{1, 1, 1, 1};
    /// The card asks for more cards (the screen's template binds it to its panel's `GetCards`).
    Util::SerializableEvent<> evOnGet{"evOnGet"};

    /// Keeps the four and draws what the building offers. `aspect` and `itemConfig` must
    /// outlive the card or be replaced (`Forget`) before they go.
    void Init(FieldItemAspect* aspect, const FieldItemAsset* itemConfig, BuildAction onBuildAction, bool cardsNeedToRepair);
    /// The building's item is gone.
    void Forget() { aspect = nullptr; }
    void UpdateData();
    void ResetView();
    void OnClick();
    void TryBubble();
    void BanditEffectOnCardAdd();
    void BanditEffectOnCardAddEnd();
    void PlayEffectOnBuild();
    void PlayEffectOnBuild2();
    /// Ends the running effect now (the last flyer of the card has landed).
    void EndEffectNow();

    [[nodiscard]] FieldItemAspect* Aspect() const { return aspect; }
    [[nodiscard]] FieldItemPosition Position() const;
    [[nodiscard]] std::int32_t CardsCount() const { return cardsCount; }
    [[nodiscard]] std::int32_t NewCardsCount() const { return newCardsCount; }
    [[nodiscard]] std::int32_t MaxCards() const { return maxCards; }
    [[nodiscard]] bool CanBuild() const { return !cardsNeedToRepair || cardsCount != 0; }
    [[nodiscard]] bool IsAnimated() const { return cardsFlyEffect || buildingInProcess; }
    [[nodiscard]] bool CardsFlyEffect() const { return cardsFlyEffect; }
    void SetCardsFlyEffect(bool value);
    [[nodiscard]] bool BuildingInProcess() const { return buildingInProcess; }
    void SetBuildingInProcess(bool value);
    /// World position of the cards label (the card itself without one).
    [[nodiscard]] Engine::Vector3 StarPosition() const;
    [[nodiscard]] Engine::GameObject* CardContainer() const { return cardContainer.Get(); }
    [[nodiscard]] const std::shared_ptr<Framework::Bundles::Sprite>& Picture() const { return sprite; }
    [[nodiscard]] const std::shared_ptr<Engine::Material>& ImageMaterial() const { return imageMaterial; }
    [[nodiscard]] float AnimFinTime() const { return animFinTime; }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    /// "_Power", "NoCards" and "CanBuild" for `shown` cards.
    void DrawCardState(std::int32_t shown);
    /// Sets "Effect" until the game time reaches `animFinTime` (one waiting routine at a time).
    void RunEffect();
    [[nodiscard]] Engine::Animator* Anim() const;

    std::shared_ptr<Framework::Bundles::Sprite> sprite;
    FieldItemAspect* aspect = nullptr;
    const FieldItemAsset* itemConfig = nullptr;
    BuildAction onBuildAction;
    std::shared_ptr<Engine::Material> imageMaterial;
    std::int32_t cardsCount = 0;
    std::int32_t newCardsCount = 0;
    std::int32_t maxCards = 0;
    float animFinTime = 0;
    bool cardsNeedToRepair = false;
    bool cardsFlyEffect = false;
    bool buildingInProcess = false;
    bool effectRunning = false;
    bool started = false;
};

}  // namespace Varko::Locations
