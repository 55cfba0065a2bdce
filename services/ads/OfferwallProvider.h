#pragma once
// The advert network's offerwall as the offerwall controller sees it.

namespace Varko::Ads {

class OfferwallProvider {
public:
    OfferwallProvider() = default;
    virtual ~OfferwallProvider() = default;
    OfferwallProvider(const OfferwallProvider&) = delete;
    OfferwallProvider& operator=(const OfferwallProvider&) = delete;

    [[nodiscard]] virtual bool IsOfferwallAvailable() = 0;
    virtual void ShowOfferwall() = 0;
    virtual void Reset() = 0;
};

}  // namespace Varko::Ads
