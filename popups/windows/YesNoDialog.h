#pragma once
// The two generic dialogs that the pop-up factory fills with a text id.

#include <functional>
#include <string>

#include "popups/windows/WindowBaseView.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Core {

/// A question with buttons, and optionally a condition under which it stays open: when the
/// caller's change event fires and its checker answers false, the dialog closes with `CLOSE`.
/// Once it has started hiding, the change event no longer reaches it.
class YesNoDialog final : public DialogWindowView {
public:
    YesNoDialog() = default;
    /// A copy keeps the message label and starts without a checker.
    YesNoDialog(const YesNoDialog& other) : DialogWindowView(other), textFormat(other.textFormat) {}
    ENGINE_CLONEABLE(YesNoDialog)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Sets the message's format item "text" to the text id (nothing without a message label).
    void SetTextId(const std::string& textId);
    /// Replaces any earlier checker; subscribes `CheckVisibility` to the change event when given.
    /// The subscription is dropped when the dialog starts hiding.
    void SetVisibilityChecker(Engine::Event<>* changeEvent, std::function<bool()> checker);
    /// Closes with `CLOSE` when a checker is set and answers false.
    void CheckVisibility();
    /// Unsubscribes from the change event and forgets the checker.
    void DisposeVisibilityChecker();
    /// Drops the checker, then hides.
    void Hide() override;

    /// The composed text of the message; may be unset.
    Engine::Ref<Framework::TextFormatEntity> textFormat;

private:
    Engine::Event<>* evVisibilityChanged = nullptr;
    Engine::SubscriptionId visibilitySubscription = 0;
    std::function<bool()> visibilityChecker;
};

/// A window that asks the player to wait, with a message.
class WaitingPopup final : public WindowBaseView {
public:
    WaitingPopup() = default;
    ENGINE_CLONEABLE(WaitingPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Sets the message's format item "text" to the text id (nothing without a message label).
    void SetText(const std::string& textId);

    Engine::Ref<Framework::TextFormatEntity> textFormat;
};

}  // namespace Varko::Core
