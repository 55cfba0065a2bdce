#pragma once
// The pop-up factory over the code-built templates, a bundle stand-in and a game configuration.

#include <memory>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/bundles/IAssetProvider.h"
#include "assets/bundles/Sprite.h"
#include "core/actions/ActionQueue.h"
#include "assets/config/GameConfig.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "engine/scene/SceneManager.h"
#include "tests/popups/PopUpTestFixture.h"

namespace VarkoTest {

/// Serves a template reference for every registered bundle template path it was told about.
class TemplateBundles final : public Varko::Framework::Bundles::IAssetProvider {
public:
    std::shared_ptr<Varko::Framework::Bundles::Asset> GetAssetOrNull(
        std::string_view path, const Varko::Framework::Bundles::AssetType& type) override {
        if (const auto it = assets.find(std::string(path)); it != assets.end()) return it->second;
        if (type.name != Varko::Framework::Bundles::TemplateReference::Type().name) return nullptr;
        if (!paths.contains(std::string(path))) return nullptr;
        auto reference = std::make_shared<Varko::Framework::Bundles::TemplateReference>();
        reference->templatePath = std::string(path);
        reference->SetAssetPath(std::string(path));
        return reference;
    }
    /// Serves these code-built templates under their bundle paths.
    void Ship(const std::vector<std::string_view>& relatives) {
        for (const std::string_view relative : relatives) paths.insert(Varko::Core::PopUpFactory::BundleTemplatePath(relative));
    }

    std::set<std::string> paths;
    /// Data assets served by path (whatever type is asked for).
    std::map<std::string, std::shared_ptr<Varko::Framework::Bundles::Asset>> assets;
};

class FactoryTest : public PopUpTest {
protected:
    FactoryTest() {
        Varko::Core::PopUpTemplates::RegisterAll();
        bundles.Ship(Varko::Core::PopUpTemplates::BundlePaths());
        Varko::Core::PopUpTemplates::FillGameConfig(*config);
        Varko::Core::GameLinks::popUpFactory = &factory;
    }

    /// The first live scene object with a component of type T.
    template <typename T>
    T* Find() {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

    /// Lets the windows open (first frame) and their show animations end.
    void Settle() { Step(0.1, 6); }

    TemplateBundles bundles;
    std::shared_ptr<Varko::Core::GameConfig> config = std::make_shared<Varko::Core::GameConfig>();
    Varko::Core::ActionQueue queue{context.counters};
    Varko::Core::PopUpFactory factory{bundles, [this] { return config; }, queue, context.counters};
};

}  // namespace VarkoTest
