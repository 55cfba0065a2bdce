#pragma once
// The art bundles of styled server items (promos, contextual offers), counted per style.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/routines/RoutineHost.h"

namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::Shop {

/// Every item that holds a style takes its own reference to the style's bundle (also when the
/// bundle is already loaded) and is counted once the load completes; `Release` gives the
/// reference back more than 1 s of game time later, so an item of the style arriving meanwhile
/// keeps the art. A style that is not a usable asset name never loads (it becomes a bundle name
/// and template paths); an item released while its bundle loads is not counted and its
/// reference goes back when the load completes; a failed load gives its reference back. Main
/// thread only. A restart's bundle reset drops every reference at once: a holder that goes after
/// it (the disconnect's removals come later) gives nothing back, so the art the next session's
/// items hold stays loaded.
class StyleBundles final {
public:
    static constexpr double UNLOAD_DELAY_SECONDS = 1.0;

    /// `owner` names the log lines ("[<owner>] couldn't load bundle"), `item` the held thing.
    StyleBundles(Framework::Bundles::BundleManager& bundleManager, std::string owner, std::string item);
    ~StyleBundles();
    StyleBundles(const StyleBundles&) = delete;
    StyleBundles& operator=(const StyleBundles&) = delete;

    /// Starts the holder's load of the style's bundle; `counted` runs once it is counted.
    void Hold(const void* holder, const std::string& style, std::function<void()> counted);
    /// The holder goes: its counted reference is given back later, a pending load counts nothing.
    void Release(const void* holder);
    [[nodiscard]] bool HasLoadedBundle(const std::string& style) const { return StyleCount(style) > 0; }
    [[nodiscard]] int StyleCount(const std::string& style) const;

private:
    struct Held {
        std::string style;
        /// False once the holder went: a load completing later counts nothing.
        std::shared_ptr<bool> present;
        bool counted = false;
        /// The bundle manager's reset count when the reference was taken.
        int resetCount = 0;
    };

    void OnLoaded(const void* holder, const std::string& style, const std::shared_ptr<bool>& present,
                  const std::function<void()>& counted);
    void ReleaseLater(const std::string& style, int resetCount);

    Framework::Bundles::BundleManager& bundleManager;
    std::string owner;
    std::string item;
    std::map<std::string, int, std::less<>> loadedBundles;
    std::map<const void*, Held> holders;
    /// Runs the delayed releases; dies with the counter.
    Engine::RoutineHost routines;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Shop
