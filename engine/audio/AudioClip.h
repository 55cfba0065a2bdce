#pragma once
// Sound clips and mixers: what plays and where it is mixed. Nothing is heard; the state is kept.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A sound clip: a name and a length in seconds (bundles make them from their sound entries).
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] float Length() const { return m_length; }

    [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds) {
        return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
    }

private:
    std::string m_name;
    float m_length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A mixer with exposed float parameters (such as a channel's "Volume" in decibels).
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    explicit AudioMixer(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return m_name; }
    /// Makes a parameter settable from code, with its starting value.
    void ExposeParameter(std::string name, float value);
    /// False (and no change) for a parameter that is not exposed.
    bool SetFloat(std::string_view name, float value);
    /// False for a parameter that is not exposed (`value` unchanged).
    bool GetFloat(std::string_view name, float& value) const;
    /// Back to the starting value; false for a parameter that is not exposed.
    bool ClearFloat(std::string_view name);

    [[nodiscard]] static std::shared_ptr<AudioMixer> Create(std::string name) {
        return std::make_shared<AudioMixer>(std::move(name));
    }

private:
    struct Parameter {
        float initial = 0;
        float value = 0;
    };
    std::string m_name;
    std::map<std::string, Parameter, std::less<>> m_parameters;
};

/// An output of a mixer that sources play into.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::string name)
        : m_mixer(std::move(mixer)), m_name(std::move(name)) {}

    [[nodiscard]] const std::shared_ptr<AudioMixer>& Mixer() const { return m_mixer; }
    [[nodiscard]] const std::string& Name() const { return m_name; }

    [[nodiscard]] static std::shared_ptr<AudioMixerGroup> Create(std::shared_ptr<AudioMixer> mixer, std::string name) {
        return std::make_shared<AudioMixerGroup>(std::move(mixer), std::move(name));
    }

private:
    std::shared_ptr<AudioMixer> m_mixer;
    std::string m_name;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace Engine
