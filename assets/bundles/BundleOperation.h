#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Varko::Framework::Bundles {

class AssetBundle;

/// One load of one bundle: from a local file (shipped bundle or cache) or by download.
///
/// Completion handlers run once, on the main thread; one added after completion runs at once.
/// Several `LoadBundles` calls may wait on the same operation.
class BundleOperation {
public:
    enum class Kind { LocalLoad, Download };
    using Handler = std::function<void(BundleOperation&)>;

    BundleOperation(std::string name, Kind kind) : m_name(std::move(name)), m_kind(kind) {}

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] Kind GetKind() const { return m_kind; }
    /// "load" or "download" (for log lines).
    [[nodiscard]] const char* KindText() const { return m_kind == Kind::Download ? "download" : "load"; }
    [[nodiscard]] bool IsDone() const { return m_done; }
    /// 0 to 1.
    [[nodiscard]] float Progress() const;

    void AddCompleted(Handler handler);
    /// Marks the operation done and runs the handlers; later calls do nothing.
    void Complete();
    /// Drops the handlers without running them (their owner is gone).
    void Abandon() { m_handlers.clear(); }

    // Outcome (set before `Complete`).
    std::shared_ptr<AssetBundle> bundle;  ///< none when the load failed
    bool httpError = false;
    bool networkError = false;
    long responseCode = 0;
    std::string errorText;
    /// The request of a download in flight (0 otherwise).
    std::uint64_t requestId = 0;

private:
    std::string m_name;
    Kind m_kind;
    bool m_done = false;
    std::vector<Handler> m_handlers;
};

}  // namespace Varko::Framework::Bundles
