#include "tests/engine/scene/ComponentLookupUnits.h"

namespace ComponentLookupUnits {
namespace {

// The same name as the test unit's own `Probe`, another type: an interface beside Component, laid
// out before the Component part, so that the cross-cast moves the pointer back.
class Probe final : public IMarked, public Engine::Component {
public:
    explicit Probe(int mark) : m_mark(mark) {}
    [[nodiscard]] int Mark() const override { return m_mark; }

private:
    int m_mark;
};

}  // namespace

void AddOtherProbe(Engine::GameObject& object, int mark) { object.AddComponent<Probe>(mark); }

IMarked* OtherProbeOrNull(const Engine::GameObject& object) { return object.GetComponent<Probe>(); }

}  // namespace ComponentLookupUnits
