#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "assets/bundles/Asset.h"

namespace Varko::Framework {

/// A data asset holding a plain list of rows (which may be absent).
template <typename TRow>
class ListAssetBase : public Bundles::Asset {
public:
    std::optional<std::vector<TRow>> data;

    /// Sorts `data` by the rows' own comparison (`operator<`); nothing without data.
    void Sort() {
        if (data) std::stable_sort(data->begin(), data->end());
    }
};

}  // namespace Varko::Framework
