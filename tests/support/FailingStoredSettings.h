#pragma once
// A stored-settings store whose saves fail on demand, for testing how callers cope with a store
// that cannot write (disk full, I/O error).

#include <cstddef>
#include <string_view>

#include "engine/storage/StoredSettings.h"

namespace Varko::Testing {

class FailingStoredSettings final : public Engine::StoredSettings {
public:
    /// The next saves fail after writing `rowsBeforeFailure` rows (0: before the first row; rows
    /// are counted from this call or the last injected failure); `saves` counts how many saves
    /// fail before saving works again.
    void FailSaves(int saves = 1, std::size_t rowsBeforeFailure = 0);
    /// Saves that failed so far.
    [[nodiscard]] int FailedSaves() const { return m_failed; }

protected:
    void BeforeWriteRow(std::string_view key) override;

private:
    int m_savesToFail = 0;
    std::size_t m_rowsBeforeFailure = 0;
    std::size_t m_rowsThisSave = 0;
    int m_failed = 0;
};

}  // namespace Varko::Testing
