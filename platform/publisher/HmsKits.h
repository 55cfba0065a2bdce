#pragma once
// Stand-in of the Huawei mobile services' analytics and crash-reporting kits: scene components
// that record what the client asks of them.

#include <string>

#include "engine/scene/Component.h"

namespace Platform::Publisher {

/// The analytics kit's component on the scene object "Huawei".
class HmsAnalyticsKit final : public Engine::Component {
public:
    ENGINE_CLONEABLE(HmsAnalyticsKit)

    void SetUserId(std::string userId) { m_userId = std::move(userId); }
    [[nodiscard]] const std::string& UserId() const { return m_userId; }

private:
    std::string m_userId;
};

/// The crash-reporting kit's component on the scene object "Huawei". Its test crash is recorded,
/// never raised: the stand-in keeps the process alive.
class HmsCrashKit final : public Engine::Component {
public:
    ENGINE_CLONEABLE(HmsCrashKit)

    void EnableCrashCollection(bool enabled) { m_collecting = enabled; }
    [[nodiscard]] bool CrashCollectionEnabled() const { return m_collecting; }
    void TestIt() { ++m_testCrashes; }
    [[nodiscard]] int TestCrashes() const { return m_testCrashes; }

private:
    bool m_collecting = false;
    int m_testCrashes = 0;
};

}  // namespace Platform::Publisher
