// The paint mask canvas on a scene object: the player paints its quad's texture with a finger.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Texture.h"
#include "game/Masking/Scripts/FilterMode.h"
#include "game/Masking/Scripts/MaskCanvas.h"
#include "game/Masking/Scripts/PreviewLine.h"

namespace sizzle {

/// Makes one end marker of the line preview under `parent` (the canvas object).
using MarkerTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

/// Turns the QuadRenderer on its object into a paint canvas. The quad's material must
/// have a `targetTexture` slot; whatever texture the slot holds is the source picture,
/// and after every InitializeEverything the slot shows DrawingTexture() instead. The
/// canvas settings and pixel operations (brushSize, paintColor, drawMode, DrawPoint,
/// EraseWithImageLine, OnPrecentageAlphaChange...) are the MaskCanvas ones; this adds
/// the pointer input, the paint ray, the line preview and the once-a-frame upload.
///
/// Each frame, unless stopTouch: the pointer (enableTouch false) or every touch
/// (enableTouch true) is cast from the main camera onto the quad and painted; nothing is
/// painted while a pointer is over UI or a UI element is selected. Then the changes are
/// uploaded, once per frame at most (once per textureUpdateSpeed without
/// realTimeTexUpdate). Set-up problems (no camera, no quad, no texture slot, an empty
/// paintLayerMask) are logged at creation and painting then simply misses.
class Masking : public engine::Behaviour, public MaskCanvas {
  public:
    /// The engine has no object layers: every object, the canvas too, is on this one.
    static constexpr int kCanvasLayer = 0;

    bool enableTouch = false;                ///< multi-touch (true) or the single pointer
    bool stopTouch = false;                  ///< ignore all input (and hold uploads)
    int paintLayerMask = 1 << kCanvasLayer;  ///< layers the paint ray hits
    bool isFollowObject = false;             ///< single pointer: aim at objectToFollow instead
    engine::Ref<engine::GameObject> objectToFollow;
    std::string targetTexture = "_MainTex";  ///< the material slot the canvas replaces
    /// Kept for scene data; engine textures have no sampling mode of their own (every
    /// backend samples them the same way), so it does not change the drawing.
    FilterMode filterMode = FilterMode::Bilinear;
    /// Template of the two end markers of the line preview (ShapeLines mode); used only
    /// when the object has a PreviewLine.
    MarkerTemplate previewLineCircle;

    // --- Operations ----------------------------------------------------------------------

    /// Rebuilds the canvas from the quad's material and the settings: the slot's texture
    /// is the source (its size wins over the screen-derived one), the picture is cleared
    /// and the slot then shows the new DrawingTexture(). The line preview is hidden.
    void InitializeEverything();
    /// MaskCanvas::SetBrushSize, then the line preview look follows.
    void SetBrushSize(int n);
    void SetPaintColor(Rgba8 colour);
    /// Puts `texture` in the material's targetTexture slot, then InitializeEverything.
    void SetCanvasImage(engine::TexturePtr texture);
    /// The canvas's screen area (clipped to the screen) as the main camera shows it now.
    /// Null (logged) without a camera or quad.
    engine::TexturePtr GetScreenshot() const;

    /// The ray through a screen point (pixels, y down) as a canvas pixel, or nothing when
    /// it misses the quad or the canvas is not on paintLayerMask.
    std::optional<engine::Vec2> CastPaintRay(engine::Vec2 screen) const;
    /// The world position of a canvas pixel on the quad.
    engine::Vec3 PixelToWorld(engine::Vec2 pixel) const;
    /// True when the set-up lets the pointer paint: camera, quad, material with the slot.
    bool CanPaint() const;

    engine::Camera* MainCamera() const { return cam_.Get(); }
    engine::QuadRenderer* CanvasQuad() const { return quad_.Get(); }
    engine::GameObject* PreviewLineCircleStart() const { return previewLineCircleStart_.Get(); }
    engine::GameObject* PreviewLineCircleEnd() const { return previewLineCircleEnd_.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Validate();
    void HideLinePreview();
    void RefreshLinePreviewLook();
    void PlaceLinePreview();
    void PaintWithPointer();
    void PaintWithTouches();
    bool UIBlocks(const std::vector<int>& pointers) const;
    engine::Rect CanvasBounds() const;
    float WorldPerCanvasPixel() const;

    engine::Ref<engine::Camera> cam_;
    engine::Ref<engine::QuadRenderer> quad_;
    engine::Ref<PreviewLine> line_;
    engine::Ref<engine::GameObject> previewLineCircleStart_, previewLineCircleEnd_;
    std::array<engine::Vec2, kFingerCount> touchPositions_{};  // where each finger was last frame
    bool followMissingLogged_ = false;
};

}  // namespace sizzle
