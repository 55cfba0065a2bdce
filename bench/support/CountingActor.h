#pragma once
// An aspect of the bandit item class and an actor that sums the first number of every update it
// is given: the least work an actor can do while still reading each item it is dispatched.

#include "core/client/ActorBase.h"
#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/Item.h"

namespace VarkoBench {

class BanditAspect : public Varko::Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(BanditAspect, bandit)
};

class CountingActor final : public Varko::Client::ActorBase<BanditAspect> {
public:
    void OnUpdate(BanditAspect* aspect) override { sum += aspect->Item().Num1(); }
    long long sum = 0;
};

}  // namespace VarkoBench
