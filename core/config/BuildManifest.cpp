#include "core/config/BuildManifest.h"

#include <stdexcept>
#include <utility>

#include "core/diagnostics/TextUtil.h"
#include "engine/Log.h"
#include "engine/json/Json.h"

namespace Varko::BuildSystem {
namespace {

std::string OrUnknown(std::optional<std::string> value) {
    if (!value || Core::TextUtil::IsBlank(*value)) return std::string(BuildManifest::UNKNOWN);
    return std::move(*value);
}

std::optional<std::string> TextField(const Engine::Json::Value& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

BuildManifest::BuildManifest()
    : scmCommitId(UNKNOWN), scmBranch(UNKNOWN), cloudBuildTargetName(UNKNOWN) {}

BuildManifest::BuildManifest(std::optional<std::string> commitOrNull, std::optional<std::string> branchOrNull,
                             std::optional<std::string> targetOrNull)
    : scmCommitId(OrUnknown(std::move(commitOrNull))),
      scmBranch(OrUnknown(std::move(branchOrNull))),
      cloudBuildTargetName(OrUnknown(std::move(targetOrNull))) {}

BuildManifest BuildManifest::FromJson(std::string_view text) {
    const Engine::Json::Value value = Engine::Json::Parse(text);
    if (!value.is_object()) return BuildManifest();
    return BuildManifest(TextField(value, "scmCommitId"), TextField(value, "scmBranch"),
                         TextField(value, "cloudBuildTargetName"));
}

BuildManifest BuildManifest::BuiltinBuildManifest(const ResourceLoader& loadResource) {
    std::optional<std::string> text;
    if (loadResource) {
        text = loadResource(CLOUD_MANIFEST_FILENAME);
        if (!text) text = loadResource(LOCAL_MANIFEST_FILENAME);
    }
    if (!text) {
        Engine::Log::Error("[BuildManifest] Build manifest not found");
        return BuildManifest();
    }
    try {
        return FromJson(*text);
    } catch (const Engine::JsonParseException& e) {
        // A damaged manifest must not stop the start-up; the report then shows "Unknown".
        Engine::Log::Error(std::string("[BuildManifest] Build manifest is not valid JSON: ") + e.what());
        return BuildManifest();
    }
}

std::string BuildManifest::ToString() const {
    Engine::Json::Value value = Engine::Json::Value::object();
    value["scmCommitId"] = scmCommitId;
    value["scmBranch"] = scmBranch;
    value["cloudBuildTargetName"] = cloudBuildTargetName;
    return Engine::Json::Dump(value);
}

void BuildManifest::SaveAsLocalBuildManifest() const {
    throw std::logic_error("[BuildManifest] SaveAsLocalBuildManifest is a build-tool operation");
}

}  // namespace Varko::BuildSystem
