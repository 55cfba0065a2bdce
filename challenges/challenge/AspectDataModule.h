#pragma once
// A keyed mirror of one aspect kind: a record per key, made afresh at every item update, and
// the observers of the records told about every change.

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/client/ActorBase.h"
#include "core/modules/IActors.h"
#include "core/modules/IData.h"
#include "core/modules/IRequire.h"

namespace Varko::Challenge {

/// The actor of aspect type `A` and the data module `IData<K, Record>`, where a record is an
/// immutable snapshot (`std::shared_ptr<const R>`): an observer may keep the previous one and
/// compare. Observers (`IDataObserver<K, Record>`, registered with `IActors`) are told after the
/// module changed, in the registry's order. Keys keep the order in which they were first seen.
/// Main thread only.
template <typename K, typename A, typename R>
class AspectDataModule final : public Client::ActorBase<A>, public Framework::IData<K, std::shared_ptr<const R>> {
public:
    using Record = std::shared_ptr<const R>;
    using Observer = Framework::IDataObserver<K, Record>;
    using Identify = std::function<K(const A&)>;
    using Select = std::function<Record(const A&)>;

    AspectDataModule(Identify identify, Select select) : identify(std::move(identify)), select(std::move(select)) {}

    using Client::ActorBase<A>::OnUpdate;
    using Client::ActorBase<A>::OnRemove;

    /// Every new item also gets this call: the record is made and stored, then the observers hear
    /// it with the record it replaced (null for a key seen for the first time).
    void OnUpdate(A* aspect) override {
        if (aspect == nullptr) return;
        const K key = identify(*aspect);
        Record record = select(*aspect);
        Record previous;
        if (Entry* entry = Find(key)) {
            previous = std::move(entry->record);
            entry->aspect = aspect;
            entry->record = record;
        } else {
            entries.push_back({key, aspect, record});
        }
        if (actors == nullptr) return;
        actors->template ForEach<Observer>([&](Observer& observer) { observer.OnDataChanged(key, record, previous); });
    }

    /// The entry goes first, then the observers hear its last record; an unknown key is ignored.
    void OnRemove(A* aspect) override {
        if (aspect == nullptr) return;
        const K key = identify(*aspect);
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
        if (found == entries.end()) return;
        const Record last = found->record;
        entries.erase(found);
        if (actors == nullptr) return;
        actors->template ForEach<Observer>([&](Observer& observer) { observer.OnDataRemoved(key, last); });
    }

    bool Value(const K& key, Record& data, const Record& elseData) override {
        if (const Entry* entry = Find(key)) {
            data = entry->record;
            return true;
        }
        data = elseData;
        return false;
    }
    using Framework::IData<K, Record>::Value;

    [[nodiscard]] std::vector<K> Keys() override {
        std::vector<K> keys;
        keys.reserve(entries.size());
        for (const Entry& entry : entries) keys.push_back(entry.key);
        return keys;
    }

    [[nodiscard]] std::vector<std::pair<K, Record>> Data() override {
        std::vector<std::pair<K, Record>> data;
        data.reserve(entries.size());
        for (const Entry& entry : entries) data.emplace_back(entry.key, entry.record);
        return data;
    }

    /// The live aspect of the key, or null.
    [[nodiscard]] A* Aspect(const K& key) {
        const Entry* entry = Find(key);
        return entry != nullptr ? entry->aspect : nullptr;
    }

    /// Forgets every entry without telling anyone (the restart).
    void Clear() { entries.clear(); }

    [[nodiscard]] std::vector<Framework::ModuleDeclaration> ModuleDecl() override {
        return {Framework::ModuleDeclaration(std::type_index(typeid(Framework::IData<K, Record>)), this)};
    }
    void ModuleInit(Framework::IRequire& require) override { actors = &require.Require<Framework::IActors>(); }
    void ModuleExit() override {}

private:
    struct Entry {
        K key;
        A* aspect = nullptr;
        Record record;
    };

    Entry* Find(const K& key) {
        for (Entry& entry : entries) {
            if (entry.key == key) return &entry;
        }
        return nullptr;
    }

    Identify identify;
    Select select;
    Framework::IActors* actors = nullptr;
    std::vector<Entry> entries;
};

}  // namespace Varko::Challenge
