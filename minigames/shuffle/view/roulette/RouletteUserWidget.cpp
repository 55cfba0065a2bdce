/*
 * Stores the cell's user id and passes it on to the user view and the listeners.
 */
#include "minigames/shuffle/view/roulette/RouletteUserWidget.h"

#include "widgets/users/UserWidget.h"

namespace Varko::Shuffle::View::Roulette {

void RouletteUserWidget::OnCloned(const Engine::CloneMap& map) { userWidget = map.Map(userWidget); }

void RouletteUserWidget::UpdateUser(std::int64_t id) {
    userId = id;
    // For id 0 the view keeps its last user; only hasUser reports the empty cell.
    if (auto* user = userWidget.Get(); user != nullptr && id != 0) user->ShowUser(id);
    hasUser.Invoke(id != 0);
}

}  // namespace Varko::Shuffle::View::Roulette
