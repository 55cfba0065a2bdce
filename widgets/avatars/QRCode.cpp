/*
 * Draws a text as a QR code into a texture of its own and shows it on the object's image. Awake
 * sizes the texture from the rectangle, Create redraws it and wraps it in a new sprite, and
 * OnDestroy takes that sprite away.
 */
#include "widgets/avatars/QRCode.h"

#include <cmath>
#include <exception>

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/TextUtfEncoding.h>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Varko::Util::UI {
namespace {

// A texture 200 pixels wide gives a sprite 50 units wide.
constexpr float kPixelsPerUnit = 4.0F;
// Sides past this many pixels are refused: the rectangle's size is data of the scene.
constexpr int kMaxSide = 4096;

}  // namespace

void QRCode::Awake() {
    auto* img = GetComponent<Engine::Image>();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!img || !rect) return;
    image = img;
    const int width = static_cast<int>(std::ceil(rect->Width()));
    const int height = static_cast<int>(std::ceil(rect->Height()));
    // A side of 4096 still passes and 4097 does not. Without a texture every later Create returns
    // at once.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return;
    textureOrNull = std::make_shared<Engine::Texture2D>(width, height, "QRCode");
    // Point filtering keeps the edges of the squares sharp when the image is scaled.
    textureOrNull->SetFilterMode(Engine::FilterMode::Point);
}

void QRCode::Create(const std::string& url) {
    if (!image || !textureOrNull) return;
    const int width = textureOrNull->Width();
    const int height = textureOrNull->Height();
    ZXing::BitMatrix matrix;
    try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
        matrix = writer.encode(ZXing::TextUtfEncoding::FromUtf8(url), width, height);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[QRCode] [Create] cannot encode the text: ") + error.what());
        // No pixel has been written yet, so a code drawn earlier stays on the image.
        return;
    }
    const Engine::Color dark{0, 0, 0, 1};
    const Engine::Color light{1, 1, 1, 1};
    for (int y = 0; y < height; ++y) {
        // Texture rows count from the bottom: with a height of 100, y 0 reads matrix row 99.
        const int row = height - 1 - y;  // the writer's first row is the top one
        for (int x = 0; x < width; ++x) {
            // Pixels outside the matrix become light.
            const bool set = x < matrix.width() && row < matrix.height() && matrix.get(x, row);
            textureOrNull->SetPixel(x, y, set ? dark : light);
        }
    }
    textureOrNull->Apply();
    spriteOrNull = Engine::Sprite::Create(textureOrNull, Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                                          Engine::Vector2{0, 0}, kPixelsPerUnit);
    image->SetSprite(spriteOrNull);
}

void QRCode::OnDestroy() {
    // Only its own sprite is removed; one that other code has set since stays.
    if (image && image->GetSprite() == spriteOrNull) image->SetSprite(nullptr);
    spriteOrNull.reset();
    textureOrNull.reset();
}

}  // namespace Varko::Util::UI
