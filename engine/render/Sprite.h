#pragma once
// Sprites and textures as values: what a view shows, without pixels being drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

/// A texture: its size and, when code writes them, its RGBA pixels (row by row from the bottom).
class Texture2D {
public:
    Texture2D(int width, int height, std::string name = {});

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] FilterMode GetFilterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode) { m_filterMode = mode; }

    /// Pixels outside the texture are ignored (set) or transparent black (get).
    void SetPixel(int x, int y, Color color);
    [[nodiscard]] Color GetPixel(int x, int y) const;
    /// Counts the applies (the pixels would be uploaded here).
    void Apply() { ++m_applyCount; }
    [[nodiscard]] int ApplyCount() const { return m_applyCount; }

private:
    int m_width;
    int m_height;
    std::string m_name;
    FilterMode m_filterMode = FilterMode::Bilinear;
    std::vector<Color> m_pixels;
    int m_applyCount = 0;
};

/// A sprite: a named picture with a size in pixels, the pixels per world unit, a pivot (0..1)
/// and optionally the texture it is cut from. Shared by the components that show it.
struct Sprite {
    std::string name;
    float width = 0;   // pixels
    float height = 0;  // pixels
    float pixelsPerUnit = 100.0F;
    Vector2 pivot{0.5F, 0.5F};
    std::shared_ptr<Texture2D> texture;

    /// Size in world units.
    [[nodiscard]] Vector2 Bounds() const {
        return pixelsPerUnit > 0 ? Vector2{width / pixelsPerUnit, height / pixelsPerUnit} : Vector2{};
    }

    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::string name, float width, float height,
                                                        float pixelsPerUnit = 100.0F);
    /// A sprite showing `rect` of the texture.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                                        float pixelsPerUnit = 100.0F);
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
