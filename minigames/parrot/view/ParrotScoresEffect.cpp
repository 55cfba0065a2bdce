/*
 * Hands its item view a shared copy of the reward, so the caller's object need not outlive the
 * call, and books its own destruction in the same step.
 */
#include "minigames/parrot/view/ParrotScoresEffect.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Parrot {

void ParrotScoresEffect::OnCloned(const Engine::CloneMap& map) { itemOrBonus = map.Map(itemOrBonus); }

void ParrotScoresEffect::Init(const BrisenKovald::Server::ItemOrBonus& value) {
    if (auto* view = itemOrBonus.Get()) view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(value));
    Engine::Object::Destroy(&GetGameObject(), lifetime);
}

}  // namespace Varko::Parrot
