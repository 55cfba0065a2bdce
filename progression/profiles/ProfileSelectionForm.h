#pragma once
// The choice between the two profiles a social link found.

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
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

/// Shows the first and second profile; a choice of the strictly lower-level one asks first
/// (`ConfirmProfileLostPopup`) whether the other may be lost. Closing without a choice reports
/// `NoChoice`. When the form goes it raises `deactivateEvent` with itself. Main thread only.
class ProfileSelectionForm final : public Util::Components::StateComponent {
public:
    static constexpr std::int32_t NoChoice = std::numeric_limits<std::int32_t>::min();
    static constexpr const char* CONFIG_FIELD = "ProfileSelectionPopup";

    ProfileSelectionForm() = default;
    ProfileSelectionForm(const ProfileSelectionForm& other);
    ENGINE_CLONEABLE(ProfileSelectionForm)

    /// Opens the configured template with the profiles; `action` receives the chosen index
    /// (`NoChoice` when closed without one) when the form goes.
    static void Show(Core::PopUpFactory& factory, const std::vector<Services::UserDesc>& profiles,
                     std::function<void(std::int32_t)> action);
    static void BuildTemplate(Engine::GameObject& root);

    [[nodiscard]] const std::vector<Services::UserDesc>& Profiles() const { return profiles; }
    void SetProfiles(std::vector<Services::UserDesc> value);
    [[nodiscard]] std::int32_t SelectedProfileIndex() const { return selectedProfileIndex; }
    /// Bound to the choice buttons: 0 for the first profile, 1 for the second.
    void OnProfileSelected(std::int32_t profileIndex);

    void OnCloned(const Engine::CloneMap& map) override;

    /// Raised once, with the form, when it goes.
    Engine::Event<ProfileSelectionForm&> deactivateEvent;

    Engine::Ref<VIew::ProfileView> profileView1;
    Engine::Ref<VIew::ProfileView> profileView2;
    Engine::Ref<Core::WindowBaseView> windowView;

protected:
    void OnExpose() override;
    void OnUpdateState() override;
    void OnDestroy() override;

private:
    void Choose(std::int32_t profileIndex);

    std::int32_t selectedProfileIndex = NoChoice;
    std::vector<Services::UserDesc> profiles;
    bool deactivated = false;
};

}  // namespace Varko::Profiles::View
