#pragma once

#include <cstdint>
#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Image;
class RichTextLabel;
class SpriteRenderer;
}  // namespace Engine

namespace Varko::Framework::Inventory {

class ItemSpriteContainer;
class ItemColorContainer;

/// The icon and count of one item type. Every change of its values marks it invalid; it repaints
/// in its update hook (or at once through `UpdateState`), at most once per change.
///
/// The icon is the first UI image and the first sprite renderer on its child "Icon" (else on its
/// own object) or below; the sprite comes from the exact packed type's row of `itemSprites`, or is
/// the icon's own sprite at creation when there is no such row.
class ItemUnitView : public GameBehaviour {
public:
    ENGINE_CLONEABLE(ItemUnitView)

    ItemUnitView() = default;
    ItemUnitView(const ItemUnitView&) = default;

    [[nodiscard]] std::int32_t ItemPackedType() const { return itemPackedType; }
    void SetItemPackedType(std::int32_t value);
    [[nodiscard]] std::int64_t ItemCount() const { return itemCount; }
    void SetItemCount(std::int64_t value);
    [[nodiscard]] bool ShowSign() const { return showSign; }
    void SetShowSign(bool value);
    [[nodiscard]] BrisenKovald::Enums::ItemType ItemType() const;
    /// Keeps the current sub-index.
    void SetItemType(BrisenKovald::Enums::ItemType type);

    void InvalidateState() { invalidateState = true; }
    [[nodiscard]] bool IsInvalid() const { return invalidateState; }
    /// Repaints now when invalid.
    void UpdateState();
    [[nodiscard]] Engine::GameObject* IconTransformOrNull() const;

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::RichTextLabel> countText;
    std::shared_ptr<ItemSpriteContainer> itemSprites;
    std::shared_ptr<ItemColorContainer> itemColors;
    bool alwaysShowQuantity = false;
    bool hideQuantityForOne = false;
    std::int32_t maxNumberOfDigits = 3;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    virtual void OnUpdateState();

    bool invalidateState = false;
    bool showSign = true;
    std::int32_t itemPackedType = 0;
    std::int64_t itemCount = 0;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::SpriteRenderer> iconSpriteRenderer;
    Engine::Color defaultColor{1, 1, 1, 1};
    Engine::SpritePtr defaultSprite;
};

}  // namespace Varko::Framework::Inventory
