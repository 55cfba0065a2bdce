/*
 * Composes the two-line message for a missing asset and keeps the path, and optionally the
 * exception behind it, for the catcher.
 */
#include "assets/bundles/AssetNotFoundException.h"

#include "engine/Format.h"

namespace Varko::Framework::Bundles {

namespace {
std::string MakeMessage(const std::string& path) {
    return std::string(AssetNotFoundException::MESSAGE_1) + "\n" +
           Engine::Format(AssetNotFoundException::MESSAGE_2, path);
}
}  // namespace

// The base is initialized before the members, so the message is built before the path is moved
// away.
AssetNotFoundException::AssetNotFoundException(std::string assetPath)
    : std::runtime_error(MakeMessage(assetPath)), asset(std::move(assetPath)) {}

AssetNotFoundException::AssetNotFoundException(std::string assetPath, std::exception_ptr inner)
    : std::runtime_error(MakeMessage(assetPath)), asset(std::move(assetPath)), m_inner(std::move(inner)) {}

}  // namespace Varko::Framework::Bundles
