#pragma once
// Running sums of a list of sizes, kept up to date as single sizes change.

#include <cstddef>
#include <vector>

namespace Varko::Framework {

/// A Fenwick tree over a list of sizes: the sum of the first `count` sizes, and the change of one
/// size, each in O(log n); building it from a whole list is O(n). Sums are kept in double
/// precision, so long lists of float sizes add up without drift.
class PrefixSums {
public:
    /// Replaces the sums with those of `sizes`.
    void Assign(const std::vector<float>& sizes);
    /// Adds `delta` to size `index` (0-based, within the list).
    void Add(std::size_t index, double delta);
    /// The sum of the first `count` sizes (0 for none; `count` is capped at the list's length).
    [[nodiscard]] double Sum(std::size_t count) const;
    [[nodiscard]] std::size_t Count() const { return m_tree.size(); }

private:
    // m_tree[i - 1] holds the sum of the sizes (i - lowbit(i), i].
    std::vector<double> m_tree;
};

}  // namespace Varko::Framework
