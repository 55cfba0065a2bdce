/*
 * One process-wide flag behind two accessors, false until it is set.
 */
#include "services/ads/AdsRuntime.h"

namespace Varko::Ads {

namespace {
bool g_editor = false;
}

bool AdsRuntime::IsEditor() { return g_editor; }
void AdsRuntime::SetEditor(bool editor) { g_editor = editor; }

}  // namespace Varko::Ads
