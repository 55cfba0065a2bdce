#pragma once
// A small window that sells the lots of one shop group outside the main shop window.

#include <string>

#include "engine/scene/Object.h"
#include "shop/windows/ShopWindowBase.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Shop {

class BaseLotView;
class BaseLotsView;
class SpecialGroupView;

/// Shows the group (after the untyped group replacement) with a description of its first item
/// and a title; redraws on catalogue updates. Opening sends "payments:shop_<PageId>:begin" once
/// the group id is set (the factory enables the window after its set-up), and every purchase
/// sends ":begin" again. A lot with a store price is bought through the store, one priced only in
/// game currency for it; success sends ":complete" and closes the window. HUD bars are blocked
/// while it is enabled. `DeactivateEvent` fires when it is destroyed.
class SpecialShopPopup final : public ShopWindowBase {
public:
    SpecialShopPopup() = default;
    SpecialShopPopup(const SpecialShopPopup& other);
    ENGINE_CLONEABLE(SpecialShopPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::string& GroupId() const { return groupId; }
    void SetGroupId(std::string value);
    [[nodiscard]] const std::string& TitleTextId() const { return titleTextId; }
    void SetTitleTextId(std::string value);
    [[nodiscard]] float ToolFactor() const { return toolFactor; }
    void SetToolFactor(float value);
    /// The part of the group id after its first "."; the whole id without one.
    [[nodiscard]] std::string PageId() const;
    [[nodiscard]] bool PurchaseCompleted() const { return purchaseCompleted; }
    void OnBuyProduct(BaseLotsView& lotsView, BaseLotView& lotView);

    Framework::KeyedEvent<SpecialShopPopup&> DeactivateEvent;

    Engine::Ref<Core::WindowBaseView> window;
    Engine::Ref<SpecialGroupView> groupView;
    Engine::Ref<Framework::TextFormatEntity> descriptionFormat;
    Engine::Ref<Framework::TextFormatEntity> titleFormat;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnDestroy() override;
    void OnWindowEnabled() override;
    void OnUpdateState() override;

private:
    std::string groupId;
    std::string titleTextId;
    float toolFactor = 0;
    bool purchaseCompleted = false;
    Engine::Ref<SpecialGroupView> subscribedGroup;
};

}  // namespace Varko::Shop
