#pragma once
// Draws a text as a QR code into the UI image of its object.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Varko::Util::UI {

/// One texture of the image rectangle's size (each side rounded up to whole pixels, point
/// filtering) for the component's life; one sprite per `Create`, the previous one dropped.
/// Without an image or a rectangle the component stays inert.
///
/// The code is rendered dark on light with the writer's default error correction and quiet
/// zone, upright as seen on screen (texture row 0 is the bottom row). A text too long for a QR
/// code is logged as an error and leaves the picture as it was: the text may come from a web
/// reply and must not take the game down.
class QRCode : public Engine::Component {
public:
    ENGINE_CLONEABLE(QRCode)
    QRCode() = default;
    /// A copy makes its own texture when it wakes.
    QRCode(const QRCode& other) : Component(other) {}

    void Create(const std::string& url);

    [[nodiscard]] const std::shared_ptr<Engine::Texture2D>& Texture() const { return textureOrNull; }
    [[nodiscard]] const Engine::SpritePtr& CurrentSprite() const { return spriteOrNull; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> image;
    std::shared_ptr<Engine::Texture2D> textureOrNull;
    Engine::SpritePtr spriteOrNull;
};

}  // namespace Varko::Util::UI
