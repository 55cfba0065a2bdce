/*
 * Paints one optional profile into whichever of the name, avatar and level widgets are set.
 * SetProfile stores a changed value and invalidates the state, and OnUpdateState does the
 * painting.
 */
#include "progression/profiles/ProfileView.h"

#include <string>

#include "assets/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "widgets/WidgetContext.h"
#include "widgets/avatars/AvatarLoader.h"

namespace Varko::Profiles::VIew {

namespace {

// Two empty values are equal, and an empty one never equals a filled one. A field left out of this
// comparison would not cause a repaint when it alone changes.
bool Same(const std::optional<Services::UserDesc>& a, const std::optional<Services::UserDesc>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->Id == b->Id && a->SocialId == b->SocialId && a->Name == b->Name && a->AvatarUrl == b->AvatarUrl &&
           a->Level == b->Level;
}

}  // namespace

ProfileView::ProfileView(const ProfileView& other)
    : StateComponent(other), nameLabel(other.nameLabel), avatarImage(other.avatarImage), levelLabel(other.levelLabel) {}

// Redirects the copied references from the source's widgets to the clone's.
void ProfileView::OnCloned(const Engine::CloneMap& map) {
    nameLabel = map.Map(nameLabel);
    avatarImage = map.Map(avatarImage);
    levelLabel = map.Map(levelLabel);
}

void ProfileView::SetProfile(std::optional<Services::UserDesc> value) {
    if (Same(value, profile)) return;
    profile = std::move(value);
    InvalidateState();
}

void ProfileView::OnUpdateState() {
    if (Engine::TextLabel* label = nameLabel.Get()) {
        if (profile && !profile->Name.empty()) {
            label->SetText(profile->Name);
        } else {
            // With no localisation manager the label is cleared, so a reused view does not keep
            // the previous profile's name.
            const Framework::Localization::LocalizationManager* localization = Framework::Widgets::LocalizationOrNull();
            label->SetText(localization != nullptr ? localization->GetText("ui.anonymous") : std::string());
        }
    }
    if (Util::UI::AvatarLoader* avatar = avatarImage.Get()) avatar->RefreshByUrl(profile ? profile->AvatarUrl : std::string());
    if (Engine::TextLabel* label = levelLabel.Get()) label->SetText(profile ? std::to_string(profile->Level) : std::string());
}

}  // namespace Varko::Profiles::VIew
