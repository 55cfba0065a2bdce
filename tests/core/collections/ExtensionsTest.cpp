/*
 * Checks the list, string and sequence helpers, including the cases at their edges: empty input,
 * indices out of range and sources that fail. The random helpers are compared with draws repeated
 * from the same seed. The lazy sequence helpers read from a counting source that reveals how many
 * elements were fetched, how often a pass began and when the enumerator was let go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/collections/Extensions.h"
#include "engine/Random.h"

namespace Varko::Core {
namespace {

namespace Ext = Extensions;

// A source that counts what is fetched from it and can fail at a given element.
struct CountingSource {
    // Elements count up from 0, so the default failAt of -1 matches none and the source doesn't
    // fail.
    explicit CountingSource(int length, int failAt = -1) : length(length), failAt(failAt) {}

    // The sequence captures this, so the source must outlive each sequence and enumerator made
    // from it.
    Sequence<int> AsSequence() {
        return Sequence<int>([this] {
            ++passes;
            // A token owned by the enumerator and watched through a weak pointer: once the last
            // copy of the enumerator is destroyed, the pointer expires. Only the newest pass is
            // watched.
            auto released = std::make_shared<int>(0);
            liveEnumerators = released;
            return Enumerator<int>([this, released, i = 0]() mutable -> std::optional<int> {
                // Tested before the length and the count, so a failing element isn't counted: with
                // failAt 2 the source gives 0 and 1, then throws with fetched at 2.
                if (i == failAt) throw std::runtime_error("source failed");
                if (i >= length) return std::nullopt;
                ++fetched;
                return i++;
            });
        });
    }
    // Also true before the first pass, when no token exists yet.
    [[nodiscard]] bool Released() const { return liveEnumerators.expired(); }

    int length;
    int failAt;
    int fetched = 0;
    int passes = 0;
    std::weak_ptr<int> liveEnumerators;
};

TEST(Extensions, GetOrLastFallsBackToTheLastElement) {
    const std::vector<std::string> list = {"a", "b", "c"};
    EXPECT_EQ(Ext::GetOrLast(list, 1), "b");
    // Both directions out of range lead to the last element; a negative index doesn't count from
    // the end.
    EXPECT_EQ(Ext::GetOrLast(list, -1), "c");
    EXPECT_EQ(Ext::GetOrLast(list, 3), "c");
    try {
        (void)Ext::GetOrLast(std::vector<int>{}, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[Extensions] [GetOrLast] List couldn't be empty.");
    }
}

TEST(Extensions, RandomPicksUseTheSharedGenerator) {
    const std::vector<int> list = {10, 20, 30, 40};
    Engine::Random::InitState(7);
    // Draws the index in advance; seeding again with 7 makes the helper draw the same one.
    const int expectedIndex = Engine::Random::Range(0, 4);
    Engine::Random::InitState(7);
    EXPECT_EQ(Ext::PickRandom(list), list[static_cast<std::size_t>(expectedIndex)]);
    Engine::Random::InitState(7);
    EXPECT_EQ(Ext::RandomOrDefault(list), list[static_cast<std::size_t>(expectedIndex)]);

    // An empty array gives the default without drawing.
    Engine::Random::InitState(7);
    EXPECT_EQ(Ext::RandomOrDefault(std::vector<int>{}), 0);
    EXPECT_EQ(Ext::RandomOrDefault(std::vector<std::string>{}), "");
    // The generator still gives its first value after the seed, so neither call on an empty list
    // used up a draw.
    EXPECT_EQ(Engine::Random::Range(0, 4), expectedIndex);
    try {
        (void)Ext::PickRandom(std::vector<int>{});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[Extensions] [PickRandom] List couldn't be empty.");
    }
}

TEST(Extensions, ShuffleSwapsCountTimesAtIndependentDraws) {
    std::vector<int> expected = {1, 2, 3, 4, 5};
    Engine::Random::InitState(42);
    // Repeats the algorithm step by step: five elements mean five swaps, each with two draws over
    // the full range. The draws may coincide, and their number and order must match Shuffle or the
    // results drift apart.
    for (int n = 0; n < 5; ++n) {
        const int i = Engine::Random::Range(0, 5);
        const int j = Engine::Random::Range(0, 5);
        std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
    }
    std::vector<int> list = {1, 2, 3, 4, 5};
    Engine::Random::InitState(42);
    Ext::Shuffle(list);
    EXPECT_EQ(list, expected);

    std::vector<int> one = {9};
    Ext::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    std::vector<int> none;
    Ext::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

TEST(Extensions, OrElseTellsEmptyFromBlank) {
    EXPECT_EQ(Ext::NotNullNotEmptyOrElse("  ", "x"), "  ");
    EXPECT_EQ(Ext::NotNullNotWhiteSpaceOrElse("  ", "x"), "x");
    // A fallback that isn't a string is converted to text, so 5 becomes "5". A value that is kept
    // comes back untouched, spaces included, as the last line shows.
    EXPECT_EQ(Ext::NotNullNotEmptyOrElse("", 5), "5");
    EXPECT_EQ(Ext::NotNullNotEmptyOrElse(std::nullopt, 5), "5");
    EXPECT_EQ(Ext::NotNullNotWhiteSpaceOrElse(std::nullopt, 2.5), "2.5");
    EXPECT_EQ(Ext::NotNullNotWhiteSpaceOrElse(" a ", "x"), " a ");
}

TEST(Extensions, SwapRejectsInvalidIndices) {
    std::vector<int> list = {1, 2, 3};
    Ext::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // The first index past the end, 3, is rejected as well as a negative one.
    EXPECT_THROW(Ext::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(Ext::Swap(list, -1, 0), std::out_of_range);
}

TEST(Extensions, EnumerateNumbersLazilyFromStart) {
    CountingSource source(3);
    const auto numbered = Ext::Enumerate(source.AsSequence(), 1);
    auto e = numbered.GetEnumerator();
    EXPECT_EQ(source.passes, 0);  // nothing is read before the first element is asked for
    EXPECT_EQ(e.Next(), (std::tuple<int, int>(1, 0)));
    EXPECT_EQ(e.Next(), (std::tuple<int, int>(2, 1)));
    EXPECT_EQ(e.Next(), (std::tuple<int, int>(3, 2)));
    EXPECT_EQ(e.Next(), std::nullopt);
    // The numbering enumerator e still exists here: reaching the end is enough to release the
    // source.
    EXPECT_TRUE(source.Released());
    // Every pass starts again from the source.
    EXPECT_EQ(numbered.ToVector().size(), 3u);
    // One pass belongs to e and one to ToVector, which starts anew although e is used up.
    EXPECT_EQ(source.passes, 2);
    EXPECT_THROW(e.Reset(), std::logic_error);
}

TEST(Extensions, TupleWhereSelectAll) {
    const auto pairs = Ext::Enumerate(Sequence<std::string>{"a", "bb", "ccc"}, 0);
    // Keeps the tuples numbered 0 and 2; the predicate receives the tuple's parts as separate
    // arguments.
    const auto odd = Ext::Where(pairs, [](int i, const std::string&) { return i % 2 == 0; });
    EXPECT_EQ(odd.ToVector(), (std::vector<std::tuple<int, std::string>>{{0, "a"}, {2, "ccc"}}));
    const auto lengths = Ext::Select(pairs, [](int i, const std::string& s) { return i + static_cast<int>(s.size()); });
    // Number plus length: 0+1, 1+2 and 2+3.
    EXPECT_EQ(lengths.ToVector(), (std::vector<int>{1, 3, 5}));

    int calls = 0;
    EXPECT_FALSE(Ext::All(pairs, [&](int i, const std::string&) { return ++calls, i < 1; }));
    EXPECT_EQ(calls, 2);  // stopped at the first failing tuple
    // Nothing contradicts the predicate in an empty sequence, so the result is true even for one
    // that always fails.
    EXPECT_TRUE(Ext::All(Sequence<std::tuple<int, int>>(), [](int, int) { return false; }));
}

TEST(Extensions, ZipEndsWithTheShortestInput) {
    const Sequence<int> three{1, 2, 3};
    const Sequence<int> five{1, 2, 3, 4, 5};
    const Sequence<int> two{1, 2};
    EXPECT_EQ(Ext::Zip(three, five, two).ToVector(),
              (std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {2, 2, 2}}));
    const Sequence<std::string> four{"a", "b", "c", "d"};
    const Sequence<int> one{9};
    // The shortest input ends the result wherever it stands, here in third place.
    EXPECT_EQ(Ext::Zip(four, four, one, four).ToVector(),
              (std::vector<std::tuple<std::string, std::string, int, std::string>>{{"a", "a", 9, "a"}}));
    EXPECT_EQ(Ext::Zip(two, four).ToVector(), (std::vector<std::tuple<int, std::string>>{{1, "a"}, {2, "b"}}));
}

TEST(Extensions, FlattenChainsInnerSequences) {
    const Sequence<Sequence<int>> nested{Sequence<int>{1, 2}, Sequence<int>{}, Sequence<int>{3}};
    EXPECT_EQ(Ext::Flatten(nested).ToVector(), (std::vector<int>{1, 2, 3}));
}

TEST(Extensions, TakeMaxFetchesOneMoreThanItYields) {
    CountingSource five(5);
    EXPECT_EQ(Ext::TakeMax(five.AsSequence(), 2).ToVector(), (std::vector<int>{0, 1}));
    // Elements 0 and 1 are yielded, and 2 is fetched before the limit ends the pass. The same rule
    // gives one fetch for a limit of 0.
    EXPECT_EQ(five.fetched, 3);
    EXPECT_TRUE(five.Released());

    CountingSource zero(5);
    EXPECT_TRUE(Ext::TakeMax(zero.AsSequence(), 0).ToVector().empty());
    EXPECT_EQ(zero.fetched, 1);

    CountingSource shortSource(2);
    EXPECT_EQ(Ext::TakeMax(shortSource.AsSequence(), 5).ToVector(), (std::vector<int>{0, 1}));
    // The source ends before the limit, and asking past its end isn't counted as a fetch.
    EXPECT_EQ(shortSource.fetched, 2);
}

TEST(Extensions, TakeMaxEndedEarlyReleasesTheSource) {
    CountingSource source(5);
    {
        // The enumerator stops after one of four elements; leaving the block destroys it and the
        // source must go with it.
        auto e = Ext::TakeMax(source.AsSequence(), 4).GetEnumerator();
        EXPECT_EQ(e.Next(), 0);
        EXPECT_FALSE(source.Released());
    }
    EXPECT_TRUE(source.Released());
}

TEST(Extensions, CatchEndsAtTheSourcesFailure) {
    // Fails at element 2, so 0 and 1 are delivered and the sequence then ends normally for the
    // consumer.
    CountingSource failing(5, 2);
    std::vector<std::string> errors;
    const auto guarded = Ext::Catch(failing.AsSequence(), [&](const std::exception& e) { errors.push_back(e.what()); });
    EXPECT_EQ(guarded.ToVector(), (std::vector<int>{0, 1}));
    EXPECT_EQ(errors, std::vector<std::string>{"source failed"});
    EXPECT_TRUE(failing.Released());

    CountingSource silent(5, 2);
    // Without a handler the failure is swallowed and the sequence just ends.
    EXPECT_EQ(Ext::Catch(silent.AsSequence()).ToVector(), (std::vector<int>{0, 1}));

    // The consumer's own failures between two elements are not caught.
    CountingSource fine(3);
    EXPECT_THROW(
        {
            for (int value : Ext::Catch(fine.AsSequence(), [](const std::exception&) {})) {
                if (value == 1) throw std::logic_error("consumer");
            }
        },
        std::logic_error);
}

TEST(Extensions, CopyAndSortedLeaveTheInput) {
    const std::vector<int> input = {3, 1, 2};
    EXPECT_EQ(Ext::Copy(input), input);
    EXPECT_EQ(Ext::Sorted(input), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(input, (std::vector<int>{3, 1, 2}));
}

TEST(Extensions, InsertSortedGoesBeforeEqualElements) {
    // Compares by number only, with a negative, zero or positive result; the letter tells equal
    // elements apart.
    const auto natural = [](const std::pair<int, char>& a, const std::pair<int, char>& b) { return a.first - b.first; };
    std::vector<std::pair<int, char>> list = {{1, 'a'}, {5, 'a'}, {7, 'a'}};
    EXPECT_EQ(Ext::InsertSorted(list, {5, 'n'}, natural), 1);
    EXPECT_EQ(list[1], (std::pair<int, char>{5, 'n'}));
    // The list has four elements by now, so position 4 means the new one goes at the end.
    EXPECT_EQ(Ext::InsertSorted(list, {9, 'n'}, natural), 4);
    std::vector<std::pair<int, char>> empty;
    EXPECT_EQ(Ext::InsertSorted(empty, {5, 'n'}, natural), 0);
}

TEST(Extensions, SwapEraseMovesTheLastIntoTheGap) {
    std::vector<std::string> list = {"a", "b", "c"};
    EXPECT_TRUE(Ext::SwapErase(list, std::string("a")));
    // The order isn't kept: "c" moves from the end into the place of "a", which avoids shifting
    // the rest.
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b"}));
    EXPECT_FALSE(Ext::SwapErase(list, std::string("z")));
    EXPECT_EQ(list.size(), 2u);

    std::vector<int> numbers = {1, 2, 3};
    // Index 2 is the last element, so it is simply dropped. The same index is out of range
    // afterwards and gives false without a change.
    EXPECT_TRUE(Ext::SwapEraseAt(numbers, 2));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Ext::SwapEraseAt(numbers, 2));
    EXPECT_FALSE(Ext::SwapEraseAt(numbers, -1));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Varko::Core
