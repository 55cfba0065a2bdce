#include "assets/utils/ObjectFactory.h"

#include "assets/bundles/TemplateContainer.h"

namespace Varko::Util {

Engine::GameObject* ObjectFactory::AllocateObject(const std::string& name) {
    if (auto it = pool.find(name); it != pool.end()) {
        auto& stack = it->second;
        while (!stack.empty()) {
            Engine::GameObject* instance = stack.back().Get();
            stack.pop_back();
            if (instance == nullptr || instance->IsDestroyRequested()) continue;
            instance->SetActive(true);
            return instance;
        }
    }
    if (!templates) return nullptr;
    const Framework::Bundles::TemplateData* row = templates->FindItem(name);
    if (row == nullptr) return nullptr;
    const Engine::GameObject* original = row->Template();
    if (original == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*original, &GetGameObject());
    if (copy != nullptr) copy->SetName(name);
    return copy;
}

void ObjectFactory::FreeObject(Engine::GameObject* instance) {
    if (instance == nullptr) return;
    pool[instance->Name()].emplace_back(instance);
    instance->SetActive(false);
}

std::size_t ObjectFactory::PooledCount(const std::string& name) const {
    const auto it = pool.find(name);
    if (it == pool.end()) return 0;
    std::size_t count = 0;
    for (const auto& ref : it->second) count += ref.Get() != nullptr ? 1 : 0;
    return count;
}

}  // namespace Varko::Util
