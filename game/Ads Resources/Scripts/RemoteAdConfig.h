// The remote ad switches: which placements may show, as the operators set them remotely.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace sizzle {

/// Long-lived object of the start scene. Every switch is "true" until the remote values
/// arrive; a switch is on exactly when its value is the text "true". Values that arrived
/// before the reader listened are read as soon as it does.
class RemoteAdConfig : public engine::Behaviour {
public:
    static engine::Ref<RemoteAdConfig> instance;

    std::string BannerHandler = "true";
    std::string BannerHandlerB2 = "true";
    std::string CustomBannerHandler = "true";
    std::string InterstitialHandler = "true";
    std::string OpenAppHandler = "true";
    bool connectionBuild = false;

    bool ReturnBannerState() const { return BannerHandler == "true"; }
    bool ReturnBannerB2State() const { return BannerHandlerB2 == "true"; }
    bool ReturnCustomBannerState() const { return CustomBannerHandler == "true"; }
    bool ReturnInterstitialState() const { return InterstitialHandler == "true"; }
    bool ReturnAppOpenState() const { return OpenAppHandler == "true"; }

    engine::Routine EstablishRemoteConnection();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// The notice handler: reads the switches and ends the polling.
    void OnRemoteConfigUpdated();
    /// Reads the five switches from the remote values.
    void ReadSwitches();
    bool handlerRegistered_ = false;
};

}  // namespace sizzle
