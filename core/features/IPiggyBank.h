#pragma once
// What the profile window and the director read of the piggy bank.

namespace Varko::Features {

/// The piggy bank (`PiggyBankActor.CanCollect`, `PiggyBankWidget.TryCollect`). Main thread only.
class IPiggyBank {
public:
    virtual ~IPiggyBank() = default;
    /// Whether its content can be collected now.
    [[nodiscard]] virtual bool CanCollect() const = 0;
    /// Sends the collect action and answers true when it can be collected; false otherwise.
    virtual bool TryCollect() = 0;

protected:
    IPiggyBank() = default;
    IPiggyBank(const IPiggyBank&) = default;
    IPiggyBank& operator=(const IPiggyBank&) = default;
};

}  // namespace Varko::Features
