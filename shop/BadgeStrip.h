#pragma once
// A strip of badges of styled server items (promos, contextual offers): one badge per showable
// item, made from the style bundle's badge template and kept in the strip's order.

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/IShopViewContext.h"

namespace Varko::Shop {

/// `Aspect` has `Style()`; `Icon` (a component on the badge template) has `Init(const Aspect*)`,
/// `AnimateShow()`, `HideAndDestroy()` and `Aspect()`. A badge made while the strip is being
/// enabled keeps the template's first state, a later one is shown with its animation. A missing
/// template or icon is logged as "[<strip>] [UpdateOffer] <failure>"; the other badges are still
/// ordered. Each change of the badges' order is logged as "[<strip>] badges: <styles>".
template <typename Aspect, typename Icon>
class BadgeStrip : public Framework::GameBehaviour {
public:
    /// The badge of an item, or null.
    [[nodiscard]] Icon* IconOrNull(const Aspect* aspect) const {
        const auto found = badges.find(aspect);
        return found != badges.end() ? found->second.Get() : nullptr;
    }
    /// The badges of present items, in their order on screen.
    [[nodiscard]] std::vector<Icon*> Icons() const {
        std::vector<Icon*> icons;
        Engine::GameObject* parent = iconsContainer.Get();
        if (parent == nullptr) return icons;
        for (Engine::GameObject* child : parent->Children()) {
            if (child->IsDestroyRequested()) continue;
            if (auto* icon = child->GetComponent<Icon>(); icon != nullptr && icon->Aspect() != nullptr) icons.push_back(icon);
        }
        return icons;
    }

    Engine::Ref<Engine::GameObject> iconsContainer;

protected:
    BadgeStrip() = default;
    BadgeStrip(const BadgeStrip& other) : GameBehaviour(other), iconsContainer(other.iconsContainer) {}
    void CloneStrip(const Engine::CloneMap& map) { iconsContainer = map.Map(iconsContainer); }

    /// The items that may have a badge now, in their owner's order.
    [[nodiscard]] virtual std::vector<Aspect*> ShowableItems() const = 0;
    /// Whether an item without a badge gets one.
    [[nodiscard]] virtual bool CanShow(const Aspect& aspect) const = 0;
    /// The badge template's path relative to "Assets/Varko/".
    [[nodiscard]] virtual std::string BadgePath(const Aspect& aspect) const = 0;
    /// The strip's order: whether `a` stands before `b`.
    [[nodiscard]] virtual bool Before(const Aspect& a, const Aspect& b) const = 0;
    [[nodiscard]] virtual const char* StripName() const = 0;

    /// Drops the badges of items no longer showable, then updates every showable item.
    void UpdateAll() {
        const std::vector<Aspect*> showable = ShowableItems();
        for (auto it = badges.begin(); it != badges.end();) {
            if (std::find(showable.begin(), showable.end(), it->first) != showable.end()) {
                ++it;
                continue;
            }
            if (Icon* icon = it->second.Get()) icon->HideAndDestroy();
            it = badges.erase(it);
        }
        for (const Aspect* aspect : showable) UpdateOne(*aspect, true);
    }

    void UpdateOne(const Aspect& aspect, bool onEnable) {
        if (!badges.contains(&aspect) && CanShow(aspect)) {
            try {
                IShopViewContext* context = InstalledShopContextOrNull();
                Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
                if (factory == nullptr) throw std::runtime_error("no pop-up factory");
                const Engine::GameObject& original = factory->GetBundleTemplate(BadgePath(aspect));
                Engine::GameObject* parent = iconsContainer.Get() != nullptr ? iconsContainer.Get() : &GetGameObject();
                Engine::GameObject* object = Engine::Object::Instantiate(original, parent);
                auto* icon = object->GetComponent<Icon>();
                if (icon == nullptr) {
                    Engine::Object::Destroy(object);
                    throw std::runtime_error("the badge of " + aspect.Style() + " has no icon");
                }
                icon->Init(&aspect);
                if (!onEnable) icon->AnimateShow();
                badges[&aspect] = icon;
            } catch (const std::exception& failure) {
                Engine::Log::ErrorF("[{0}] [UpdateOffer] {1}", StripName(), failure.what());
            }
        }
        Sort();
    }

    void Remove(const Aspect& aspect) {
        const auto found = badges.find(&aspect);
        if (found == badges.end()) return;
        if (Icon* icon = found->second.Get()) icon->HideAndDestroy();
        badges.erase(found);
    }

private:
    void Sort() {
        std::vector<std::pair<const Aspect*, Icon*>> order;
        for (const auto& [aspect, ref] : badges) {
            if (Icon* icon = ref.Get()) order.emplace_back(aspect, icon);
        }
        std::stable_sort(order.begin(), order.end(), [this](const auto& a, const auto& b) { return Before(*a.first, *b.first); });
        std::string styles;
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i].second->GetGameObject().SetSiblingIndex(static_cast<int>(i));
            styles += (i == 0 ? "" : ", ") + order[i].first->Style();
        }
        if (styles != shownStyles) Engine::Log::InfoF("[{0}] badges: {1}", StripName(), styles);
        shownStyles = std::move(styles);
    }

    std::map<const Aspect*, Engine::Ref<Icon>> badges;
    /// The styles of the badges in their order, as last logged.
    std::string shownStyles;
};

}  // namespace Varko::Shop
