/*
 * Mirrors the overlap of tab colliders with the area into each tab's selected flag; other tabs are
 * not touched, so several can be selected at once.
 */
#include "shop/windows/ShopPageTrigger.h"

#include "engine/scene/GameObject.h"
#include "shop/windows/TabReference.h"

namespace Varko::Shop::View {

void ShopPageTrigger::OnTriggerEnter2D(Engine::BoxCollider2D& other) {
    if (auto* reference = other.GetGameObject().GetComponent<TabReference>()) reference->SetSelected(true);
}

void ShopPageTrigger::OnTriggerExit2D(Engine::BoxCollider2D& other) {
    if (auto* reference = other.GetGameObject().GetComponent<TabReference>()) reference->SetSelected(false);
}

}  // namespace Varko::Shop::View
