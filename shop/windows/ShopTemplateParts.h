#pragma once
// The pieces every code-built template of the shop's windows is made of.

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "popups/templates/PopUpTemplates.h"
#include "shop/catalog/ShopLotPriceMode.h"

namespace Engine {
class Button;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
class ItemOrBonusView;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::Shop {

struct ShopTemplateParts final {
    ShopTemplateParts() = delete;
    using ParameterType = Engine::AnimatorControllerParameterType;

    /// Length of every code-built clip.
    static constexpr float CLIP_SECONDS = 0.25F;

    /// An idle controller that only knows its parameters.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Parameters(
        const char* name, std::initializer_list<std::pair<const char*, ParameterType>> list);
    /// Bools "Visibility" and "Opened": appearing calls `OnStartShow` and `OnShown` (which opens
    /// it), opening ends with `OnOpened`.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> ChestController();
    /// A HUD badge's look: `visible` (a bool) shows it from `firstState` and hides it through
    /// "Hide", a clip that raises `hideEvent` at its end; `extra` parameters besides.
    struct BadgeLook {
        const char* name;
        const char* firstState;
        const char* visible;
        const char* hideClip;
        const char* hideEvent;
        /// "Hide" goes back to `firstState` (else it ends there: the event removes the badge).
        bool hiddenAgain;
        std::initializer_list<std::pair<const char*, ParameterType>> extra;
    };
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> BadgeController(const BadgeLook& look);
    /// The bool `visible` shows the canvas group of the animator's own object and hides it again;
    /// until it is first set, the object keeps the look its template built.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> ShownGroupController(const char* name, const char* visible);
    /// The pop-up window controller that also knows the bool "Collecting": while it holds, the
    /// collect button ("ButtonOk") is hidden and takes no press.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> CollectingWindowController();
    /// A child with a rectangle.
    static Engine::GameObject& Child(Engine::GameObject& parent, const char* name);
    /// A label with a composed text.
    static Framework::TextFormatEntity* Composed(Engine::GameObject& parent, const char* name);
    static Engine::Button* Button(Engine::GameObject& parent, const char* name, const char* caption);
    /// A reward view on the object: an item with its icon image and its count, always shown.
    static Framework::Inventory::ItemOrBonusView* RewardView(Engine::GameObject& object);
    /// A reward list whose inactive sample has an animator with "Visibility", which shows and hides
    /// the slot. `hiddenUntilShown`: the slots start hidden (goods that fly into them).
    static Framework::Inventory::ItemOrBonusPackView* Pack(Engine::GameObject& parent, const char* name,
                                                          bool hiddenUntilShown = false);
    /// A price widget in the mode, with its in-app and in-game parts.
    static View::ShopLotPriceView* Price(Engine::GameObject& parent, ShopLotPriceMode mode);

    /// A pop-up root with its window view, sounds and title.
    template <typename Window>
    static Window& Shell(Engine::GameObject& root, const char* title) {
        Core::PopUpTemplates::Root(root);
        auto* window = root.AddComponent<Window>();
        window->showAudioId = "PopupShow";
        window->hideAudioId = "PopupHide";
        Core::PopUpTemplates::Label(root, "Title", title);
        return *window;
    }
};

}  // namespace Varko::Shop
