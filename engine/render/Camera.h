#pragma once
// Cameras and the textures they may render into; nothing is drawn, the settings are kept.

#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A render target of a given size (a camera's output, a capture's buffer).
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24);

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] int Depth() const { return m_depth; }
    /// Sizes below 1 are taken as 1.
    void SetSize(int width, int height);
    bool Create();
    void Release() { m_created = false; }
    [[nodiscard]] bool IsCreated() const { return m_created; }

private:
    int m_width;
    int m_height;
    int m_depth;
    bool m_created = false;
};

enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3 };

/// A camera: projection, the screen rectangle it covers, and its target.
class Camera : public Component {
public:
    ENGINE_CLONEABLE(Camera)

    [[nodiscard]] bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool value) { m_orthographic = value; }
    [[nodiscard]] float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    [[nodiscard]] float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    [[nodiscard]] float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    [[nodiscard]] int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    [[nodiscard]] Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }

    /// The part of the screen it draws to, in pixels. Without a target texture the normalised
    /// rectangle follows from the screen size.
    [[nodiscard]] Rect PixelRect() const { return m_pixelRect; }
    void SetPixelRect(Rect rect) { m_pixelRect = rect; }
    /// Target size or, without one, the screen's, as the pixel rectangle starts out.
    [[nodiscard]] int PixelWidth() const { return static_cast<int>(m_pixelRect.width); }
    [[nodiscard]] int PixelHeight() const { return static_cast<int>(m_pixelRect.height); }
    [[nodiscard]] float Aspect() const {
        return m_pixelRect.height > 0 ? m_pixelRect.width / m_pixelRect.height : 0.0F;
    }

    [[nodiscard]] const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }

    [[nodiscard]] TransparencySortMode GetTransparencySortMode() const { return m_sortMode; }
    void SetTransparencySortMode(TransparencySortMode mode) { m_sortMode = mode; }
    [[nodiscard]] Vector3 TransparencySortAxis() const { return m_sortAxis; }
    void SetTransparencySortAxis(Vector3 axis) { m_sortAxis = axis; }

    /// Counts explicit renders (captures).
    void Render() { ++m_renderCount; }
    [[nodiscard]] int RenderCount() const { return m_renderCount; }

    /// Orthographic mapping of a world point to pixels (z kept) and back: the camera's position is
    /// the centre of its pixel rectangle, `OrthographicSize` half its height in world units.
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main();

protected:
    void Awake() override;

private:
    bool m_orthographic = false;
    float m_orthographicSize = 5.0F;
    float m_fieldOfView = 60.0F;
    float m_depth = 0;
    int m_cullingMask = -1;
    Color m_backgroundColor{0.19F, 0.3F, 0.47F, 0};
    Rect m_pixelRect{};
    std::shared_ptr<RenderTexture> m_targetTexture;
    TransparencySortMode m_sortMode = TransparencySortMode::Default;
    Vector3 m_sortAxis{0, 0, 1};
    int m_renderCount = 0;
};

}  // namespace Engine
