#pragma once
// Picks the bonus widget of a bonus's type from a template table and shows the bonus in it.

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "slot/bonuses/views/BonusView.h"

namespace Varko::Framework::Bundles {
class TemplateContainer;
}

namespace Varko::Bonuses {

class BonusAspectBase;

/// A different bonus marks the view; the next frame (or `UpdateState`) destroys the widget made
/// last and makes one from the table's row named after the bonus type ("BanditCoinsFactor"), under
/// `container` or this object. A missing table, row or template logs an error and makes nothing.
class BonusTemplateView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BonusTemplateView)

    BonusTemplateView() = default;
    BonusTemplateView(const BonusTemplateView& other);

    [[nodiscard]] BonusAspectBase* BonusAspect() const { return bonusAspect; }
    void SetBonusAspect(BonusAspectBase* aspect);
    void UpdateState();
    [[nodiscard]] BonusView* CurrentView() const { return bonusView.Get(); }

    std::shared_ptr<Framework::Bundles::TemplateContainer> bonusTemplates;
    Engine::Ref<Engine::GameObject> container;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Update() override { UpdateState(); }

private:
    void Rebuild();

    Engine::Ref<BonusView> bonusView;
    BonusAspectBase* bonusAspect = nullptr;
    bool invalidState = false;
};

}  // namespace Varko::Bonuses
