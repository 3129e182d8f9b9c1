// Every hint a station's step table names is seen by the player while its step waits (shown, on the screen and drawn), and every move it names is the sub-title then.
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/Bot/BotPlayer.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "support/MealFixture.h"

using namespace engine;
using namespace sizzle;

namespace {

/// The tints of everything `hint` draws itself with (sprites and UI images).
std::vector<float*> Alphas(GameObject& hint) {
    std::vector<float*> out;
    for (auto* sr : hint.GetComponentsInChildren<SpriteRenderer>()) out.push_back(&sr->color.a);
    for (auto* img : hint.GetComponentsInChildren<Image>()) out.push_back(&img->color.a);
    return out;
}

/// Commands of `list` that put a visible picture somewhere on the screen.
int OnScreenPictures(const DrawList& list) {
    int n = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawCommand::Kind::Quad || !c.texture || c.color.a < 0.05f) continue;
        const Vec2 p = c.center;
        if (p.x < 0 || p.y < 0 || p.x > list.screenSize.x || p.y > list.screenSize.y) continue;
        if (c.clip && !c.clip->Contains(p)) continue;
        ++n;
    }
    return n;
}

/// True when the player sees `hint` now: it is shown in the hierarchy and the frame's
/// picture loses something on the screen when the hint's own pictures are made clear.
bool Seen(Engine& engine, GameObject& hint) {
    if (!hint.activeInHierarchy()) return false;
    DrawList with, without;
    engine.renderer().Build(engine, with);
    std::vector<float*> alphas = Alphas(hint);
    std::vector<float> kept;
    for (float* a : alphas) kept.push_back(*a), *a = 0;
    engine.renderer().Build(engine, without);
    for (size_t i = 0; i < alphas.size(); ++i) *alphas[i] = kept[i];
    return OnScreenPictures(with) > OnScreenPictures(without);
}

/// One wait a step table names: a step hint while its panel is open and not yet pressed,
/// or a phase's world hint while the phase waits for its move with no finger down.
struct Wait {
    int frames = 0;  // frames the wait lasted
    int seen = 0;    // of which the player saw its hint
};

class StationHintsTest : public testing_support::MealFixture {};

}  // namespace

TEST_F(StationHintsTest, EveryHintTheStepsNameIsSeenWhileItsStepWaits) {
    const char* stations[] = {"2_BurgerScene", "3_PizzaScene", "4_TanghuluCandyScene", "5_MalatangScene", "6_JuiceScene"};
    Boot();
    for (int foods = 0; foods < 5; ++foods) {
        const std::string station = stations[foods];
        SCOPED_TRACE(station);
        store().SetInt("Foods", foods);
        LoadingScene::GoTo(station);
        Frames(1);
        BotPlayer bot(engine());
        std::map<std::string, Wait> waits;
        // Every phase the table names, and whether the player met it.
        std::map<std::string, bool> phasesMet;
        bool done = false;
        // The player looks at each wait for half a second before acting, as a newcomer
        // reading the screen does; the bot acts only then.
        constexpr int kLookFrames = 30;
        std::string looking;
        int lookedFor = 0;
        bool handTinted = false;
        for (int i = 0; i < 300 * 60 && !done; ++i) {
            if (looking.empty() || lookedFor >= kLookFrames) bot.Step();
            session->Frame(1.0f / 60);
            std::string waiting;
            done = engine().ActiveSceneName() == "FinalScene";
            StationFrame* frame = StationFrame::Playing();
            if (!frame || engine().ActiveSceneName() != station) {
                looking.clear();
                continue;
            }
            if (phasesMet.empty())
                for (int r = 0; r < frame->StepCount(); ++r)
                    for (const StepPhase& p : frame->StepAt(r).phases) phasesMet[p.title] = false;
            const StationStep& row = frame->Step();
            // A step hint lives on its step's panel: a row without a panel names one only
            // to share a counter, and nobody could see it.
            GameObject* panel = EntryAt(frame->panels, row.panel);
            GameObject* stepHint = EntryAt(frame->stepHints, row.hint);
            if (panel && panel->activeInHierarchy() && stepHint) {
                auto* anim = stepHint->GetComponent<Animation>();
                // Until the first press rests it, the hint is what tells the player to press.
                if (anim && anim->CurrentClip() == row.HintClip()) {
                    waiting = fmt::format("step {} ({}) hint {}", frame->step() + 1, row.title, row.hint);
                    Wait& w = waits[waiting];
                    ++w.frames;
                    w.seen += Seen(engine(), *stepHint);
                }
            }
            if (const StepPhase* phase = frame->Phase()) phasesMet[phase->title] = true;
            // A phase waits while no finger is on the screen: a held tool rests its hint
            // (the finger is where the hint pointed) until it is let go.
            const bool fingerDown = Input::PointerHeld(0) || Input::PointerDown(0);
            if (const StepPhase* phase = frame->Phase(); phase && *phase->hint && !fingerDown) {
                waiting = fmt::format("step {} phase '{}' ({})", frame->step() + 1, phase->title, phase->hint);
                Wait& w = waits[waiting];
                ++w.frames;
                ASSERT_TRUE(frame->worldHint) << "a phase names a world hint the station has not got";
                w.seen += Seen(engine(), *frame->worldHint);
                // The move is named too, under the step's label.
                ASSERT_TRUE(frame->phaseLabel);
                EXPECT_TRUE(frame->phaseLabel->gameObject().activeInHierarchy() && frame->phaseLabel->text == phase->title)
                    << waiting << ": the sub-title reads '" << frame->phaseLabel->text << "'";
            }
            // Whenever the world hint shows, it is the hand picture as drawn, not a tinted shape.
            if (GameObject* hint = frame->worldHint.Get(); hint && hint->activeInHierarchy())
                for (auto* sr : hint->GetComponentsInChildren<SpriteRenderer>())
                    if (sr->color.a > 0.05f && (sr->color.r < 1 || sr->color.g < 1 || sr->color.b < 1))
                        handTinted = true;
            lookedFor = waiting == looking ? lookedFor + 1 : 0;
            looking = waiting;
        }
        ASSERT_TRUE(done) << "the bot did not finish the dish: " << bot.Doing();
        ASSERT_FALSE(waits.empty()) << "no step waited with a hint";
        EXPECT_FALSE(handTinted) << "the world hint's hand was drawn darkened, a silhouette of the hand picture";
        for (const auto& [what, w] : waits) {
            EXPECT_GE(w.frames, kLookFrames) << what << " was passed before the player could look at it";
            // The first frame of a wait may be the one that starts its clip.
            EXPECT_GE(w.seen, w.frames - 1) << what << " was seen in " << w.seen << " of " << w.frames << " frames";

        }
        for (const auto& [title, met] : phasesMet) EXPECT_TRUE(met) << "the player never met the phase '" << title << "'";
    }
}
