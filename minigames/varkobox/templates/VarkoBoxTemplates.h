#pragma once
// The code-built parts of the reward boxes: a box widget, the shop page that holds one per kind,
// the HUD's counter and badge.

#include <string>

namespace Engine {
class GameObject;
}

namespace Varko::VarkoBox {

class VarkoBoxCounter;
class VarkoBoxNotification;
class VarkoBoxWidget;

struct VarkoBoxTemplates final {
    VarkoBoxTemplates() = delete;

    /// The styles of the two earnable kinds, which the shop's reward-box page shows.
    static constexpr const char* REGULAR_STYLE = "varko_box_regular_earnable";
    static constexpr const char* SUPER_STYLE = "varko_box_super_earnable";

    /// A box widget of `style` below `parent` (named after the style): open, close and info
    /// buttons, title, open label, timer, count, the box's lot price and the reward.
    static VarkoBoxWidget& BuildWidget(Engine::GameObject& parent, const std::string& style);
    /// The shop window's reward-box page content: one widget per earnable kind.
    static void BuildShopPage(Engine::GameObject& page);
    /// The HUD's counter of available boxes ("VarkoBoxCounter" below `parent`).
    static VarkoBoxCounter& BuildCounter(Engine::GameObject& parent);
    /// The HUD's badge ("VarkoBoxNotification" below `parent`): animator bool "Show", the count,
    /// and a tap that opens the shop on its reward-box page.
    static VarkoBoxNotification& BuildNotification(Engine::GameObject& parent);
};

}  // namespace Varko::VarkoBox
