#pragma once
// A material: the named float and colour inputs of a shader, kept so a test can read what the
// game set.

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

/// Four floats: a shader's vector input.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

/// Shared by the graphics that use it; a component that must change its own inputs draws with a
/// copy (`std::make_shared<Material>(*shared)`). Main thread only.
class Material final {
public:
    Material() = default;
    explicit Material(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
    /// 0 for a parameter never set.
    [[nodiscard]] float GetFloat(std::string_view name) const {
        const auto found = m_floats.find(name);
        return found == m_floats.end() ? 0.0F : found->second;
    }
    void SetColor(std::string_view name, Color value) { m_colors[std::string(name)] = value; }
    /// White for a parameter never set.
    [[nodiscard]] Color GetColor(std::string_view name) const {
        const auto found = m_colors.find(name);
        return found == m_colors.end() ? Color{1, 1, 1, 1} : found->second;
    }
    [[nodiscard]] bool HasFloat(std::string_view name) const { return m_floats.find(name) != m_floats.end(); }
    /// A four-component input, such as a texture's scale and offset "_MainTex_ST"; zero when never set.
    void SetVector(std::string_view name, Vector4 value) {
        // Set every frame by animated inputs: an existing input is found without making a key.
        if (const auto found = m_vectors.find(name); found != m_vectors.end()) {
            found->second = value;
        } else {
            m_vectors.emplace(std::string(name), value);
        }
    }
    [[nodiscard]] Vector4 GetVector(std::string_view name) const {
        const auto found = m_vectors.find(name);
        return found == m_vectors.end() ? Vector4{} : found->second;
    }
    /// The offset of a texture input ("_MainTex"); zero when never set.
    void SetTextureOffset(std::string_view name, Vector2 offset) { m_offsets[std::string(name)] = offset; }
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view name) const {
        const auto found = m_offsets.find(name);
        return found == m_offsets.end() ? Vector2{} : found->second;
    }

private:
    std::string m_name;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, Vector4, std::less<>> m_vectors;
    std::map<std::string, Vector2, std::less<>> m_offsets;
};

}  // namespace Engine
