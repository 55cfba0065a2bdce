/*
 * Makes saves fail by throwing from the per-row hook while requested failures remain.
 */
#include "tests/support/FailingStoredSettings.h"

#include <stdexcept>

namespace Varko::Testing {

void FailingStoredSettings::FailSaves(int saves, std::size_t rowsBeforeFailure) {
    m_savesToFail = saves;
    m_rowsBeforeFailure = rowsBeforeFailure;
    m_rowsThisSave = 0;
}

void FailingStoredSettings::BeforeWriteRow(std::string_view) {
    if (m_savesToFail <= 0) return;
    // The post-increment counts this row: with 2 rows allowed, two pass and the third throws.
    if (m_rowsThisSave++ < m_rowsBeforeFailure) return;
    --m_savesToFail;
    ++m_failed;
    m_rowsThisSave = 0;
    throw std::runtime_error("injected write failure");
}

}  // namespace Varko::Testing
