/*
 * Gives the duel's view tests one context object that answers every service lookup, either with
 * the fixture's own state or with null. The fixture's constructor installs that object globally,
 * so components a test creates afterwards find it. Tests then move time with Frames and change
 * balances through the amounts object, whose event tells listening views. Teardown destroys the
 * scene first, while the context and the balances are still alive.
 */
#pragma once
// The duel's views over the model of `ShuffleTest`: a context that hands the views the duel, the
// timers, the player's amounts, the counters and the factory, and counts the navigations back.

#include <cstdint>
#include <map>

#include "core/features/IPlayerData.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/IMinigamesViewContext.h"
#include "tests/minigames/shuffle/ShuffleFixture.h"
#include "widgets/WidgetContext.h"

namespace VarkoTest {

/// The player's coins and diamonds as set by the test.
class ShufflePlayerAmounts final : public Varko::Features::IPlayerData {
public:
    [[nodiscard]] bool CanSpend(const BrisenKovald::Server::ItemUnit&) const override { return true; }
    // A type that was never set counts as 0, and the lookup adds no entry for it.
    [[nodiscard]] std::int64_t GetConsumableItemCount(std::int32_t packedType) const override {
        const auto found = counts.find(packedType);
        return found != counts.end() ? found->second : 0;
    }
    // Stores before it notifies, so a listener that reads the count back gets the new value.
    // Writing to counts directly changes the balance without any event.
    void Set(std::int32_t packedType, std::int64_t count) {
        counts[packedType] = count;
        EvConsumableItemChanged.Invoke(packedType, count);
    }
    std::map<std::int32_t, std::int64_t> counts;
};

class ShuffleViewsTest : public ShuffleTest {
protected:
    class Views final : public Varko::Framework::IViewContext,
                        public Varko::Framework::IWidgetContext,
                        public Varko::Minigames::IMinigamesViewContext {
    public:
        explicit Views(ShuffleViewsTest& test) : test(test) {}
        Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
        Varko::Core::Counters* CountersOrNull() override { return &test.counters; }
        Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
        Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
        Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
        Varko::Effects::EffectSystem* EffectSystemOrNull() override { return nullptr; }
        Varko::VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return nullptr; }
        Varko::Shop::ShopController* ShopControllerOrNull() override { return nullptr; }
        void TriggerInterstitial(Varko::Ads::InterstitialPlacement) override {}
        Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return &test.factory; }
        bool TutorialActive() override { return false; }
        Varko::Shuffle::ShuffleController* ShuffleOrNull() override { return &test.shuffle; }
        Varko::Core::Timers* TimersOrNull() override { return &test.timers; }
        Varko::Features::IPlayerData* FeaturePlayerDataOrNull() override { return &test.amounts; }
        void NavigateBack() override { ++test.navigatedBack; }

    private:
        ShuffleViewsTest& test;
    };

    // The context is registered by address, so views must already be constructed here, and it is,
    // being a member.
    ShuffleViewsTest() {
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(views);
        Varko::Framework::Contexts::Register<Varko::Minigames::IMinigamesViewContext>(views);
    }
    ~ShuffleViewsTest() override {
        // The scene goes before the services its components point at.
        Engine::TweenManager::Default().KillAll();
        // Components may still use the context while they are destroyed, so the pointer is cleared
        // only after the scene is gone.
        enginePlayer.reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
    }

    /// Engine frames only (tweens, routines, animators), `step` seconds each.
    void Frames(double seconds, double step = 0.05) {
        // The tolerance absorbs rounding in the repeated additions, so 0.3 s at 0.05 runs six
        // frames and not a seventh. A duration that is no multiple of the step rounds up: 0.12 s
        // runs three frames, 0.15 s in all.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock->Advance(step);
            enginePlayer->RunFrame();
        }
    }

    ShufflePlayerAmounts amounts;
    int navigatedBack = 0;
    Views views{*this};
};

}  // namespace VarkoTest
