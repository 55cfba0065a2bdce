#pragma once
// One server profile (name, avatar, level) as the account-linking pop-ups show it.

#include <optional>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "services/web/WebRecords.h"

namespace Engine {
class TextLabel;
}
namespace Varko::Util::UI {
class AvatarLoader;
}

namespace Varko::Profiles::VIew {

/// A nameless profile (or none) shows the localised "ui.anonymous"; without a profile the avatar
/// and the level are empty. Every reference is optional. Main thread only.
class ProfileView final : public Util::Components::StateComponent {
public:
    ProfileView() = default;
    ProfileView(const ProfileView& other);
    ENGINE_CLONEABLE(ProfileView)

    [[nodiscard]] const std::optional<Services::UserDesc>& Profile() const { return profile; }
    /// A different profile repaints.
    void SetProfile(std::optional<Services::UserDesc> value);

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::TextLabel> nameLabel;
    Engine::Ref<Util::UI::AvatarLoader> avatarImage;
    Engine::Ref<Engine::TextLabel> levelLabel;

protected:
    void OnUpdateState() override;

private:
    std::optional<Services::UserDesc> profile;
};

}  // namespace Varko::Profiles::VIew
