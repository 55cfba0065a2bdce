/*
 * Joins two inputs that may arrive in either order: conversion data from the SDK's delegate and
 * the environment from `Initialize`. Each entry point stores its input first and then calls
 * `TrySend`, which posts only when both are held.
 */
#include "services/publisher/AttributionTracker.h"

#include "engine/Log.h"
#include "services/environment/MobileEnvironmentApi.h"

namespace Varko::KVOL {

using Platform::Publisher::Kvol;

AttributionTracker::AttributionTracker() : self(std::make_shared<AttributionTracker*>(this)) {
    // The delegate holds a weak pointer because it may outlive the tracker: once `self` is
    // destroyed, `lock` gives null and the data is only logged.
    std::weak_ptr<AttributionTracker*> alive = self;
    Kvol::Instance().AppsFlyerSetDelegate(Platform::Publisher::AppsFlyerDelegate{
        [alive](const Platform::Publisher::SdkMap& data) {
            Engine::Log::Info("[AttributionTrackerDelegate][onConversionDataSuccess] " + Kvol::SerializeJson(data));
            if (auto owner = alive.lock()) (*owner)->OnConversionDataSuccess(data);
        },
        [](const Platform::Publisher::SdkMap& data) {
            Engine::Log::Info("[AttributionTrackerDelegate][onAppOpenAttribution] " + Kvol::SerializeJson(data));
        }});
}

AttributionTracker::~AttributionTracker() = default;

void AttributionTracker::Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> environment) {
    env = std::move(environment);
    TrySend();
}

void AttributionTracker::Deinit() { env.reset(); }

void AttributionTracker::OnConversionDataSuccess(const Platform::Publisher::SdkMap& data) {
    // A newer report replaces the earlier one whole; nothing is merged.
    conversionInfo = data;
    TrySend();
}

void AttributionTracker::TrySend() {
    if (!env || !conversionInfo) return;
    Services::RegisterMobileAttributionRequestAF request;
    request.appsflyer = Kvol::SerializeJson(*conversionInfo);
    // Kept after sending: every start-up reports it again.
    env->RegisterMobileAttribution->Do(request);
}

}  // namespace Varko::KVOL
