// The external bundles' hash list ("hashes.json") as the resource server sends it, and the
// hashes read from it: any text, any members; a hash that reads back must print as it read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "assets/bundles/BundleHashList.h"
#include "assets/bundles/Hash128.h"
#include "fuzz/FuzzSeeds.h"

namespace {

using namespace VarkoFuzz;
using Varko::Framework::Bundles::BundleHashList;
using Varko::Framework::Bundles::Hash128;

std::vector<Bytes> Seeds() {
    return {ToBytes(R"({"startup": "0123456789abcdef0123456789ABCDEF", "base": "00000000000000000000000000000000"})"),
            ToBytes(R"({"a": 1, "b": null, "c": "xyz"})"), ToBytes("[]")};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked(Seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto table = BundleHashList::Parse(text);
        if (!table) return 0;
        for (const auto& [name, value] : *table) {
            const auto hash = Hash128::Parse(value);
            if (!hash) continue;
            const auto again = Hash128::Parse(hash->ToString());
            if (!again || !(*again == *hash)) std::abort();
        }
    } catch (const std::exception&) {
        // Not JSON: refused with the parser's message.
    }
    return 0;
}
