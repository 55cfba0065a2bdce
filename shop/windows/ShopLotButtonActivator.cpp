/*
 * Turns the buy button on when either price kind shows for the lot, otherwise off.
 */
#include "shop/windows/ShopLotButtonActivator.h"

#include "engine/scene/GameObject.h"

namespace Varko::Shop::View {

void ShopLotButtonActivator::OnUpdateState() {
    if (Engine::GameObject* button = buttonObject.Get()) button->SetActive(InAppPrice() || InGamePrice());
}

}  // namespace Varko::Shop::View
