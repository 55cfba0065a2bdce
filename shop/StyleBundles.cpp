/*
 * Keeps the art bundles of styled items loaded while items hold them. Hold records the holder and
 * starts a load, OnLoaded either counts the holder or returns the reference, and Release uncounts
 * it and leaves the unload to a delayed routine, which skips it after a bundle reset. Callbacks
 * and routines check the alive pointer before touching this object.
 */
#include "shop/StyleBundles.h"

#include "assets/bundles/BundleManager.h"
#include "assets/utils/AssetName.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/routines/Routine.h"

namespace Varko::Shop {

StyleBundles::StyleBundles(Framework::Bundles::BundleManager& bundleManager, std::string owner, std::string item)
    : bundleManager(bundleManager), owner(std::move(owner)), item(std::move(item)) {}

StyleBundles::~StyleBundles() { *alive = false; }

int StyleBundles::StyleCount(const std::string& style) const {
    const auto found = loadedBundles.find(style);
    return found != loadedBundles.end() ? found->second : 0;
}

void StyleBundles::Hold(const void* holder, const std::string& style, std::function<void()> counted) {
    if (holders.contains(holder)) return;
    if (!Util::IsUsableAssetName(style)) {
        Engine::Log::ErrorF("[{0}] unusable style '{1}': the {2} stays inactive", owner, style, item);
        return;
    }
    auto present = std::make_shared<bool>(true);
    // The entry must exist before LoadBundle is called: a completion that ran inside that call
    // would otherwise find no holder and give the reference back.
    holders[holder] = Held{style, present, false, bundleManager.ResetCount()};
    std::weak_ptr<bool> self = alive;
    // Every load takes a reference, also of a bundle already loaded: each counted holder gives
    // back exactly its own.
    bundleManager.LoadBundle(style, [this, self, holder, style, present, counted = std::move(counted)](const auto&) {
        if (!self.expired()) OnLoaded(holder, style, present, counted);
    });
}

void StyleBundles::OnLoaded(const void* holder, const std::string& style, const std::shared_ptr<bool>& present,
                            const std::function<void()>& counted) {
    if (!bundleManager.IsBundleLoaded(style)) {
        Engine::Log::ErrorF("[{0}] couldn't load bundle", owner);
        bundleManager.UnloadBundle(style);
        return;
    }
    const auto found = holders.find(holder);
    // The flag is needed beside the lookup. A holder released and held again during the load has a
    // new entry, but the first load still carries the old flag, now false, so only the second load
    // is counted.
    if (!*present || found == holders.end()) {
        // Released while its art loaded: it is not counted, and its reference goes back.
        bundleManager.UnloadBundle(style);
        return;
    }
    // Marked before the callback runs, so a Release made from inside it sees a counted holder and
    // gives the reference back.
    found->second.counted = true;
    ++loadedBundles[style];
    if (counted) counted();
}

void StyleBundles::Release(const void* holder) {
    const auto found = holders.find(holder);
    if (found == holders.end()) return;
    Held held = std::move(found->second);
    holders.erase(found);
    *held.present = false;
    if (!held.counted) return;
    // With two holders the count goes from 2 to 1 and the style stays listed; the last release
    // erases it, so HasLoadedBundle turns false before the delayed unload happens.
    if (--loadedBundles[held.style] <= 0) loadedBundles.erase(held.style);
    ReleaseLater(held.style, held.resetCount);
}

void StyleBundles::ReleaseLater(const std::string& style, int resetCount) {
    // The lambda captures nothing and takes its values as parameters, because the coroutine frame
    // keeps copies of parameters while the lambda object itself is gone after this statement.
    routines.StartRoutine([](StyleBundles* self, std::weak_ptr<bool> counter, std::string style, int resetCount) -> Engine::Routine {
        const double start = Engine::Time::TimeSinceStartAsDouble();
        while (Engine::Time::TimeSinceStartAsDouble() - start <= UNLOAD_DELAY_SECONDS) co_await Engine::NextFrame();
        // A reset since the reference was taken dropped it already.
        if (!counter.expired() && self->bundleManager.ResetCount() == resetCount) self->bundleManager.UnloadBundle(style);
    }(this, alive, style, resetCount));
}

}  // namespace Varko::Shop
