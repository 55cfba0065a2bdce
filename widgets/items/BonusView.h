#pragma once

#include <cstdint>
#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Image;
class RichTextLabel;
class SpriteRenderer;
}  // namespace Engine

namespace Varko::Framework::Inventory {

class BonusSpriteContainer;

/// How a bonus view writes the factor: not at all, "×2", "2", or "%25" (percent sign first).
enum class BonusFactorMode : std::int32_t { None = 0, Normal = 1, Count = 2, Percent = 3 };

/// The icon, factor and duration of one timed bonus. A factor of -1 marks a view whose values
/// were never set: its texts stay empty.
class BonusView : public GameBehaviour {
public:
    ENGINE_CLONEABLE(BonusView)

    BonusView() = default;
    BonusView(const BonusView&) = default;

    [[nodiscard]] float Factor() const { return factor; }
    void SetFactor(float value);
    /// Seconds.
    [[nodiscard]] std::int32_t Duration() const { return duration; }
    void SetDuration(std::int32_t value);
    [[nodiscard]] BrisenKovald::Enums::BonusType BonusType() const { return bonusType; }
    void SetBonusType(BrisenKovald::Enums::BonusType value);

    [[nodiscard]] bool IsInvalid() const { return invalidateState; }
    void UpdateState();
    [[nodiscard]] Engine::GameObject* IconTransformOrNull() const;

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::RichTextLabel> factorText;
    Engine::Ref<Engine::RichTextLabel> durationText;
    std::shared_ptr<BonusSpriteContainer> bonusSprites;
    BonusFactorMode factorMode = BonusFactorMode::None;
    bool showDuration = false;
    bool showFactor = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    virtual void OnUpdateState();

    BrisenKovald::Enums::BonusType bonusType{};
    float factor = -1;
    std::int32_t duration = -1;
    bool invalidateState = false;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::SpriteRenderer> iconSpriteRenderer;
    Engine::SpritePtr defaultSprite;
};

}  // namespace Varko::Framework::Inventory
