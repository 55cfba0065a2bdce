/*
 * Holds the display settings of sprites, sorting groups and masks as plain component state. The
 * setters only store values, with no clamping or notification, so a reader sees a change when it
 * next asks. Layers are kept as `SortingLayer` ids, and sprites are shared rather than copied.
 */
#pragma once
// World-space sprites, sorting groups and sprite masks.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    ENGINE_CLONEABLE(SpriteRenderer)

    [[nodiscard]] const SpritePtr& GetSprite() const { return m_sprite; }
    // Swaps this renderer's reference only; editing the `Sprite` object itself shows in every
    // component that holds it.
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] bool FlipX() const { return m_flipX; }
    void SetFlipX(bool value) { m_flipX = value; }
    [[nodiscard]] bool FlipY() const { return m_flipY; }
    void SetFlipY(bool value) { m_flipY = value; }

private:
    SpritePtr m_sprite;
    Color m_color{1, 1, 1, 1};
    bool m_flipX = false;
    bool m_flipY = false;
};

/// Sorts a subtree's renderers together, at its own layer and order.
class SortingGroup : public Component {
public:
    ENGINE_CLONEABLE(SortingGroup)

    [[nodiscard]] int SortingLayerID() const { return m_sortingLayerId; }
    void SetSortingLayerID(int id) { m_sortingLayerId = id; }
    // Looked up on each call, so it turns empty if the table no longer has the stored id.
    [[nodiscard]] std::string SortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerId); }
    // An unknown name yields id 0, which replaces the previous layer with "Default".
    void SetSortingLayerName(std::string_view name) { m_sortingLayerId = SortingLayer::NameToID(name); }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    // An id, not a drawing position: with layers {"Back", "Default"} on a fresh table, Back has id
    // 1 but position 0. Compare layers through `SortingLayer::GetLayerValueFromID`.
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
};

/// A mask in the shape of a sprite. With a custom range it masks only the renderers between its
/// back (exclusive) and front (inclusive) layer and order; otherwise those of its own layer.
class SpriteMask : public Renderer {
public:
    ENGINE_CLONEABLE(SpriteMask)

    [[nodiscard]] const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    [[nodiscard]] float AlphaCutoff() const { return m_alphaCutoff; }
    void SetAlphaCutoff(float value) { m_alphaCutoff = value; }

    [[nodiscard]] bool IsCustomRangeActive() const { return m_customRange; }
    // Switching this off leaves the four bounds stored, so switching it on again restores the same
    // range.
    void SetCustomRangeActive(bool value) { m_customRange = value; }
    [[nodiscard]] int FrontSortingLayerID() const { return m_frontLayer; }
    void SetFrontSortingLayerID(int id) { m_frontLayer = id; }
    [[nodiscard]] int FrontSortingOrder() const { return m_frontOrder; }
    void SetFrontSortingOrder(int order) { m_frontOrder = order; }
    [[nodiscard]] int BackSortingLayerID() const { return m_backLayer; }
    void SetBackSortingLayerID(int id) { m_backLayer = id; }
    [[nodiscard]] int BackSortingOrder() const { return m_backOrder; }
    void SetBackSortingOrder(int order) { m_backOrder = order; }

private:
    SpritePtr m_sprite;
    float m_alphaCutoff = 0.2F;
    bool m_customRange = false;
    // While all four bounds are 0, the range runs from (0, 0) exclusive to (0, 0) inclusive and
    // holds nothing, so set them along with the flag.
    int m_frontLayer = 0;
    int m_frontOrder = 0;
    int m_backLayer = 0;
    int m_backOrder = 0;
};

}  // namespace Engine
