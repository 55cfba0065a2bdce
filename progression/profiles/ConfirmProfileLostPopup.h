#pragma once
// Asks before the player gives up the profile of the higher level.

#include <functional>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "services/web/WebRecords.h"

namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Profiles::VIew {
class ProfileView;
}

namespace Varko::Profiles::View {

/// Shows the profile that would be lost; yes and no both close it, `Result` tells which.
class ConfirmProfileLostPopup final : public Util::Components::StateComponent {
public:
    static constexpr const char* CONFIG_FIELD = "ConfirmProfileLostPopup";

    ConfirmProfileLostPopup() = default;
    ConfirmProfileLostPopup(const ConfirmProfileLostPopup& other);
    ENGINE_CLONEABLE(ConfirmProfileLostPopup)

    /// Opens the configured template; `hideAction` gets `Result` once the window has hidden.
    static void Show(Core::PopUpFactory& factory, const Services::UserDesc& lostProfile, std::function<void(bool)> hideAction);
    static void BuildTemplate(Engine::GameObject& root);

    [[nodiscard]] const Services::UserDesc& Profile() const { return profile; }
    void SetProfile(const Services::UserDesc& value);
    [[nodiscard]] bool Result() const { return result; }
    void OnButtonYes();
    void OnButtonNo();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<VIew::ProfileView> profileView;
    Engine::Ref<Core::WindowBaseView> windowView;

protected:
    void OnUpdateState() override;

private:
    void Close(bool answer);

    Services::UserDesc profile;
    bool result = false;
};

}  // namespace Varko::Profiles::View
