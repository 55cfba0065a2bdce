#include "popups/templates/ClickBinding.h"

#include "popups/windows/WindowBaseView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Varko::Core {

ClickBinding::Handler ClickBinding::DialogButton(std::int32_t state) {
    return [state](Engine::GameObject& self) {
        if (auto* dialog = self.GetComponentInParent<DialogWindowView>()) {
            dialog->OnButtonClickedAndHide(static_cast<DialogCompleteState>(state));
        }
    };
}

void ClickBinding::OnEnable() {
    button = GetComponent<Engine::Button>();
    if (Engine::Button* target = button.Get()) {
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
