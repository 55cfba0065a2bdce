#include "engine/ecs/EntityCommandBuffer.h"

#include <string>

#include "engine/Log.h"

namespace Engine {

namespace {
// Placeholders carry version 0 (never a live entity's) and the high bit in the index.
constexpr std::uint32_t kPlaceholderBit = 0x80000000u;

bool IsPlaceholder(Entity e) { return e.version == 0 && (e.index & kPlaceholderBit) != 0; }
}  // namespace

Entity EntityCommandBuffer::CreateEntity() {
    const Entity placeholder{kPlaceholderBit | m_created++, 0};
    m_commands.push_back(Entry{placeholder, nullptr});
    return placeholder;
}

void EntityCommandBuffer::DestroyEntity(Entity e) {
    Record(e, [](World& world, Entity target) { world.DestroyEntity(target); });
}

void EntityCommandBuffer::WarnSkipped(const char* operation, Entity e) {
    Log::WarningF("[EntityCommandBuffer] {0} skipped: entity {1}:{2} does not exist", operation, e.index, e.version);
}

void EntityCommandBuffer::Playback(World& world) {
    // Taken out first: a command may record into this buffer again, for a later playback.
    std::vector<Entry> commands = std::move(m_commands);
    const std::uint32_t createdCount = m_created;
    m_commands.clear();
    m_created = 0;

    std::vector<Entity> created(createdCount);
    for (Entry& entry : commands) {
        Entity target = entry.target;
        if (IsPlaceholder(target)) {
            const std::uint32_t slot = target.index & ~kPlaceholderBit;
            if (entry.apply == nullptr) {
                created[slot] = world.CreateEntity();
                continue;
            }
            target = slot < created.size() ? created[slot] : Entity::Null();
        }
        if (!world.Exists(target)) {
            WarnSkipped("command", target);
            continue;
        }
        entry.apply(world, target);
    }
}

}  // namespace Engine
