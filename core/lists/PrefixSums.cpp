/*
 * Each slot sums a block of sizes ending at it; updates climb to larger blocks, queries step down
 * over disjoint ones.
 */
#include "core/lists/PrefixSums.h"

#include <algorithm>

namespace Varko::Framework {

void PrefixSums::Assign(const std::vector<float>& sizes) {
    m_tree.assign(sizes.begin(), sizes.end());
    const std::size_t n = m_tree.size();
    for (std::size_t i = 1; i <= n; ++i) {
        // The lowest set bit of 6 is 2, so slot 6 adds into slot 8.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n) m_tree[parent - 1] += m_tree[i - 1];
    }
}

void PrefixSums::Add(std::size_t index, double delta) {
    for (std::size_t i = index + 1; i <= m_tree.size(); i += i & (~i + 1)) m_tree[i - 1] += delta;
}

double PrefixSums::Sum(std::size_t count) const {
    double total = 0;
    // A count of 7 adds slots 7, 6 and 4.
    for (std::size_t i = std::min(count, m_tree.size()); i > 0; i -= i & (~i + 1)) total += m_tree[i - 1];
    return total;
}

}  // namespace Varko::Framework
