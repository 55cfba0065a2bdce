/*
 * Passes the answer on as the button's active state, if one is set.
 */
#include "hud/menu/JackpotMenuAvalibility.h"

#include "engine/scene/GameObject.h"

namespace Varko::Hud {

void JackpotMenuAvalibility::Apply(bool canBeShowed) {
    if (auto* button = jackpotButton.Get()) button->SetActive(canBeShowed);
}

}  // namespace Varko::Hud
