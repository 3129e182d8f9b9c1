// What a run is made of, read from the command line: the backend, the session's options and the bot.
#include "app/RunSetup.h"

#include "app/DesktopAdScreen.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "game/Bot/BotPlayer.h"
#include "game/SceneData/LuckyWheelData.h"

namespace sizzle {

std::unique_ptr<engine::Backend> MakeBackend(const AppOptions& o) {
    if (o.headless && o.screenshotDir.empty()) return std::make_unique<engine::NullBackend>(engine::Vec2{1080, 1920});
    engine::SdlBackendOptions so;
    so.offscreen = o.headless;
    so.screenRequired = !o.headless;
    so.width = 540;
    so.height = 960;
    so.audio = !o.headless;
    so.renderer = o.renderer == "accelerated" ? engine::WindowRenderer::Accelerated
                  : o.renderer == "software"  ? engine::WindowRenderer::Software
                                              : engine::WindowRenderer::Automatic;
    so.screenshotDir = o.screenshotDir.empty() ? o.dataDir : o.screenshotDir;
    return std::make_unique<engine::SdlBackend>(so);
}

SessionOptions SessionOptionsFor(const AppOptions& o) {
    SessionOptions so;
    so.dataDir = o.dataDir;
    so.offline = o.offline;
    so.seed = o.seed;
    // A person's game draws its catch-game drops and wheel spins afresh; the bot's runs
    // (screenshots among them) and a run given a seed repeat them.
    so.repeatableGame = o.autoplay || o.seedGiven;
    so.remoteConfigFile = o.remoteConfig;
    so.openedFromNotification = o.openedFromNotification;
    // A desktop has no runtime permissions and no power service to ask.
    so.desktopSystem = true;
    // A number is the status on record; a word is what a simulated player does with the
    // form. Without one, a form that shows waits for a real answer when someone can give it:
    // a person at the window or the bot.
    bool answer = o.consent == "accept" || o.consent == "refuse" || o.consent == "error";
    if (!o.consent.empty()) so.adsOverrides[answer ? "consentForm" : "consentStatus"] = o.consent;
    if (!answer && (!o.headless || o.autoplay)) so.adsOverrides["consentForm"] = "ask";
    if (!o.fillRate.empty()) so.adsOverrides["fillRate"] = o.fillRate;

    LuckyWheelKind() = o.wheel == "curve" ? WheelKind::Curve : WheelKind::Eased;
    return so;
}

std::unique_ptr<BotPlayer> MakeBot(const AppOptions& o, GameSession& session, DesktopAdScreen& screen) {
    // The bot's finger touches the device's screen, as the mouse does, so an ad that waits
    // for its close button is closed by it.
    BotPlayer::Options bo{.seed = o.seed,
                          .menuErrands = {.spinWheel = o.botSpinWheel, .buyItems = o.botBuy},
                          .claimDailyReward = o.claimDailyReward,
                          .changesOfMind = o.botChangesOfMind,
                          .guided = o.guided};
    bo.touch = [&screen](const engine::InputEvent& e) { screen.Touch(e); };
    bo.adCloseButton = [&screen] { return screen.CloseButton().Center(); };
    return std::make_unique<BotPlayer>(session.engine(), bo);
}

}  // namespace sizzle
