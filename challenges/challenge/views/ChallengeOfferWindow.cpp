/*
 * Provides derived windows with the attack variant's look and a painted list of rewards. The
 * derived class has to set `challenges` and `challengeId` before calling ShowAttackVariant, which
 * reads the challenge's record through them. PaintRewards fills the container and RewardViews
 * reads the views back from its children, so the container itself is the only list of them.
 */
#include "challenges/challenge/views/ChallengeOfferWindow.h"

#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IChallenges.h"
#include "engine/scene/GameObject.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Challenge::View {

void ChallengeOfferWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    bonusTemplate = map.Map(bonusTemplate);
    bnsContainer = map.Map(bnsContainer);
    attackIcon = map.Map(attackIcon);
    for (auto& header : headers) header = map.Map(header);
}

void ChallengeOfferWindow::ShowAttackVariant() {
    Features::ChallengeInfo info;
    // Leaves the headers and icon as the window was built when there is no record or the challenge
    // is not reversed.
    if (challenges == nullptr || !challenges->ChallengeInfo(challengeId, info) || !info.Reversed) return;
    for (auto& header : headers) {
        if (Framework::TextFormatEntity* text = header.Get()) text->SetFormatItem(Framework::TextFormatItem::FromTextId("text", attackHeaderTextId));
    }
    if (Engine::GameObject* icon = attackIcon.Get()) icon->SetActive(true);
}

// Adds to the container without clearing it, so a second call puts its copies after the first
// ones. With no template or no container nothing is painted.
void ChallengeOfferWindow::PaintRewards(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, float scale) {
    Engine::GameObject* original = bonusTemplate.Get();
    Engine::GameObject* container = bnsContainer.Get();
    if (original == nullptr || container == nullptr) return;
    for (const BrisenKovald::Server::ItemOrBonus& reward : rewards) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*original, container);
        // Needed when the template is kept inactive; RewardViews also passes over inactive
        // children.
        copy->SetActive(true);
        auto* view = copy->GetComponentInChildren<Framework::Inventory::ItemOrBonusView>(true);
        if (view == nullptr) continue;
        view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
        view->UpdateState();
        // Replaces the view's local scale instead of multiplying it, while a scale of exactly 1
        // keeps the one set in the template.
        if (scale != 1.0F) view->GetGameObject().GetTransform().localScale = {scale, scale, 1};
    }
}

std::vector<Framework::Inventory::ItemOrBonusView*> ChallengeOfferWindow::RewardViews() const {
    std::vector<Framework::Inventory::ItemOrBonusView*> views;
    Engine::GameObject* container = bnsContainer.Get();
    if (container == nullptr) return views;
    for (Engine::GameObject* child : container->Children()) {
        // Objects already marked for destruction can still be listed as children, so they are
        // filtered out here.
        if (child->IsDestroyRequested() || !child->ActiveSelf()) continue;
        if (auto* view = child->GetComponentInChildren<Framework::Inventory::ItemOrBonusView>(true)) views.push_back(view);
    }
    return views;
}

}  // namespace Varko::Challenge::View
