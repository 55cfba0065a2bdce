/*
 * Fills the invitation screen once, in Start, from the link and picture address in the environment
 * settings. The QR code and the text get the link immediately, while the picture arrives later
 * through the DownloadImage routine, which swaps in the sprite and hides the spinner. OnDestroy
 * undoes both the share listener and the sprite.
 */
#include "minigames/pyramid/view/PyramidInvite.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/utils/WebUtil.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/IMinigamesViewContext.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/invites/InviteManager.h"
#include "widgets/avatars/QRCode.h"

namespace Varko::Pyramid {

// The subscription id, sprite and texture are not copied: a clone registers its own listener and
// downloads its own picture, so destroying one screen leaves the other's resources alone.
PyramidInvite::PyramidInvite(const PyramidInvite& other)
    : GameBehaviour(other),
      qrCode(other.qrCode),
      nativeShareButton(other.nativeShareButton),
      androidShareIcon(other.androidShareIcon),
      iosShareIcon(other.iosShareIcon),
      inviteImage(other.inviteImage),
      inviteImageSpinner(other.inviteImageSpinner),
      inviteLink(other.inviteLink) {}

void PyramidInvite::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    qrCode = map.Map(qrCode);
    nativeShareButton = map.Map(nativeShareButton);
    androidShareIcon = map.Map(androidShareIcon);
    iosShareIcon = map.Map(iosShareIcon);
    inviteImage = map.Map(inviteImage);
    inviteImageSpinner = map.Map(inviteImageSpinner);
    inviteLink = map.Map(inviteLink);
}

void PyramidInvite::Start() {
    GameBehaviour::Start();
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    if (Engine::Button* share = nativeShareButton.Get()) {
        // The lambda captures nothing and looks the context up at each tap, so it holds no pointer
        // that could go stale between Start and the tap.
        shareId = share->OnClick().AddListener([] {
            auto* views = Minigames::InstalledMinigamesContextOrNull();
            if (Framework::InviteManager* invites = views != nullptr ? views->InviteManagerOrNull() : nullptr) invites->NativeShare();
        });
    }
    const Services::MobileEnvironmentApi* env = context != nullptr ? context->EnvironmentOrNull() : nullptr;
    // Without an environment the link is an empty string, which still goes to the QR code and the
    // text; the download is skipped and the spinner is left as it was.
    const std::string link = env != nullptr ? env->InvitationLinkUrl : std::string();
    if (Util::UI::QRCode* code = qrCode.Get()) code->Create(link);
    if (inviteImage.Get() != nullptr && env != nullptr) StartRoutine(DownloadImage(env->InvitationImageUrl));
    if (auto* text = inviteLink.Get()) text->SetFormatItem(Framework::TextFormatItem::FromRawText("text", link));
    if (Engine::GameObject* icon = androidShareIcon.Get()) icon->SetActive(true);
    if (Engine::GameObject* icon = iosShareIcon.Get()) icon->SetActive(false);
}

// The address is taken by value because the routine reads it again after its suspension, for the
// error message; a reference might no longer be valid by then.
Engine::Routine PyramidInvite::DownloadImage(std::string address) {
    auto download = Util::WebUtil::DownloadTextureAsync(address);
    std::shared_ptr<Engine::Texture2D> texture = co_await download;
    if (!texture) {
        Engine::Log::Error("[PyramidInvite] The invitation picture could not be downloaded from " + address);
        co_return;
    }
    inviteImageTexture = texture;
    // The rectangle covers the whole texture, and the pivot of 0.5, 0.5 is its centre.
    inviteImageSprite = Engine::Sprite::Create(
        texture, Engine::Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, Engine::Vector2{0.5F, 0.5F});
    if (Engine::Image* image = inviteImage.Get()) image->SetSprite(inviteImageSprite);
    if (Engine::GameObject* spinner = inviteImageSpinner.Get()) spinner->SetActive(false);
}

void PyramidInvite::OnDestroy() {
    if (Engine::Button* share = nativeShareButton.Get(); share != nullptr && shareId != 0) share->OnClick().RemoveListener(shareId);
    shareId = 0;
    // The image is cleared only if it still shows this screen's sprite, so a sprite set by someone
    // else survives. The comparison has to come before the reset, which drops the pointer it
    // relies on.
    if (Engine::Image* image = inviteImage.Get(); image != nullptr && image->GetSprite() == inviteImageSprite) image->SetSprite(nullptr);
    inviteImageSprite.reset();
    inviteImageTexture.reset();
    GameBehaviour::OnDestroy();
}

}  // namespace Varko::Pyramid
