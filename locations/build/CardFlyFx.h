#pragma once
// The flight of newly won cards from a pile into their building cards.

#include <utility>
#include <vector>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Core {
class PopUp;
}

namespace Varko::Locations {

class BuildCard;

/// Behaves as a pop-up while it runs (its `PopUp` is enabled only while it is shown) and holds one
/// `NumImportantAnimations` count from its show until its end or destruction. Its show waits in
/// the action queue until nothing animates and no pop-up is open. Flyers start `cardsFreq` apart
/// in a uniformly shuffled order, each taking `flyDur` seconds; a tap speeds the game up 1.5
/// times until the flight ends or goes. Cards are accepted only before the flight begins.
/// Main thread only.
class CardFlyFx final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CardFlyFx)

    static constexpr float TAP_SPEEDUP = 1.5F;

    CardFlyFx() = default;
    CardFlyFx(const CardFlyFx& other);
    CardFlyFx& operator=(const CardFlyFx&) = delete;

    Engine::Ref<Engine::GameObject> cardFlyer1;
    Engine::Ref<Engine::GameObject> cardFlyer2;
    Engine::Ref<Engine::GameObject> container;
    float cardsFreq = 0.15F;
    float flyDur = 0.5F;
    /// Raised once, when the last flyer has landed.
    Util::SerializableEvent<> evOnCompleted{"evOnCompleted"};

    void Add(BuildCard& card);
    /// Bound to the end of "ShowAnim": begins the flights.
    void OnShowed();
    void OnClick();
    /// Bound to the end of "HideAnim": destroys the flight.
    void OnHided();

    [[nodiscard]] bool Completed() const { return completed; }
    [[nodiscard]] bool Started() const { return started; }
    [[nodiscard]] int TotalCounter() const { return totalCounter; }
    /// The flyers in their order of flight (shuffled once the flight has begun).
    [[nodiscard]] std::vector<Engine::GameObject*> Flyers() const;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        Engine::Ref<BuildCard> card;
        Engine::Ref<Engine::GameObject> flyer;
    };
    void ShowStep();
    void Land(const Engine::Ref<BuildCard>& card);
    void Finish();
    void ReleaseLock();
    static void Speedup(float factor);

    std::vector<Entry> anims;
    std::vector<std::pair<Engine::Ref<BuildCard>, int>> flyersPerCard;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Core::PopUp> popup;
    int totalCounter = 0;
    bool completed = false;
    bool started = false;
    bool lockAnim = false;
};

}  // namespace Varko::Locations
