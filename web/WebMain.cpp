// The browser build's entry point: the game in the page's canvas, one frame per display refresh.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopAdScreen.h"
#include "app/StoreSetting.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/Bot/BotPlayer.h"
#include "game/GameSession.h"
#include "platform/ads/AdsServices.h"
#include "game/Scripts/StoredKeys.h"
#include "web/TouchReplay.h"
#include "web/WebStore.h"

namespace {

// The IndexedDB-backed folder pre.js mounts and reads back before main runs.
constexpr const char* kDataDir = "/data";
// A frame after a long stall (the tab was in the background) counts as this much time, so
// tweens and timers do not jump.
constexpr double kLongestFrame = 0.25;

EM_JS(int, PageWidth, (), { return window.innerWidth; });
EM_JS(int, PageHeight, (), { return window.innerHeight; });

struct SceneFigures {
    int frames = 0;
    double seconds = 0;  // real time spent in the scene
    double workMs = 0, maxMs = 0;
};

struct WebGame {
    std::unique_ptr<engine::SdlBackend> backend;
    // Between the window and the ad screen, so it sees every touch the browser delivers.
    std::unique_ptr<sizzle::TouchReplay> replay;
    std::unique_ptr<sizzle::DesktopAdScreen> screen;
    std::unique_ptr<sizzle::GameSession> session;
    std::unique_ptr<sizzle::WebStore> store;
    // Test driving: the bot's pointer events wait in `replay` for the page's driver, which
    // replays each as a real touch; the bot never reaches the game by itself.
    std::unique_ptr<sizzle::BotPlayer> bot;
    std::map<std::string, SceneFigures> figures;
    double lastMs = 0;
    int rounds = 1;          // rounds the test bot plays (?rounds=N), then it lets go
    bool givenUp = false;    // another tab took the game: no more frames here
    std::string reply;  // the text the last query returned, kept alive for the page
};

WebGame* game = nullptr;

// The page is the phone's screen: the canvas fills it and the game letterboxes itself in it.
void FitPage() {
    SDL_Window* window = game->backend->Window();
    if (!window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const int pageW = PageWidth(), pageH = PageHeight();
    if (pageW > 0 && pageH > 0 && (pageW != w || pageH != h)) SDL_SetWindowSize(window, pageW, pageH);
}

void Frame() {
    FitPage();
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - game->lastMs) / 1000.0, 0.0, kLongestFrame);
    game->lastMs = now;
    // The bot's touches reach the game only when the page has replayed them and the browser
    // has delivered them, some frames later; it looks again once the game has seen them all,
    // so it never sees the scene from before its own tap and taps twice for one press.
    if (game->bot && game->bot->RoundsPlayed() < game->rounds && game->replay->Settled(now / 1000.0))
        game->bot->Step();
    game->session->Frame(static_cast<float>(dt));
    const double work = emscripten_get_now() - now;
    SceneFigures& f = game->figures[game->session->engine().ActiveSceneName()];
    ++f.frames;
    f.seconds += dt;
    f.workMs += work;
    f.maxMs = std::max(f.maxMs, work);
    game->store->AfterFrame();
    if (game->session->engine().QuitRequested()) {
        // A page cannot close its own tab: the game stops, saved, and says how to come back.
        game->session->Shutdown();
        game->store->SyncNow();
        emscripten_cancel_main_loop();
        EM_ASM({ Module.sizzleStopped(); });
    }
}

void SetUpLogging() {
    auto logger = std::make_shared<spdlog::logger>("sizzle", std::make_shared<spdlog::sinks::stdout_sink_st>());
    logger->set_level(spdlog::level::info);
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
}

}  // namespace

extern "C" {

/// The browser's back (the phone's back gesture) is the device's back key.
EMSCRIPTEN_KEEPALIVE void SizzleWebBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

/// The page is being hidden or closed: unsaved progress is saved and sent to IndexedDB now.
EMSCRIPTEN_KEEPALIVE void SizzleWebHidden() {
    if (!game) return;
    game->session->store().Save();
    game->store->SyncNow();
}

/// Another tab of this browser takes the game over: this one stops its frames for good (the
/// page saved it first and writes nothing more from it).
EMSCRIPTEN_KEEPALIVE void SizzleWebGiveUp() {
    if (!game || game->givenUp) return;
    game->givenUp = true;
    emscripten_pause_main_loop();
    spdlog::info("Browser: another tab took the game; this one stops");
}

/// The phone was turned sideways (1: the game waits, its frames stopped) or upright again (0).
EMSCRIPTEN_KEEPALIVE void SizzleWebPause(int paused) {
    if (!game || game->givenUp) return;
    if (paused) {
        emscripten_pause_main_loop();
        return;
    }
    // The time spent sideways is no game time.
    game->lastMs = emscripten_get_now();
    emscripten_resume_main_loop();
}

/// An integer the store holds, or `fallback` (the browser test reads the rotation's place).
EMSCRIPTEN_KEEPALIVE int SizzleWebStoredInt(const char* key, int fallback) {
    return game ? game->session->store().GetInt(key, fallback) : fallback;
}

/// The active scene's name.
EMSCRIPTEN_KEEPALIVE const char* SizzleWebScene() {
    if (!game) return "";
    game->reply = game->session->engine().ActiveSceneName();
    return game->reply.c_str();
}

/// Whether an active object of this name is in the loaded scenes (a popup on screen).
EMSCRIPTEN_KEEPALIVE int SizzleWebShowing(const char* name) {
    return game && engine::GameObject::Find(name) != nullptr;
}

/// Whether a full-screen ad covers the game.
EMSCRIPTEN_KEEPALIVE int SizzleWebAdShowing() {
    return game && game->session->ads().screen.IsBusy();
}

/// The player's coins as the store holds them.
EMSCRIPTEN_KEEPALIVE int SizzleWebCoins() {
    return game ? game->session->store().GetInt(sizzle::keys::PlayerCoins) : 0;
}

/// The next touch the test bot wants, in whole page (CSS) pixels, as JSON ({"kind": "down" |
/// "move" | "up", "id", "x", "y"}), taken off its queue; "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* SizzleWebNextTouch() {
    if (!game) return "";
    int windowW = 0, windowH = 0, canvasW = 0, canvasH = 0;
    SDL_GetWindowSize(game->backend->Window(), &windowW, &windowH);
    emscripten_get_canvas_element_size("#canvas", &canvasW, &canvasH);
    const engine::PixelRect vp = game->backend->Viewport();
    const float sx = canvasW > 0 ? static_cast<float>(windowW) / canvasW : 1;
    const float sy = canvasH > 0 ? static_cast<float>(windowH) / canvasH : 1;
    const auto toPage = [&](engine::Vec2 p) { return engine::Vec2{(vp.x + p.x) * sx, (vp.y + p.y) * sy}; };
    const std::optional<sizzle::PageTouch> t = game->replay->Take(emscripten_get_now() / 1000.0, toPage, PageWidth(), PageHeight());
    if (!t) return "";
    const char* kind = t->kind == engine::InputEvent::Kind::PointerDown ? "down"
                       : t->kind == engine::InputEvent::Kind::PointerUp ? "up"
                                                                         : "move";
    game->reply = "{\"kind\":\"" + std::string(kind) + "\",\"id\":" + std::to_string(t->id) +
                  ",\"x\":" + std::to_string(t->x) + ",\"y\":" + std::to_string(t->y) + "}";
    return game->reply.c_str();
}

/// Rounds the test bot has finished.
EMSCRIPTEN_KEEPALIVE int SizzleWebRounds() {
    return game && game->bot ? game->bot->RoundsPlayed() : 0;
}

/// What the bot is doing now, in its own words (for the browser test's report).
EMSCRIPTEN_KEEPALIVE const char* SizzleWebBotDoing() {
    if (!game || !game->bot) return "";
    game->reply = game->bot->Doing();
    return game->reply.c_str();
}

/// Frame work per scene so far, as JSON: {"scene": {"frames", "seconds", "meanMs", "maxMs"}, ...}.
EMSCRIPTEN_KEEPALIVE const char* SizzleWebFigures() {
    if (!game) return "{}";
    std::string out = "{";
    for (const auto& [scene, f] : game->figures) {
        if (out.size() > 1) out += ',';
        out += "\"" + scene + "\":{\"frames\":" + std::to_string(f.frames) +
               ",\"seconds\":" + std::to_string(f.seconds) +
               ",\"meanMs\":" + std::to_string(f.frames ? f.workMs / f.frames : 0.0) +
               ",\"maxMs\":" + std::to_string(f.maxMs) + "}";
    }
    game->reply = out + "}";
    return game->reply.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    SetUpLogging();
    // The page's options (index.html turns ?bot, ?rounds=N and ?set=KEY=VALUE into these),
    // as the desktop's flags of the same names.
    bool botTouches = false;
    int rounds = 1;
    std::vector<sizzle::StoreSetting> settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--bot-touches") {
            botTouches = true;
        } else if (arg == "--rounds" && value) {
            ++i;
            char* end = nullptr;
            const long n = std::strtol(value, &end, 10);
            if (end && *end == 0 && n >= 1 && n <= 1000)
                rounds = static_cast<int>(n);
            else
                spdlog::warn("Page option rounds={} is not a number of rounds (1 to 1000); the bot plays {}", value,
                             rounds);
        } else if (arg == "--set" && value) {
            ++i;
            std::string error;
            if (auto setting = sizzle::StoreSetting::Parse(value, error))
                settings.push_back(std::move(*setting));
            else
                spdlog::warn("Page option set={} ignored: {}", value, error);
        } else {
            spdlog::warn("Page option {} not known; ignored", arg);
        }
    }
    game = new WebGame;  // lives as long as the page
    game->rounds = rounds;
    engine::SdlBackendOptions options;
    options.width = std::max(1, PageWidth());
    options.height = std::max(1, PageHeight());
    // A phone's screen is taller than the game's 9:16: the game fills it.
    options.fillTallScreens = true;
    game->backend = std::make_unique<engine::SdlBackend>(options);
    game->replay = std::make_unique<sizzle::TouchReplay>(*game->backend);
    game->screen = std::make_unique<sizzle::DesktopAdScreen>(*game->replay);
    sizzle::SessionOptions session;
    session.dataDir = kDataDir;
    game->session = std::make_unique<sizzle::GameSession>(*game->screen, session);
    game->screen->SetAds(&game->session->ads());
    game->store = std::make_unique<sizzle::WebStore>(game->session->store());
    sizzle::ApplyStoreSettings(game->session->store(), settings);
    game->session->Start();
    if (botTouches) {
        spdlog::info("The bot plays through the page's touches");
        game->bot = std::make_unique<sizzle::BotPlayer>(game->session->engine());
        game->session->engine().input().DivertInjected(
            [](const engine::InputEvent& e) { game->replay->Push(e); });
    }
    game->lastMs = emscripten_get_now();
    // The browser calls Frame before each repaint; main returns to it at once.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
