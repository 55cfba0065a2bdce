#pragma once
// Whether adverts run for real or in the development mode in which they count as watched at once.

namespace Varko::Ads {

/// The development mode stands for running inside the engine's editor: the advertising
/// controllers show no advert and report each attempt as watched (rewarded video) or complete
/// (interstitial) at once. Off unless the executable or a test switches it on. Main thread only.
struct AdsRuntime final {
    AdsRuntime() = delete;
    [[nodiscard]] static bool IsEditor();
    static void SetEditor(bool editor);
};

}  // namespace Varko::Ads
