#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Screen.h"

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

void Camera::Awake() {
    // A camera starts out covering the whole screen (or its target).
    if (m_pixelRect.width > 0 || m_pixelRect.height > 0) return;
    if (m_targetTexture) {
        m_pixelRect = {0, 0, static_cast<float>(m_targetTexture->Width()), static_cast<float>(m_targetTexture->Height())};
    } else {
        m_pixelRect = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    }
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
