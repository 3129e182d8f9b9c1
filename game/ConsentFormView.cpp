// The consent SDK's form as the player sees it on the desktop: a card over the game with two answers.
#include "game/ConsentFormView.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/SceneData/SceneKit.h"
#include "platform/consent/ConsentSdk.h"

namespace sizzle {

using namespace engine;

void ConsentFormView::Keep(platform::ConsentSdk& sdk) {
    const bool wanted = sdk.FormWaitingForAnswer();
    if (!wanted) {
        if (GameObject* c = canvas_.Get()) {
            Destroy(*c);
            canvas_ = {};
        }
        return;
    }
    // A scene load takes the card with the old scene; the next frame puts it in the new one.
    if (canvas_ || !Engine::Current().ActiveScene()) return;
    GameObject& canvas = kit::MakeCanvas("ConsentFormCanvas", kOrder);
    kit::MakeImage(canvas, "ConsentBackdrop", nullptr, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
    Image& card = kit::MakeImage(canvas, "ConsentCard", nullptr, {0, 0}, {900, 900}, Color::Hex(0xFFF8EE));
    GameObject& c = card.gameObject();
    kit::MakeText(c, "ConsentTitle", "Your privacy", {0, 330}, {820, 110}, 72, Color::Hex(0x5A1E0E)).bold = true;
    kit::MakeText(c, "ConsentBody",
                  "We and our partners use data from this device to show you ads that suit you. "
                  "May we?",
                  {0, 90}, {800, 300}, 46, Color::Hex(0x3A2A20));
    platform::ConsentSdk* answering = &sdk;
    auto answer = [&](const char* name, const char* label, Vec2 at, Color colour, bool accepted) {
        Button& b = kit::MakeButton(c, name, nullptr, at, {340, 140}, label, colour, 56);
        b.AddListener([answering, accepted] {
            if (answering->FormWaitingForAnswer()) answering->AnswerForm(accepted);
        });
    };
    // Faces deep enough for their white words to read at 4.5 : 1.
    answer(kAcceptButton, "Accept", {190, -260}, Color::Hex(0x2E7D3A), true);
    answer(kRefuseButton, "Refuse", {-190, -260}, Color::Hex(0x6E645C), false);
    canvas_ = &canvas;
}

}  // namespace sizzle
