/*
 * Builds textures as bounds-checked CPU pixel arrays and sprites as shared descriptions that may
 * point at one. Creating a sprite copies no pixels, so later writes to its texture are seen
 * through every sprite sharing it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

Texture2D::Texture2D(int width, int height, std::string name)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_name(std::move(name)) {
    // Widening before multiplying keeps the product out of `int` range limits; clamped sizes make
    // a negative dimension an empty texture.
    m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color{0, 0, 0, 0});
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // Row-major index: in a texture 4 wide, (1, 2) lands at 2 * 4 + 1 = 9.
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = color;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color{0, 0, 0, 0};
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, float width, float height, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // Must precede the move of `texture` below, which leaves the pointer null. Without a texture
    // the name stays empty.
    if (texture) sprite->name = texture->Name();
    sprite->width = rect.width;
    sprite->height = rect.height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace Engine
