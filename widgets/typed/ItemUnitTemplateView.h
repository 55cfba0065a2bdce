#pragma once
// Views that swap in a whole template per type, from a template table keyed by the enum name.

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Component.h"
#include "server/items/BonusDesc.h"
#include "server/protocol/Enums.h"

namespace Varko::Framework::Bundles {
class TemplateContainer;
}
namespace Varko::Util {
class ConsumableView;
}

namespace Varko::Util::UI {

class ContentInfo;

/// Shows one item type by a `ConsumableView` template of `library` (row id = the type's name).
class ItemUnitTemplateView : public Engine::Component {
public:
    ENGINE_CLONEABLE(ItemUnitTemplateView)

    [[nodiscard]] ConsumableView* CurrenViewOrNull() const;
    [[nodiscard]] BrisenKovald::Enums::ItemType CurrentId() const { return currentId; }
    /// Replaces the content with a copy of the type's template; without a row the view ends
    /// without content (logged).
    void SetType(BrisenKovald::Enums::ItemType type);
    void SetCount(std::int64_t count);
    /// The template of the type's row, or none (logged).
    [[nodiscard]] Engine::GameObject* GetTemplate(BrisenKovald::Enums::ItemType type) const;

    std::shared_ptr<Framework::Bundles::TemplateContainer> library;

private:
    BrisenKovald::Enums::ItemType currentId = BrisenKovald::Enums::ItemType::none;
    Engine::Ref<ConsumableView> currenObj;
    Engine::Ref<Engine::GameObject> currentContent;
};

/// Shows one bonus by a template whose parts a `ContentInfo` lists, with its factor and duration.
class BonusTemplateUiView : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BonusTemplateUiView)

    [[nodiscard]] ContentInfo* CurrenViewOrNull() const;
    [[nodiscard]] BrisenKovald::Enums::BonusType Type() const { return type; }
    void SetType(BrisenKovald::Enums::BonusType bonusType);
    /// The template and, for the factor bonuses and the shop discount, the factor and duration texts.
    void SetDesc(const BrisenKovald::Server::BonusDesc& desc);
    [[nodiscard]] Engine::GameObject* GetTemplate(BrisenKovald::Enums::BonusType bonusType) const;

    std::shared_ptr<Framework::Bundles::TemplateContainer> library;

private:
    BrisenKovald::Enums::BonusType type{};
    Engine::Ref<ContentInfo> currenObj;
    Engine::Ref<Engine::GameObject> currentContent;
};

}  // namespace Varko::Util::UI
