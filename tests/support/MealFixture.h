// A game session for the cooking and eating scenes: open a scene, press what a player sees, read stages and sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Scripts/Eating/BiteMark.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/FoodSaver.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "support/GameFixture.h"

namespace testing_support {

class MealFixture : public GameFixture {
protected:
    /// Starts the game and waits for the main menu to have started (the services are up then).
    void Boot() {
        StartGame();
        ASSERT_TRUE(RunUntilScene("0_MainMenu", 10));
        Frames(2);
    }
    /// Loads `scene` directly and runs until its controllers have started.
    void Open(const std::string& scene) {
        engine().LoadScene(scene);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60);
    }

    /// Taps the button where a player would, if a tap there would press it now.
    bool TapButton(const engine::Button& button) {
        auto point = sizzle::bot::TapPoint(button);
        if (!point) return false;
        Tap(*point);
        return true;
    }
    bool TapButton(const engine::Ref<engine::GameObject>& object) {
        auto* b = object ? object->GetComponent<engine::Button>() : nullptr;
        return b && TapButton(*b);
    }

    /// "Started:label" / "Completed:label" for every progression event so far, in order.
    std::vector<std::string> Stages() {
        std::vector<std::string> out;
        for (const auto& e : session->analytics().Events())
            if (e.kind == platform::AnalyticsEventKind::Progression)
                out.push_back(std::string(e.progression == platform::ProgressionKind::Started ? "Started:" : "Completed:") +
                              e.stage);
        return out;
    }
    /// How many times `clip` has started playing.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine().audio().Played()) n += r.clip == clip ? 1 : 0;
        return n;
    }
    float ClipLength(const std::string& clip) { return engine::Resources::LoadClip(clip)->Length(); }

    /// A carried burger made in the current scene: the dish root with one plain layer
    /// and `marks` bite marks, as the station builds it.
    engine::GameObject& MakeCarriedBurger(int marks) {
        auto& dish = engine::GameObject::Create("BurgerBottomBun");
        auto& layer = engine::GameObject::Create("BottomBun", dish);
        layer.AddComponent<engine::SpriteRenderer>().sprite = engine::Resources::LoadSprite("2_Burger/BurgerBottom/BottomBun1");
        auto& bites = dish.AddComponent<sizzle::BitesHandler>();
        for (int i = 0; i < marks; ++i) {
            auto& mark = engine::GameObject::Create("BiteMark" + std::to_string(i), dish);
            mark.AddComponent<sizzle::BiteMark>().radius = 0.4f;
            mark.SetActive(false);
            bites.BitesObjects.emplace_back(&mark);
        }
        dish.AddComponent<sizzle::FoodSaver>();
        return dish;
    }
};

}  // namespace testing_support
