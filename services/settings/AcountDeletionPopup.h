#pragma once
// Account deletion: confirmations, then the deletion through the game director.

#include <vector>

#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Varko::Settings {

/// The proceed button is interactable only while every confirmation toggle is on (at once with
/// no toggles). A failed deletion shows the failure state; there is no retry.
class AcountDeletionPopup : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(AcountDeletionPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> successObj;
    Engine::Ref<Engine::GameObject> failObj;
    Engine::Ref<Engine::GameObject> firstObj;
    Engine::Ref<Engine::GameObject> waitObj;
    Engine::Ref<Engine::Button> proceedButton;
    std::vector<Engine::Ref<Engine::Toggle>> toggles;

    void OnToggle();
    void ProceedButton();
    void SupportButton();
    void CrashappButton();

protected:
    void Start() override;
};

}  // namespace Varko::Settings
