// What a player sees and hears: every built scene draws a real picture with the streamer or the
// dish where the scene puts them, customisation shows, and every sound a round plays exists.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/backend_sdl/SdlBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "game/Art/SoundCatalogue.h"
#include "game/Bot/BotPlayer.h"
#include "game/GameSession.h"
#include "game/Scripts/LoadingScene.h"
#include "support/GameFixture.h"
#include "support/Picture.h"
#include "support/PicturesFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

using testing_support::Picture;

// Shoot brings a scene up and returns its picture; OnScreen gives the point in that picture where
// an object stands, so a test can inspect the pixels around it.
class PicturesTest : public testing_support::PicturesFixture {
protected:
    Picture Shoot(const std::string& scene, float seconds = 1.5f) {
        // A scene that is already active is not reloaded, only run on for `seconds`. A caller that
        // needs it rebuilt must leave it first.
        if (session->engine().ActiveSceneName() != scene) {
            session->engine().LoadScene(scene);
            session->Frame(1.0f / 60);
        }
        session->Run(seconds);
        return Drawn();
    }
    Vec2 OnScreen(const std::string& object) {
        GameObject* o = GameObject::Find(object);
        Camera* cam = Camera::main();
        // A missing object or camera gives -1, which callers can tell from a real position by
        // checking that x is at least 0.
        if (!o || !cam) return {-1, -1};
        Vec3 s = cam->WorldToScreenPoint(o->transform().position());
        return {s.x, s.y};
    }
};

}  // namespace

TEST_F(PicturesTest, EveryBuiltSceneDrawsAPictureWithItsStreamerOrDish) {
    struct Case {
        const char* scene;
        const char* keyObject;  // what the scene puts on screen, or "" for the picture as a whole
    };
    for (Case c : {Case{"0_MainMenu", "Character"}, Case{"1_LiveScreen", "Character"}, Case{"2_BurgerScene", ""},
                   Case{"LoadingScene", ""}, Case{"SplashScene", ""}}) {
        // Scenes are loaded directly here, not through LoadingScene::GoTo, so the loading scene's
        // target is set by hand before each case.
        LoadingScene::SceneName = "0_MainMenu";
        Picture p = Shoot(c.scene);
        // Four bytes per pixel; checked first because the colour counts below read these pixels.
        ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.w) * p.h * 4) << c.scene;
        // Samples around the centre with half the shorter side as reach: a 540 by 960 picture
        // gives 270. A flat fill has too few colours to pass.
        EXPECT_GT(p.Colours(p.w / 2, p.h / 2, std::min(p.w, p.h) / 2), 12u) << c.scene << " looks blank";
        if (*c.keyObject) {
            Vec2 at = OnScreen(c.keyObject);
            ASSERT_GE(at.x, 0) << c.scene;
            EXPECT_GT(p.Colours(static_cast<int>(at.x), static_cast<int>(at.y), 40), 6u)
                << c.scene << ": nothing drawn where " << c.keyObject << " stands";
        }
    }
}

TEST_F(PicturesTest, CustomisationChoicesLookDifferent) {
    Picture first = Shoot("0_MainMenu");
    // Measured once on the uncustomised menu and reused as the height of the compared area in
    // every case.
    Vec2 streamer = OnScreen("Character");
    struct Case {
        const char* key;
        int value;
    };
    for (Case c : {Case{"CharacterBodyColor", 2}, Case{"CharacterDress", 3}, Case{"CharacterHead", 1},
                   Case{"BgSprite", 4}, Case{"TableSprite", 5}}) {
        session->store().SetInt(c.key, c.value);
        // Leaving the menu makes the next Shoot load it again with the stored choice. Without
        // this, Shoot would find the menu active and keep the objects built before the change.
        session->engine().LoadScene("1_LiveScreen");
        session->Frame(1.0f / 60);
        Picture other = Shoot("0_MainMenu");
        EXPECT_GT(first.Difference(other, other.w / 2, static_cast<int>(streamer.y), other.w / 2), 0.01)
            << c.key << " = " << c.value << " changed nothing on screen";
        // Clears the choice so the next case differs from `first` by a single setting.
        session->store().DeleteKey(c.key);
    }
}

// Sounds and resource paths need no pixels: a headless run plays the round quicker.
class CatalogueTest : public testing_support::GameFixture {};

TEST_F(CatalogueTest, ARoundPlaysOnlySoundsAndPicturesTheCatalogueHas) {
    StartGame();
    BotPlayer bot(session->engine());
    // Ends after one round or 12000 frames, whichever comes first; the assertion below tells the
    // two apart.
    for (int i = 0; i < 200 * 60 && bot.RoundsPlayed() < 1; ++i) {
        bot.Step();
        session->Frame(1.0f / 60);
    }
    ASSERT_EQ(bot.RoundsPlayed(), 1) << "bot stopped at " << bot.Doing();
    std::set<std::string> clips;
    for (const PlayRecord& r : session->engine().audio().Played()) clips.insert(r.clip);
    // Keeps the loop below from passing on an empty or nearly silent round.
    EXPECT_GE(clips.size(), 8u);
    for (const std::string& name : clips) {
        auto clip = MakeClip(name);
        // Must stop the test here, since the next lines dereference the clip.
        ASSERT_TRUE(clip) << name << " is not in the sound catalogue";
        EXPECT_GT(clip->Length(), 0.0f) << name;
        EXPECT_FALSE(clip->Samples().empty()) << name << " has no sound";
    }
    // The log also covers pictures, which the loop over played clips cannot check.
    EXPECT_FALSE(log.Contains("Missing sound clip")) << "a scene played a clip that does not exist";
    EXPECT_FALSE(log.Contains("Missing sprite resource")) << "a scene asks for a picture the catalogue does not have";
}
