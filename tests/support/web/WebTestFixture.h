#pragma once
// A frame-stepped engine with HTTP polling and a loopback web back end.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/http/Http.h"
#include "tests/support/EngineTestFixture.h"
#include "peers/web/LoopbackWebBackend.h"

namespace VarkoTest {

class WebTest : public EngineTest {
protected:
    WebTest() { Engine::Http::AttachTo(*player); }
    ~WebTest() override { Engine::Http::AbortAll(); }

    /// Steps frames until `done` holds; false when it still does not after a generous bound of
    /// real time (loopback answers arrive on their own threads, so frames must keep coming).
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 15) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Every log line so far, joined (for scans).
    [[nodiscard]] std::string AllLogText() const {
        std::string text;
        for (const auto& entry : log.entries) text += entry.message + "\n" + entry.stackTrace + "\n";
        return text;
    }

    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& entry : log.entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Varko::Testing::LoopbackWebBackend backend;
};

}  // namespace VarkoTest
