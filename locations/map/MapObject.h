#pragma once
// One town of the world map: one location's state, scale, place on the strip, bubble and taps.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
class SpriteRenderer;
}
namespace Varko::Framework::Bundles {
class Sprite;
}

namespace Varko::Locations {

class LocationShieldView;

/// Draws what `UpdateView` is told; talks to no manager. The overlays of an enterable built town,
/// by priority: the hammer hides the reward, the advert sign and the upgrade arrow; a waiting
/// reward hides the sign and the arrow; an allowed sign hides the arrow. Main thread only.
class MapObject final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(MapObject)

    MapObject() = default;
    MapObject(const MapObject& other);
    MapObject& operator=(const MapObject&) = delete;

    std::string locationName;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> damageEffect;
    Engine::Ref<Engine::GameObject> rewardPic;
    Engine::Ref<Engine::GameObject> notificationPic;
    Engine::Ref<Engine::GameObject> hammerPic;
    Engine::Ref<Engine::GameObject> upgradePic;
    Engine::Ref<Engine::GameObject> adsSpeedupPic;
    Engine::Ref<Engine::GameObject> resizedObject;
    Engine::Ref<LocationShieldView> shield;
    /// Shows the location's icon; optional.
    Engine::Ref<Engine::SpriteRenderer> townSpriteRenderer;
    /// Raised with `locationName` by a tap.
    Engine::Event<const std::string&> evOnClick;

    /// Binds the shield badge to the location and shows `icon` in the sprite renderer, when the
    /// town has one (a null icon leaves the renderer as it is).
    void SetLocationId(std::int32_t id, std::shared_ptr<Framework::Bundles::Sprite> icon);
    void UpdateView(bool isLast, bool canEnter, bool damaged, bool fullBuilded, bool hasReward, bool haveSomethingToBuildOrFix,
                    bool canUpgradeArrow, bool cantUpgrade, bool hasAdsSpeedup, bool canSee);
    void SetScale(float sc);
    void MoveToBasePos();
    void AnimateBubble(std::function<void()> onComplete);
    /// Bound to the end of the bubble animation.
    void OnBubblePlayed();
    void OnClick();

    [[nodiscard]] Engine::Vector3 BasePos() const { return basePos; }
    [[nodiscard]] bool IsLast() const { return isLast; }
    [[nodiscard]] bool CanEnter() const { return canEnter; }
    [[nodiscard]] const std::shared_ptr<Framework::Bundles::Sprite>& Icon() const { return icon; }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    std::function<void()> onBubbleCompleteHandlerOrNull;
    std::shared_ptr<Framework::Bundles::Sprite> icon;
    Engine::Vector3 basePos{};
    bool isLast = false;
    bool canEnter = false;
    bool canSee = false;
    bool damaged = false;
    bool fullBuilded = false;
    bool hasReward = false;
};

}  // namespace Varko::Locations
