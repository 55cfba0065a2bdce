#pragma once
// The wrapper of the Huawei mobile services' analytics and crash-reporting kits.

#include <string>

#include "engine/scene/Object.h"

namespace Platform::Publisher {
class HmsAnalyticsKit;
class HmsCrashKit;
}

namespace Varko::KVOL {

/// Finds the kits on the scene object "Huawei" and switches crash collection on. Calls made
/// before a successful `Init`, or after the object went, do nothing. Main thread only.
class HMSManager final {
public:
    static constexpr const char* HuaweiObjectName = "Huawei";

    /// Logs the error "[HMSManager][Init]" when the scene holds no object "Huawei".
    void Init();
    /// Passes the user id to the analytics kit.
    void SetUserId(const std::string& userId);
    /// Asks the crash kit for its test crash.
    void TestCrash();

    [[nodiscard]] Platform::Publisher::HmsAnalyticsKit* AnalyticsOrNull() const { return analyticsManager.Get(); }
    [[nodiscard]] Platform::Publisher::HmsCrashKit* CrashOrNull() const { return crashManager.Get(); }

private:
    Engine::Ref<Platform::Publisher::HmsAnalyticsKit> analyticsManager;
    Engine::Ref<Platform::Publisher::HmsCrashKit> crashManager;
};

}  // namespace Varko::KVOL
