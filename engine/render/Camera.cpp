/*
 * Maps points between world and screen for an orthographic view and picks the main camera. Awake
 * gives the camera its pixel rectangle, which both conversions then use together with the camera's
 * position and orthographic size. Render textures hold just a size, a depth and a created flag.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/scene/GameObject.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depth)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_depth(depth) {}

void RenderTexture::SetSize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
}

bool RenderTexture::Create() {
    m_created = true;
    return true;
}

// A rectangle set beforehand is kept. It is measured once, so resizing the screen or target later
// does not change it.
void Camera::Awake() {
    // A camera starts out covering the whole screen (or its target).
    if (m_pixelRect.width > 0 || m_pixelRect.height > 0) return;
    if (m_targetTexture) {
        m_pixelRect = {0, 0, static_cast<float>(m_targetTexture->Width()), static_cast<float>(m_targetTexture->Height())};
    } else {
        m_pixelRect = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    }
}

namespace {
// Climbs from the object to the root, applying each ancestor's scale before its position; rotation
// is left out. A local x of 1 under a parent with scale 2 and position 10 gives 12.
Vector3 WorldPositionOf(const GameObject& object) {
    Vector3 position = object.GetTransform().localPosition;
    for (const GameObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
        const Transform& t = at->GetTransform();
        position = Vector3{position.x * t.localScale.x, position.y * t.localScale.y, position.z * t.localScale.z} + t.localPosition;
    }
    return position;
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = WorldPositionOf(GetGameObject());
    // Half the view height is the orthographic size, so size 5 over 1000 pixels gives 0.01 units
    // per pixel, and a point 1 unit right of centre lands 100 pixels right. An empty rectangle
    // falls back to 1 to avoid dividing by zero.
    const float unitsPerPixel = m_pixelRect.height > 0 ? 2.0F * m_orthographicSize / m_pixelRect.height : 1.0F;
    return {m_pixelRect.x + m_pixelRect.width * 0.5F + (world.x - centre.x) / unitsPerPixel,
            m_pixelRect.y + m_pixelRect.height * 0.5F + (world.y - centre.y) / unitsPerPixel, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 centre = WorldPositionOf(GetGameObject());
    const float unitsPerPixel = m_pixelRect.height > 0 ? 2.0F * m_orthographicSize / m_pixelRect.height : 1.0F;
    return {centre.x + (screen.x - m_pixelRect.x - m_pixelRect.width * 0.5F) * unitsPerPixel,
            centre.y + (screen.y - m_pixelRect.y - m_pixelRect.height * 0.5F) * unitsPerPixel, screen.z};
}

Camera* Camera::Main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->IsActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

}  // namespace Engine
