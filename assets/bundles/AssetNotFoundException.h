#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Varko::Framework::Bundles {

/// Thrown when a required asset is in no loaded bundle. The message names the project path on
/// its second line.
class AssetNotFoundException : public std::runtime_error {
public:
    static constexpr std::string_view MESSAGE_1 = "Required asset was not found";
    static constexpr std::string_view MESSAGE_2 = "Asset - \"{0}\"";

    explicit AssetNotFoundException(std::string assetPath);
    /// The inner exception is kept as `std::nested_exception` would: call `Inner()`.
    AssetNotFoundException(std::string assetPath, std::exception_ptr inner);

    [[nodiscard]] std::exception_ptr Inner() const { return m_inner; }

    /// The project path asked for.
    std::string asset;

private:
    std::exception_ptr m_inner;
};

}  // namespace Varko::Framework::Bundles
