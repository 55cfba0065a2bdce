#pragma once
// The pyramid's invitation screen: the invitation link as a QR code and as text, the share
// sheet, and a downloaded invitation picture.

#include <memory>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Texture2D;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Util::UI {
class QRCode;
}

namespace Varko::Pyramid {

/// When it starts: the share button opens the share sheet, the link is drawn as a QR code and
/// written out, and the picture is downloaded (the spinner stays when that fails; the code and
/// the share work without it). The picture's sprite and texture are the screen's own and go with
/// it. Main thread only.
class PyramidInvite final : public Framework::GameBehaviour {
public:
    PyramidInvite() = default;
    PyramidInvite(const PyramidInvite& other);
    PyramidInvite& operator=(const PyramidInvite&) = delete;
    ENGINE_CLONEABLE(PyramidInvite)

    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const Engine::SpritePtr& InviteImageSprite() const { return inviteImageSprite; }

    Engine::Ref<Util::UI::QRCode> qrCode;
    Engine::Ref<Engine::Button> nativeShareButton;
    Engine::Ref<Engine::GameObject> androidShareIcon;
    Engine::Ref<Engine::GameObject> iosShareIcon;
    Engine::Ref<Engine::Image> inviteImage;
    Engine::Ref<Engine::GameObject> inviteImageSpinner;
    Engine::Ref<Framework::TextFormatEntity> inviteLink;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine DownloadImage(std::string address);

    Engine::SpritePtr inviteImageSprite;
    std::shared_ptr<Engine::Texture2D> inviteImageTexture;
    Engine::SubscriptionId shareId = 0;
};

}  // namespace Varko::Pyramid
