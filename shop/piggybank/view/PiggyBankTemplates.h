#pragma once
// The code-built piggy-bank widget and notice, placed by the composition root in the windows and
// screens that show the bank.

namespace Engine {
class GameObject;
}

namespace Varko::PiggyBank {

class PiggyBankNotification;
class PiggyBankWidget;

struct PiggyBankTemplates final {
    PiggyBankTemplates() = delete;

    /// "PiggyBank": countdown, rewards (a counter pack whose views know "Hide" and "FullEffect"),
    /// the bank's price with "ButtonBuy", "ButtonCollect", the empty description; its animator's
    /// "Add" calls `AnimateCounters`.
    static PiggyBankWidget& BuildWidget(Engine::GameObject& parent);
    /// "PiggyBankNotification": countdown, animator bool "Show".
    static PiggyBankNotification& BuildNotification(Engine::GameObject& parent);
};

}  // namespace Varko::PiggyBank
