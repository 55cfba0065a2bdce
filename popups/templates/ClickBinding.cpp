/*
 * Connects button clicks to handlers that look for their target by searching upwards from the
 * clicked object, so each copy of a template acts on its own window. The listener lives from
 * OnEnable to OnDisable, and the close handlers carry a DialogCompleteState as a plain integer
 * until the click.
 */
#include "popups/templates/ClickBinding.h"

#include "popups/windows/WindowBaseView.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Varko::Core {

void ClickBinding::DialogClose::operator()(Engine::GameObject& self) const {
    if (auto* dialog = self.GetComponentInParent<DialogWindowView>()) {
        dialog->OnButtonClickedAndHide(static_cast<DialogCompleteState>(state));
        return;
    }
    // A plain window's button bound as a dialog's: the press can close nothing.
    Engine::Log::WarningF("[ClickBinding] {0} is bound to a dialog's close but no dialog is above it", self.Name());
}

ClickBinding::Handler ClickBinding::DialogButton(std::int32_t state) { return DialogClose{state}; }

ClickBinding::Handler ClickBinding::WindowButton(std::int32_t state) {
    return OnOwner<WindowBaseView>([state](WindowBaseView& window) {
        // The status is set before the hide starts, so code that runs during the hide already
        // reads the new one.
        window.SetCloseStatus(static_cast<DialogCompleteState>(state));
        if (!window.Hiding()) window.HideAndDestroy();
    });
}

void ClickBinding::OnEnable() {
    button = GetComponent<Engine::Button>();
    if (Engine::Button* target = button.Get()) {
        // The listener holds a Ref instead of `this` and looks it up on each click, so a binding
        // that has gone is skipped.
        Engine::Ref<ClickBinding> self(this);
        clickId = target->OnClick().AddListener([self] {
            ClickBinding* binding = self.Get();
            if (binding != nullptr && binding->onClick) binding->onClick(binding->GetGameObject());
        });
    }
}

void ClickBinding::OnDisable() {
    if (Engine::Button* target = button.Get()) target->OnClick().RemoveListener(clickId);
    clickId = 0;
}

}  // namespace Varko::Core
