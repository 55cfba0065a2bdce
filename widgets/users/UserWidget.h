#pragma once
// The view component every feature embeds to show a player.

#include <cstdint>
#include <optional>
#include <string>

#include "core/features/IUserView.h"
#include "core/views/framework/ViewEntity.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "widgets/users/OwnNameMode.h"
#include "widgets/users/UserFormat.h"

namespace Engine {
class GameObject;
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Util::UI {
class AvatarLoader;
}

namespace Varko::Framework::Users {

class UserInfo;
class UserInfoManager;

/// Shows one user (name, level, avatar, VIP sign, background, user id) as its format says. It
/// is never polled: `UserWidgetFormatChangedHandlingSystem` subscribes its entity to the user's
/// id after every format change, and `UserWidgetUpdateSystem` repaints it in the frames in which
/// it is tagged `Invalid` (a format change, or a change of its user's record). Every reference is
/// optional. Main thread only.
class UserWidget final : public ViewEntity, public Features::IUserView {
public:
    UserWidget() = default;
    UserWidget(const UserWidget& other);
    ENGINE_CLONEABLE(UserWidget)

    [[nodiscard]] const std::optional<UserFormat>& Format() const { return format; }
    /// Stores the format and marks the widget `Changed`.
    void SetFormat(UserFormat value);
    /// Tags the entity `Changed` (nothing while it has no entity).
    void MarkChanged();
    /// Tags the entity `Invalid`.
    void Invalidate();
    /// Shows or hides the avatar's object.
    void AvatarSetActive(bool active) override;
    /// `SetFormat(UserFormat::FromUserId(userId))`.
    void ShowUser(std::int64_t userId) override { SetFormat(UserFormat::FromUserId(userId)); }
    /// `OverrideDefault`: `hasDefaultName`; `OverrideAll`: true; `None`: false.
    [[nodiscard]] bool CheckOwnNameMode(bool hasDefaultName) const;

    /// Paints the widget from the directory (which requests an unknown user); `ownVip` is the
    /// VIP mode's state, shown for the own record.
    void Repaint(UserInfoManager& directory, bool ownVip, const Localization::LocalizationManager* localization);

    void OnCloned(const Engine::CloneMap& map) override;

    std::optional<UserFormat> format;
    Engine::Ref<TextFormatEntity> labelLevel;
    Engine::Ref<TextFormatEntity> labelName;
    Engine::Ref<TextFormatEntity> labelUserId;
    Engine::Ref<Util::UI::AvatarLoader> avatar;
    Engine::Ref<Engine::Image> playerBackground;
    Engine::SpritePtr ownPlayerBackground;
    Engine::SpritePtr normalPlayerBackground;
    OwnNameMode ownNameMode = OwnNameMode::None;
    Engine::Ref<Engine::GameObject> vipSign;
    /// Text id of the fixed own name.
    std::string defaultMyName;
    bool displayShortName = false;

    /// Repaints so far (tests and benchmarks count them).
    std::int64_t repaints = 0;

protected:
    void OnCreateEntity() override;
};

}  // namespace Varko::Framework::Users
