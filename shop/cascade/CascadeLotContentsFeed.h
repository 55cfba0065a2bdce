#pragma once
// Hands a cascade lot's contents to its animated entry views, which only show what they are fed.

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::CascadeOffers {

class CascadeItemOrBonusPackView;
class CascadeLot;
class CascadeLotView;
class CascadeMainItemView;

/// Sits on the lot view's object. Until the lot's step is the one to buy, the entry views show the
/// lot's own contents. When the step becomes the active one they change from the contents of the
/// step before it (the lot bought just now: the next lot view down the column) to the lot's own:
/// the other entries bubble and the main item's number runs from the earlier count. A main entry
/// that is no item (a bonus) stays with the lot view's plain main view; an item hides that view,
/// so the main entry shows once.
class CascadeLotContentsFeed final : public Framework::GameBehaviour {
public:
    CascadeLotContentsFeed() = default;
    CascadeLotContentsFeed(const CascadeLotContentsFeed& other);
    ENGINE_CLONEABLE(CascadeLotContentsFeed)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Feeds the entry views from the lot view now.
    void Feed();

    Engine::Ref<CascadeLotView> lotView;
    Engine::Ref<CascadeItemOrBonusPackView> packView;
    Engine::Ref<CascadeMainItemView> mainItemView;

protected:
    void Update() override { Feed(); }

private:
    /// The lot shown below this one in the column (the step before), none for the head.
    [[nodiscard]] std::shared_ptr<CascadeLot> PreviousLot() const;

    std::shared_ptr<CascadeLot> fedLot;
    bool changed = false;
};

}  // namespace Varko::CascadeOffers
