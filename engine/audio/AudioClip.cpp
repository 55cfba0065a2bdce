/*
 * Limits clip lengths to finite, non-negative seconds and keeps mixer parameters by name, each
 * with a starting and a current value.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Infinity and NaN become 0, as does a negative length.
AudioClip::AudioClip(std::string name, float lengthSeconds)
    : m_name(std::move(name)), m_length(std::isfinite(lengthSeconds) ? std::max(0.0F, lengthSeconds) : 0.0F) {}

void AudioMixer::ExposeParameter(std::string name, float value) {
    // Exposing a name again replaces both values, so ClearFloat then returns to the new one.
    m_parameters[std::move(name)] = Parameter{value, value};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    it->second.value = it->second.initial;
    return true;
}

}  // namespace Engine
