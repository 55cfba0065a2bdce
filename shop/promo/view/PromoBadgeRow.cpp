#include "shop/promo/view/PromoBadgeRow.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/IShopViewContext.h"
#include "shop/promo/PromoAspect.h"
#include "shop/promo/PromoController.h"
#include "shop/promo/view/PromoIcon.h"
#include "shop/promo/view/PromoTemplates.h"

namespace Varko::Promo {

void PromoBadgeRow::OnEnable() {
    events.Follow([this](const PromoAspect& aspect) { UpdateSingle(aspect, false); },
                  [this](const PromoAspect& aspect) { Remove(aspect); });
    UpdatePromo();
}

void PromoBadgeRow::OnDisable() { events.Stop(); }

PromoIcon* PromoBadgeRow::IconOrNull(const PromoAspect* aspect) const {
    const auto found = promo.find(aspect);
    return found != promo.end() ? found->second.Get() : nullptr;
}

std::vector<PromoIcon*> PromoBadgeRow::Icons() const {
    std::vector<PromoIcon*> icons;
    Engine::GameObject* parent = iconsContainer.Get();
    if (parent == nullptr) return icons;
    for (Engine::GameObject* child : parent->Children()) {
        if (child->IsDestroyRequested()) continue;
        if (auto* icon = child->GetComponent<PromoIcon>(); icon != nullptr && icon->Aspect() != nullptr) icons.push_back(icon);
    }
    return icons;
}

void PromoBadgeRow::UpdatePromo() {
    PromoController* promos = Shop::InstalledPromosOrNull();
    const std::vector<PromoAspect*> active = promos != nullptr ? promos->ActivePromo() : std::vector<PromoAspect*>{};
    for (auto it = promo.begin(); it != promo.end();) {
        if (std::find(active.begin(), active.end(), it->first) != active.end()) {
            ++it;
            continue;
        }
        if (PromoIcon* icon = it->second.Get()) icon->HideAndDestroy();
        it = promo.erase(it);
    }
    for (const PromoAspect* aspect : active) UpdateSingle(*aspect, true);
}

void PromoBadgeRow::UpdateSingle(const PromoAspect& aspect, bool onEnable) {
    if (!promo.contains(&aspect)) {
        PromoController* promos = Shop::InstalledPromosOrNull();
        if (promos == nullptr || !promos->IsValid(&aspect) || !Accepts(aspect)) return;
        try {
            Shop::IShopViewContext* context = Shop::InstalledShopContextOrNull();
            Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
            if (factory == nullptr) throw std::runtime_error("no pop-up factory");
            const Engine::GameObject& original = factory->GetBundleTemplate(PromoTemplates::BadgePath(aspect.Style()));
            Engine::GameObject* parent = iconsContainer.Get() != nullptr ? iconsContainer.Get() : &GetGameObject();
            Engine::GameObject* object = Engine::Object::Instantiate(original, parent);
            auto* icon = object->GetComponent<PromoIcon>();
            if (icon == nullptr) {
                Engine::Object::Destroy(object);
                throw std::runtime_error("the badge " + aspect.Style() + " has no PromoIcon");
            }
            icon->Init(&aspect);
            if (!onEnable) icon->AnimateShow();
            promo[&aspect] = icon;
        } catch (const std::exception& failure) {
            Engine::Log::ErrorF("[{0}] [UpdateOffer] {1}", RowName(), failure.what());
        }
    }
    Sort();
}

void PromoBadgeRow::Remove(const PromoAspect& aspect) {
    const auto found = promo.find(&aspect);
    if (found == promo.end()) return;
    if (PromoIcon* icon = found->second.Get()) icon->HideAndDestroy();
    promo.erase(found);
}

void PromoBadgeRow::Sort() {
    std::vector<std::pair<std::int64_t, PromoIcon*>> order;
    for (const auto& [aspect, ref] : promo) {
        if (PromoIcon* icon = ref.Get()) order.emplace_back(aspect->Timer()->TimeTo, icon);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string styles;
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i].second->GetGameObject().SetSiblingIndex(static_cast<int>(i));
        styles += (i == 0 ? "" : ", ") + order[i].second->Aspect()->Style();
    }
    if (styles != shownStyles) Engine::Log::InfoF("[{0}] badges: {1}", RowName(), styles);
    shownStyles = std::move(styles);
}

}  // namespace Varko::Promo
