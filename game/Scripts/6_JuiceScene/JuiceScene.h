// The juice station: a glass with ice and fruit dropped in, filled at the juicer, covered, stickered, shaken and given a straw.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/Scripts/6_JuiceScene/PieceTemplate.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/RoomVariants.h"
#include "game/Scripts/Utils/HeldPiece.h"

namespace sizzle {

class ShakeDetector;

/// Controller of "6_JuiceScene". Steps by `Counter` (JuiceSteps): 0 glass, 1 ice
/// (dragged from the buttons onto the target circle, two drops of two cubes), 2 fruit
/// (one piece), 3 juice (the juicer pours and the glass fills), 4 cover, 5 sticker,
/// 6 shake (no panel: swipes shake the glass, ShakeDetector), 7 straw. The ice and fruit
/// are held from their buttons (HeldPiece): the ring over the glass shows while the step
/// takes pieces, and a piece let go away from it springs back to its button. the straw's Next
/// hands the chosen glass over with everything in it. From the shake on, the open panel
/// is `Counter` − 1.
class JuiceScene : public engine::Behaviour {
public:
    StationFrame frame{*this};
    /// The ice or fruit held from its button and dropped into the glass.
    HeldPiece held{*this};

    engine::Ref<engine::SpriteRenderer>& Background = frame.background;
    engine::Ref<engine::SpriteRenderer>& Table = frame.table;
    std::vector<engine::Ref<engine::RectTransform>>& UIButtonObj = frame.strips;
    float& moveDuration = frame.moveDuration;
    std::vector<engine::Ref<engine::Button>>& LeftBtn = frame.leftArrows;
    std::vector<engine::Ref<engine::Button>>& RightBtn = frame.rightArrows;
    int& Counter = frame.counter;
    std::vector<engine::Ref<engine::GameObject>>& JuiceUIPanals = frame.panels;
    engine::Ref<engine::GameObject>& NextBtn = frame.nextButton;
    engine::Ref<engine::GameObject> RemoveBtn;
    std::vector<engine::Ref<engine::Button>> GlassBtns;
    /// "Glass1".."Glass5" tagged "JuiceGlass"; the first child of each is its juice.
    std::vector<engine::Ref<engine::GameObject>> MainGlass;
    engine::Ref<engine::GameObject> JuiceLayer;
    int GlassNumber = 0;

    // ---- Ice and fruit ----
    engine::Ref<engine::SpriteRenderer>& DragableIce = held.piece;
    bool& IceActive = held.active;
    int iceNumber = 0;
    float& smoothSpeed = held.smoothSpeed;
    bool isDragging = false;
    bool& firstClick = held.firstClick;
    engine::Ref<engine::SpriteRenderer>& DistanceCircles = held.target;
    std::vector<PieceTemplate> IcePrefab, FruitsPrefab;
    std::vector<engine::Ref<engine::GameObject>> placedIce;
    int maxObjectCount = 4;
    bool maxIceDone = false;
    /// 0 while placing ice, 1 while placing fruit.
    int IceAndFruit = 0;
    /// The ice and the fruit buttons (each with PointerHooks).
    std::vector<engine::Ref<engine::Button>> IceBtns, FruitsBtns;
    int TotalGenerateObjects = 2;

    // ---- Juice ----
    std::vector<engine::Ref<engine::Button>> JuiceBtns;
    /// The juicer; its second child is the tap.
    engine::Ref<engine::GameObject> JucierMachine;
    engine::Ref<engine::ParticleSystem> juiceParticles;
    std::vector<float> juiceParticlesStartLifetime;
    /// The juice of each glass, drawn at a custom size whose height is the level.
    std::vector<engine::Ref<engine::SpriteRenderer>> JuiceGlasses;
    std::vector<float> MaxHeights;
    std::vector<engine::Color> JucieColor;

    // ---- Decoration ----
    std::vector<engine::Ref<engine::Button>> CoverBtns, StickersBtns, StrawBtns;
    std::vector<engine::Ref<engine::SpriteRenderer>> GlassCover, Stickers, Straws;

    // ---- Shake ----
    engine::Ref<engine::GameObject> shakePanal;
    engine::Ref<ShakeDetector> shakeDetector;

    std::vector<engine::Ref<engine::GameObject>>& IndicationsUi = frame.stepHints;
    engine::Ref<engine::GameObject>& Indication = frame.worldHint;

    /// Where the juicer stands while pouring (its top below the station's step label) and
    /// where it rests, out of sight beside the screen at the same height, so it slides in
    /// and out sideways, never across the header; its speed, and the tap's pouring and
    /// resting angles.
    static constexpr engine::Vec3 kJuicerPouring{0, 3.4f, 0};
    static constexpr engine::Vec3 kJuicerResting{-8.5f, 3.4f, 0};
    static constexpr float kJuicerSpeed = 50;
    static constexpr float kTapOpen = 39.4f, kTapClosed = 103.233f;
    static constexpr float kFillSeconds = 1.5f, kStreamSeconds = 1.35f;
    /// Where every glass waits, standing on the table's top (a glass's origin is the middle
    /// of its base).
    static constexpr engine::Vec3 kGlassAt{0, kTableTop - kTableTopDepth * 0.6f, 0};
    /// Where the glass is shaken (the tall last glass stands lower), and where it stands
    /// again for its straw: back on the table where it waited, not down in front of it.
    static constexpr engine::Vec3 kShakeAt{0, -2.03f, 0}, kTallShakeAt{0, -2.95f, 0};
    static constexpr engine::Vec3 kStrawAt = kGlassAt;

    /// The shake panel's arrows, shown while swipes shake the glass.
    static constexpr char kShakeArrows[] = "ShakeArrows";

    JuiceScene();
    void Start() override;
    void Update() override;

    void GlassBtnPress(int GlassNum);
    void JuiceBtn(int JuiceNum);
    void CoverBtnPress(int CoverNum);
    void StickerBtnPress(int StickerNum);
    void StrawBtnPress(int StickerNum);
    void PointerDownPress(int IceNum);
    void PointerUpPress();
    /// The held piece's touch was taken away: it is put away, not dropped.
    void PointerCancelled();
    void RemoveBtnPress();
    void NextBtnPress();
    void MoveRight();
    void MoveLeft();
    void PlaceIceOnStick();

    /// The chosen glass, or null.
    engine::GameObject* ChosenGlass() const;
    /// The glass's resting place for the shake step.
    static engine::Vec3 ShakePosition(int glass);
    /// Locks every body of the shake's list (`frozen`) or lets them fall again.
    void FreezePieces(bool frozen);

    engine::Routine FillJuice(int juiceIndex, float duration);
    engine::Routine VoiceDelay(engine::AudioClipPtr audioClip);

private:
    engine::Routine PourJuice(int juiceNum);
    engine::Routine WaitForStickerAnimationEnd(float duration);
    engine::Routine MoveGlassForShake();
    engine::Routine MoveGlassForStraw();
    /// The ice or fruit buttons of the current kind.
    std::vector<engine::Ref<engine::Button>>& CurrentPieceButtons();
    /// The step takes another piece now.
    bool TakesPieces() const;
    void LockPieceButtons(bool locked);
    void ShowShakeArrows(bool on);
};

}  // namespace sizzle
