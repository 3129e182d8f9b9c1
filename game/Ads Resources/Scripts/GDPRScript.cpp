// Asks the consent SDK again when the main menu opens and shows its form when consent is required.
#include "game/Ads Resources/Scripts/GDPRScript.h"

#include <spdlog/spdlog.h>

#include "game/Services.h"
#include "platform/ads/AdsServices.h"
#include "platform/consent/ConsentForm.h"

namespace sizzle {

using namespace engine;
using platform::ConsentStatus;

namespace {

/// The SDK's code for "inside the consent region".
constexpr int kDebugGeographyEea = 1;

// Null when there are no ad services. Each step asks again instead of carrying the pointer through
// its callbacks.
platform::ConsentSdk* Consent() {
    auto* ads = Services::Get().ads;
    return ads ? &ads->consent : nullptr;
}

}  // namespace

GDPRScript::GDPRScript() = default;
// Needs the full ConsentForm type to delete the held form, and the header only forward-declares
// it.
GDPRScript::~GDPRScript() = default;

void GDPRScript::Start() {
    platform::ConsentSdk* consent = Consent();
    if (!consent) {
        spdlog::warn("No consent SDK on this device; the consent form is not offered");
        return;
    }
    platform::ConsentRequestParams params;
    params.debugGeography = kDebugGeographyEea;
    params.testDeviceHashedIds = {testDeviceHashedId};
    params.tagForUnderAgeOfConsent = false;
    // The answer may come after the scene has gone; the Ref then yields null and the chain ends
    // quietly.
    Ref<GDPRScript> self = this;
    consent->RequestInfoUpdate(params, [self](std::optional<std::string> error) {
        if (GDPRScript* me = self.Get()) me->OnConsentInfoUpdated(std::move(error));
    });
}

// An error ends the chain here without a retry; the next attempt comes when Start runs again.
void GDPRScript::OnConsentInfoUpdated(std::optional<std::string> error) {
    if (error) {
        spdlog::error("Consent information update error: {}", *error);
        return;
    }
    platform::ConsentSdk* consent = Consent();
    if (consent && consent->IsConsentFormAvailable()) LoadConsentForm();
}

// Reached from the first consent update and again after each dismissal without an error, so it
// must work with a form already held.
void GDPRScript::LoadConsentForm() {
    platform::ConsentSdk* consent = Consent();
    if (!consent) return;
    Ref<GDPRScript> self = this;
    consent->LoadForm([self](std::unique_ptr<platform::ConsentForm> form, std::optional<std::string> error) {
        if (GDPRScript* me = self.Get()) me->OnLoadConsentForm(std::move(form), std::move(error));
    });
}

void GDPRScript::OnLoadConsentForm(std::unique_ptr<platform::ConsentForm> form, std::optional<std::string> error) {
    // A null form without an error is treated as a failure too, since it would be dereferenced
    // below.
    if (error || !form) {
        spdlog::error("Consent form load error: {}", error ? *error : "no form");
        return;
    }
    // Kept in the member so the form outlives this call while it is on screen. This also releases
    // the form held before.
    _consentForm = std::move(form);
    platform::ConsentSdk* consent = Consent();
    // This test ends the cycle of showing and loading: once the status is no longer Required, the
    // fresh form is kept but not shown. While it is still Required, the form comes up again after
    // each dismissal.
    if (!consent || consent->Status() != ConsentStatus::Required) return;
    Ref<GDPRScript> self = this;
    _consentForm->Show([self](std::optional<std::string> error) {
        if (GDPRScript* me = self.Get()) me->OnShowForm(std::move(error));
    });
}

// Runs once the form is dismissed. An error stops the cycle; otherwise the next form is loaded and
// OnLoadConsentForm decides whether to show it.
void GDPRScript::OnShowForm(std::optional<std::string> error) {
    if (error) {
        spdlog::error("Consent form dismissal error: {}", *error);
        return;
    }
    LoadConsentForm();
}

}  // namespace sizzle
