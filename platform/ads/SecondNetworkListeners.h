// The callbacks the second ad network makes: initialisation, placement loads and placement shows.
#pragma once

#include <string>

#include "platform/ads/AliveToken.h"

namespace platform {

enum class SecondNetworkInitError { Internal, InvalidArgument, Unsupported };
enum class SecondNetworkLoadError { NotInitialized, Internal, InvalidArgument, NoFill, Timeout };
enum class SecondNetworkShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    NoConnection,
    AlreadyShowing
};
/// How a shown placement ended: watched to its end, or closed early by the player.
enum class SecondNetworkCompletion { Completed, Skipped, Unknown };

/// The game implements the three listeners below and keeps ownership. Each carries its own
/// life token, which the network checks before every call, so a destroyed listener is never
/// called, even by a callback that was already queued. All calls run on the main thread.
class SecondNetworkListener {
  public:
    virtual ~SecondNetworkListener() = default;
    const AliveToken& ListenerLife() const { return life_; }

  private:
    AliveToken life_;
};

class SecondNetworkInitListener : public SecondNetworkListener {
  public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(SecondNetworkInitError error,
                                        const std::string& message) = 0;
};

class SecondNetworkLoadListener : public SecondNetworkListener {
  public:
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, SecondNetworkLoadError error,
                                  const std::string& message) = 0;
};

class SecondNetworkShowListener : public SecondNetworkListener {
  public:
    virtual void OnShowFailure(const std::string& placementId, SecondNetworkShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, SecondNetworkCompletion state) = 0;
};

}  // namespace platform
