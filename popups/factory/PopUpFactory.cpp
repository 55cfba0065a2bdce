/*
 * Turns a template path or a configuration field into a live pop-up, through steps that every Show
 * method shares. A lookup yields a registered template, Instantiate copies it into the scene, and
 * Require and the WhenHidden helpers attach the caller's callbacks to the copy's view. Lookups
 * report failure by throwing, and the offer path alone catches those exceptions and removes the
 * copy. The factory keeps no list of open pop-ups; it holds only references to its services and a
 * function that supplies the configuration.
 */
#include "popups/factory/PopUpFactory.h"

#include <exception>
#include <stdexcept>

#include "assets/bundles/IAssetProvider.h"
#include "assets/bundles/Sprite.h"
#include "core/actions/ActionQueue.h"
#include "assets/config/ConfigManager.h"
#include "core/failures/GamePanicException.h"
#include "assets/config/GameConfig.h"
#include "popups/context/GameLinks.h"
#include "popups/windows/WindowBaseView.h"
#include "engine/Log.h"
#include "engine/scene/SceneManager.h"

namespace Varko::Core {

using Framework::Bundles::AssetNotFoundException;
using Framework::Bundles::TemplateReference;

// The manager is captured by reference and asked again at every use, so it must outlive the
// factory, and a configuration replaced later is picked up without rebuilding anything.
PopUpFactory::PopUpFactory(Framework::Bundles::IAssetProvider& bundleManager, ConfigManager& configManager,
                           ActionQueue& popUpQueue, Counters& counters)
    : PopUpFactory(
          bundleManager, [&configManager] { return configManager.GetGameConfig(); }, popUpQueue, counters) {}

PopUpFactory::PopUpFactory(Framework::Bundles::IAssetProvider& bundleManager, GameConfigSource gameConfig,
                           ActionQueue& popUpQueue, Counters& counters)
    : bundleManager(bundleManager), configManager(std::move(gameConfig)), actionQueue(popUpQueue), counters(counters) {}

// Shared steps ----------------------------------------------------------------------------------------

void PopUpFactory::LogShow(std::string_view tag) { Engine::Log::Info("[PopUpFactory] [" + std::string(tag) + "]"); }

// "PopUp/ExitRequest" becomes "Assets/Varko/PopUp/ExitRequest.prefab": 13 + 17 + 7 = 37
// characters, reserved up front so the appends need one allocation at most.
std::string PopUpFactory::BundleTemplatePath(std::string_view relativePath) {
    std::string path;
    path.reserve(TEMPLATE_ROOT.size() + relativePath.size() + TEMPLATE_EXTENSION.size());
    path.append(TEMPLATE_ROOT).append(relativePath).append(TEMPLATE_EXTENSION);
    return path;
}

// Two lookups in a row: the bundle path yields a reference, and the template path inside that
// reference, which may differ from the bundle path, is then looked up among the registered
// templates. Null means that either one failed.
Engine::GameObject* PopUpFactory::GetBundleTemplateOrNull(std::string_view relativePath) {
    const std::string path = BundleTemplatePath(relativePath);
    const auto reference = bundleManager.GetAssetOrNull<TemplateReference>(path);
    if (!reference) return nullptr;
    return Engine::Templates::Find(reference->templatePath);
}

Engine::GameObject& PopUpFactory::GetBundleTemplate(std::string_view relativePath) {
    Engine::GameObject* original = GetBundleTemplateOrNull(relativePath);
    // A reference to a template the program never registered is as missing as no reference.
    if (original == nullptr) throw AssetNotFoundException(BundleTemplatePath(relativePath));
    return *original;
}

std::shared_ptr<GameConfig> PopUpFactory::GetGameConfig() {
    // Despite its name, configManager holds a function. It is tested first because calling an
    // empty std::function throws std::bad_function_call instead of the panic below.
    std::shared_ptr<GameConfig> config = configManager ? configManager() : nullptr;
    if (!config) throw GamePanicException("[PopUpFactory] no game configuration");
    return config;
}

// The path goes into the message because the exception is all that TryShowOffer has to log when a
// configured offer fails.
Engine::GameObject& PopUpFactory::GetConfigTemplate(const GameConfigTemplate& field) {
    Engine::GameObject* original = field.Template();
    if (original == nullptr) {
        throw std::invalid_argument("[PopUpFactory] The template to instantiate is not set (\"" + field.templatePath +
                                    "\")");
    }
    return *original;
}

Engine::GameObject& PopUpFactory::Instantiate(const Engine::GameObject& original) {
    Engine::GameObject* copy = Engine::Object::Instantiate(original);
    if (copy == nullptr) throw GamePanicException("[PopUpFactory] could not instantiate " + original.Name());
    return *copy;
}

// Kept out of the Require template so that the header needs no exception type. It never returns,
// which is why Require can dereference the view right after its null test.
void PopUpFactory::ThrowMissingView(const Engine::GameObject& object) {
    throw GamePanicException("[PopUpFactory] the pop-up " + object.Name() + " lacks its view");
}

void PopUpFactory::EnqueuePopUp(std::int32_t priority, const CounterQuery& conditions, std::function<void()> open) {
    actionQueue.Enqueue(priority, conditions, std::move(open));
}

void PopUpFactory::SendOfferShowed(std::string_view offerName) {
    if (!GameLinks::designEvent) throw GamePanicException("[GameLinks] Events is not available");
    GameLinks::designEvent("offer_showed:" + std::string(offerName), 0.0F);
}

Engine::GameObject* PopUpFactory::TryShowOffer(std::string_view tag,
                                               const std::function<const Engine::GameObject&()>& lookUp,
                                               const std::function<void(Engine::GameObject&)>& setUp) {
    // Declared outside the try so that the clean-up after the handlers can still reach the copy.
    Engine::Ref<Engine::GameObject> made;
    try {
        Engine::GameObject& object = Instantiate(lookUp());
        // Recorded before setUp runs: if setUp throws, the copy is known and gets destroyed, while
        // a failure in lookUp or Instantiate leaves this null and there is nothing to remove.
        made = &object;
        setUp(object);
        return &object;
    } catch (const std::exception& exception) {
        Engine::Log::Error("[PopupFactory] [" + std::string(tag) + "] " + exception.what());
    } catch (...) {
        Engine::Log::Error("[PopupFactory] [" + std::string(tag) + "] unknown exception");
    }
    // A half set-up offer must not stay on screen, nor hold back the queue as an open pop-up.
    if (Engine::GameObject* object = made.Get()) Engine::Object::DestroyImmediate(object);
    return nullptr;
}

Engine::GameObject* PopUpFactory::ShowOffer(std::string_view tag, std::string_view offerName,
                                            const std::function<const Engine::GameObject&()>& lookUp,
                                            const std::function<void(Engine::GameObject&)>& setUp) {
    Engine::GameObject* offer = TryShowOffer(tag, lookUp, setUp);
    // Runs outside the try of TryShowOffer, so a panic over an unset designEvent reaches the
    // caller instead of being logged as a failed offer.
    if (offer != nullptr) SendOfferShowed(offerName);
    return offer;
}

void PopUpFactory::WhenHidden(WindowBaseView& window, Callback callback, bool unsubscribes) {
    // The handler needs its own id, which exists only once Subscribe has returned. The shared cell
    // is captured first and filled in afterwards.
    auto id = std::make_shared<Engine::SubscriptionId>(0);
    *id = window.onHidedEv.Subscribe([id, unsubscribes, callback = std::move(callback)](WindowBaseView& hidden) {
        // Unsubscribing comes before the callback, so a callback that throws cannot leave the
        // handler subscribed.
        if (unsubscribes) hidden.onHidedEv.Unsubscribe(*id);
        if (callback) callback();
    });
}

void PopUpFactory::WhenHiddenWithState(DialogWindowView& dialog, DialogCallback callback) {
    auto id = std::make_shared<Engine::SubscriptionId>(0);
    // The event hands over a WindowBaseView, but the state is read through DialogWindowView, so
    // the derived type is remembered here. If the reference has become null, the callback is
    // skipped.
    Engine::Ref<DialogWindowView> ref(&dialog);
    *id = dialog.onHidedEv.Subscribe([id, ref, callback = std::move(callback)](WindowBaseView& hidden) {
        hidden.onHidedEv.Unsubscribe(*id);
        DialogWindowView* view = ref.Get();
        if (callback && view != nullptr) callback(view->DialogState());
    });
}

}  // namespace Varko::Core
