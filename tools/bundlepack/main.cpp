// bundlepack: makes the bundle files the client loads.
//
//   bundlepack pack <folder> <bundle-file>
//       packs every file below the folder (project paths relative to it); prints the hash
//   bundlepack hash <bundle-file>...
//       (a bundle file is named after its bundle, e.g. "base"; manifests and hash lists use the
//       file names as bundle names)
//       prints "<file name> <hash>" per bundle
//   bundlepack manifest <out-file> <bundle-file>[=<dep>,<dep>...]...
//       writes the manifest data asset (put it as "AssetBundleManifest.json" in the folder of the
//       manifest bundle "bundles" and pack that folder)
//   bundlepack hashes <out-file> <bundle-file>...
//       writes a "hashes.json" list for the bundle server
//   bundlepack sounds <folder>
//       writes the program's sound and vibration assets (the audio configuration, its banks and
//       sound events, the vibration configuration, its bank and patterns) below the folder at
//       their project paths, to pack with the rest of the base bundle

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundles/BoundedFileRead.h"
#include "assets/bundles/BundleFile.h"
#include "assets/bundles/Hash128.h"
#include "services/audio/SoundAssets.h"

namespace {

using Varko::Framework::Bundles::BundleFile;
using Varko::Framework::Bundles::ReadBoundedFile;
using Varko::Framework::Bundles::BundlePacker;
using Varko::Framework::Bundles::Hash128;

// A bundle file as the client would read it: only a regular file no larger than a bundle may be,
// so a FIFO or a device named on the command line is refused instead of read without end.
std::string ReadFile(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::string> bytes = ReadBoundedFile(path, BundleFile::MAX_BUNDLE_BYTES, error);
    if (!bytes) throw std::runtime_error("cannot read " + path.string() + ": " + error);
    return std::move(*bytes);
}

void WriteFile(const std::filesystem::path& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(data.data(), static_cast<std::streamsize>(data.size()))) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// "<file>[=<dep>,<dep>]" -> bundle record named after the file.
BundlePacker::ManifestBundle Describe(const std::string& argument) {
    const auto eq = argument.find('=');
    const std::filesystem::path file = argument.substr(0, eq);
    std::string bytes = ReadFile(file);
    std::string error;
    if (!BundleFile::Parse(bytes, error)) throw std::runtime_error(file.string() + ": " + error);
    BundlePacker::ManifestBundle bundle{file.filename().string(), Hash128::Compute(bytes).ToString(), {}};
    if (eq != std::string::npos) {
        std::stringstream deps(argument.substr(eq + 1));
        for (std::string dep; std::getline(deps, dep, ',');) {
            if (!dep.empty()) bundle.dependencies.push_back(dep);
        }
    }
    return bundle;
}

int Usage() {
    std::cerr << "usage: bundlepack pack <folder> <bundle-file>\n"
                 "       bundlepack hash <bundle-file>...\n"
                 "       bundlepack manifest <out-file> <bundle-file>[=<dep>,...]...\n"
                 "       bundlepack hashes <out-file> <bundle-file>...\n"
                 "       bundlepack sounds <folder>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    try {
        const std::string& command = args[0];
        if (command == "pack" && args.size() == 3) {
            const std::string bytes = BundlePacker::PackFolder(args[1]);
            WriteFile(args[2], bytes);
            std::cout << Hash128::Compute(bytes).ToString() << "\n";
            return 0;
        }
        if (command == "hash" && args.size() >= 2) {
            for (std::size_t i = 1; i < args.size(); ++i) {
                const auto bundle = Describe(args[i]);
                std::cout << bundle.name << " " << bundle.hash << "\n";
            }
            return 0;
        }
        if ((command == "manifest" || command == "hashes") && args.size() >= 3) {
            std::vector<BundlePacker::ManifestBundle> bundles;
            for (std::size_t i = 2; i < args.size(); ++i) bundles.push_back(Describe(args[i]));
            WriteFile(args[1], command == "manifest" ? BundlePacker::ManifestJson(bundles)
                                                     : BundlePacker::HashListJson(bundles));
            return 0;
        }
        if (command == "sounds" && args.size() == 2) {
            for (const auto& entry : Varko::Audio::SoundAssets::Entries()) {
                const std::filesystem::path file = std::filesystem::path(args[1]) / entry.path;
                std::filesystem::create_directories(file.parent_path());
                WriteFile(file, entry.json);
            }
            return 0;
        }
        return Usage();
    } catch (const std::exception& e) {
        std::cerr << "bundlepack: " << e.what() << "\n";
        return 1;
    }
}
