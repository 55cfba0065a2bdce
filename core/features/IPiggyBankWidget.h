#pragma once
// What the slot machine's prize window uses of the piggy bank's widget.

namespace Engine {
class GameObject;
}

namespace Varko::Features {

/// The part of the piggy bank's scene widget that other features drive; the widget (a component)
/// implements it, and they find it on its object with `GetComponent`. Main thread only.
class IPiggyBankWidget {
public:
    virtual ~IPiggyBankWidget() = default;

    /// When the piggy bank can be collected: sends its collect action and answers true.
    virtual bool TryCollect() = 0;
    /// Plays the widget's "Add" animation.
    virtual void Replenish() = 0;
    /// In collect mode: hands the widget's reward views to the carrier that flies them to the HUD.
    virtual void OnSlotToCarrierTransfer() = 0;
    /// Where rewards that fly into the piggy bank land (null: none).
    [[nodiscard]] virtual Engine::GameObject* Target() = 0;
};

}  // namespace Varko::Features
