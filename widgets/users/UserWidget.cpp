/*
 * Paints one user's data into whichever labels, images and objects are attached. Setting a format
 * only tags the entity; the systems later turn that tag into a subscription and a call to Repaint,
 * which picks the record and writes it out. An unknown user is first painted from an empty record,
 * then again once the server's answer has updated it.
 */
#include "widgets/users/UserWidget.h"

#include <memory>

#include "assets/text/StringUtil.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/views/framework/Tags.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "widgets/avatars/AvatarLoader.h"
#include "widgets/users/UserInfo.h"
#include "widgets/users/UserInfoManager.h"

namespace Varko::Framework::Users {

// The copied references still point at the source's objects until OnCloned maps them to the
// clone's own. The repaints counter is not copied, so a clone starts at 0.
UserWidget::UserWidget(const UserWidget& other)
    : ViewEntity(other),
      Features::IUserView(other),
      format(other.format),
      labelLevel(other.labelLevel),
      labelName(other.labelName),
      labelUserId(other.labelUserId),
      avatar(other.avatar),
      playerBackground(other.playerBackground),
      ownPlayerBackground(other.ownPlayerBackground),
      normalPlayerBackground(other.normalPlayerBackground),
      ownNameMode(other.ownNameMode),
      vipSign(other.vipSign),
      defaultMyName(other.defaultMyName),
      displayShortName(other.displayShortName) {}

void UserWidget::OnCloned(const Engine::CloneMap& map) {
    labelLevel = map.Map(labelLevel);
    labelName = map.Map(labelName);
    labelUserId = map.Map(labelUserId);
    avatar = map.Map(avatar);
    playerBackground = map.Map(playerBackground);
    vipSign = map.Map(vipSign);
}

// The entity must exist before it can be tagged. Marking it here picks up a format set earlier,
// when SetFormat had no entity to tag.
void UserWidget::OnCreateEntity() {
    CreateEntity();
    MarkChanged();
    AddEntityComponentObject(this);
}

void UserWidget::SetFormat(UserFormat value) {
    format = value;
    MarkChanged();
}

void UserWidget::MarkChanged() { AddEntityComponent<Changed>(); }

void UserWidget::Invalidate() { AddEntityComponent<Invalid>(); }

void UserWidget::AvatarSetActive(bool active) {
    if (Util::UI::AvatarLoader* loader = avatar.Get()) loader->GetGameObject().SetActive(active);
}

bool UserWidget::CheckOwnNameMode(bool hasDefaultName) const {
    switch (ownNameMode) {
        case OwnNameMode::OverrideDefault: return hasDefaultName;
        case OwnNameMode::OverrideAll: return true;
        case OwnNameMode::None: break;
    }
    return false;
}

void UserWidget::Repaint(UserInfoManager& directory, bool ownVip, const Localization::LocalizationManager* localization) {
    // Returns before the counter, so a widget without a format keeps what it shows and counts no
    // repaint.
    if (!format || format->kind == UserFormatKind::None) return;
    std::shared_ptr<UserInfo> record;
    if (format->kind == UserFormatKind::Me) {
        record = directory.MyInfo();
    } else if (format->UserId == 0) {
        record = std::make_shared<UserInfo>(0);
    } else {
        record = directory.GetUserInfo(format->UserId);
    }
    ++repaints;

    if (TextFormatEntity* name = labelName.Get()) {
        // An empty own name counts as the default one. With OverrideDefault, an empty name shows
        // the defaultMyName text while "Ann" shows as it is; with OverrideAll, both show
        // defaultMyName.
        if (record->IsMe() && CheckOwnNameMode(record->Name().empty())) {
            name->SetFormatItem(TextFormatItem::FromTextId("name", defaultMyName));
        } else {
            Util::StringUtil::SetUserName(name, true, record->Anonymous(), record->Name(), localization, "name",
                                          displayShortName);
        }
    }
    if (TextFormatEntity* level = labelLevel.Get()) level->SetFormatItem(TextFormatItem::FromNumber("level", record->Level(), 0));
    if (Util::UI::AvatarLoader* loader = avatar.Get()) loader->RefreshByUrl(record->Avatar());
    // For the own record the sign follows ownVip, not the record's Premium value.
    if (Engine::GameObject* sign = vipSign.Get()) sign->SetActive(record->IsMe() ? ownVip : record->Premium());
    // The background changes only when both sprites are set; with just one, it stays as it is for
    // everybody.
    if (Engine::Image* background = playerBackground.Get(); background != nullptr && ownPlayerBackground && normalPlayerBackground) {
        background->SetSprite(record->IsMe() ? ownPlayerBackground : normalPlayerBackground);
    }
    if (TextFormatEntity* id = labelUserId.Get()) id->SetFormatItem(TextFormatItem::FromRawText("userId", std::to_string(record->Id())));
}

}  // namespace Varko::Framework::Users
