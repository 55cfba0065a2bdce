/*
 * Plays a named animator state and keeps the name, which is recorded even when there is no
 * animator.
 */
#include "minigames/shuffle/view/chat/MessageView.h"

#include "engine/animation/Animator.h"

namespace Varko::Shuffle::View::Chat {

void MessageView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

void MessageView::Play(const std::string& state) {
    played = state;
    if (auto* states = animator.Get()) states->Play(state);
}

}  // namespace Varko::Shuffle::View::Chat
