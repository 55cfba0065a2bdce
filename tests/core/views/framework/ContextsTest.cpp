/*
 * Checks the registry that hands out objects by interface type. Register files an object under
 * exactly the type named in the call, Find returns that base of it or null, and setting the game
 * context empties the registry. The registry is reached through static calls, so what is
 * registered lives apart from the local objects it points to.
 */
#include <gtest/gtest.h>

#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using Varko::Framework::Contexts;
using Varko::Framework::GameBehaviour;

class IFirst {
public:
    virtual ~IFirst() = default;
    [[nodiscard]] virtual int First() const = 0;
};

class ISecond {
public:
    virtual ~ISecond() = default;
    [[nodiscard]] virtual int Second() const = 0;
};

/// Two interfaces on one object: the second base sits at an offset, so a wrong cast shows.
class Both final : public IFirst, public ISecond {
public:
    explicit Both(int value) : value(value) {}
    [[nodiscard]] int First() const override { return value; }
    // The factor keeps the two interfaces apart: value 4 gives First 4 and Second 40, so a call
    // that lands in the wrong base shows in the number.
    [[nodiscard]] int Second() const override { return value * 10; }
    int value;
};

class ContextsTest : public VarkoTest::ViewTest {};

TEST_F(ContextsTest, FindsEachInterfaceOnlyUnderTheTypeItWasRegisteredAs) {
    Both both{4};
    EXPECT_EQ(Contexts::Find<IFirst>(), nullptr);
    Contexts::Register<ISecond>(both);
    EXPECT_EQ(Contexts::Find<IFirst>(), nullptr) << "no look-up across the object's other bases";
    // The cast moves the pointer to the ISecond part of the object, which is the address Find must
    // return. It is an ASSERT because the next line dereferences the result.
    ASSERT_EQ(Contexts::Find<ISecond>(), static_cast<ISecond*>(&both));
    EXPECT_EQ(Contexts::Find<ISecond>()->Second(), 40);
    Contexts::Register<IFirst>(both);
    EXPECT_EQ(Contexts::Find<IFirst>()->First(), 4);

    Both other{7};
    Contexts::Register<IFirst>(other);
    EXPECT_EQ(Contexts::Find<IFirst>()->First(), 7) << "a second registration replaces the first";
    Contexts::Unregister<IFirst>();
    EXPECT_EQ(Contexts::Find<IFirst>(), nullptr);
    // Still 40 from the first object: replacing and removing the IFirst entry leaves the ISecond
    // entry alone.
    EXPECT_EQ(Contexts::Find<ISecond>()->Second(), 40);
}

TEST_F(ContextsTest, InstallingOrRemovingTheGameContextStartsAnEmptySet) {
    Both both{1};
    Contexts::Register<IFirst>(both);
    GameBehaviour::SetContext(&context);
    EXPECT_EQ(Contexts::Find<IFirst>(), nullptr) << "nothing outlives the context it was registered under";
    Contexts::Register<IFirst>(both);
    GameBehaviour::SetContext(nullptr);
    EXPECT_EQ(Contexts::Find<IFirst>(), nullptr);
}

}  // namespace
