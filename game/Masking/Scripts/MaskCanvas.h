// The paint mask canvas's pixels: brush stamps, joined strokes, the line tool and coverage reports.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "game/Masking/Scripts/AlphaChangeEvent.h"
#include "game/Masking/Scripts/CircleSpans.h"
#include "game/Masking/Scripts/DrawMode.h"
#include "game/Masking/Scripts/MaskPointer.h"
#include "game/Masking/Scripts/MaskTouch.h"
#include "game/Masking/Scripts/Rgba8.h"
#include "game/Masking/Scripts/ShapeLinePreview.h"

namespace sizzle {

/// The in-memory half of the `Masking` component: everything it does on the canvas bytes.
/// The component casts the paint rays, skips frames when the pointer is over UI or
/// `stopTouch` is set, hands the hits to PaintSinglePointer / PaintTouches, and calls
/// UpdateTexture once per frame afterwards; the canvas never uploads per stamp.
///
/// Canvas pixels are addressed (x, y) with row 0 at the bottom, as texture coordinates are;
/// the drawing texture (row 0 at the top) is written flipped. Brush modes change only alpha:
/// a stamp sets the alpha it covers to `paintColor`'s alpha, or, when that alpha is 255,
/// restores the source texture's alpha there. Colour bytes keep the source's colours.
/// Out-of-range input (sizes, finger ids, pixels, byte indices) is logged and ignored or
/// clamped; no call writes outside the canvas buffers.
class MaskCanvas {
public:
    static constexpr int kFingerCount = 20;        ///< finger ids 0..19
    static constexpr int kStampsPerReport = 30;    ///< coverage is counted every 30th stamp
    static constexpr int kMaxCanvasSide = 8192;    ///< screen-derived sizes are clamped to this

    MaskCanvas() = default;
    /// Not copyable: a copy would share the drawing texture and the listeners' captures.
    MaskCanvas(const MaskCanvas&) = delete;
    MaskCanvas& operator=(const MaskCanvas&) = delete;
    MaskCanvas(MaskCanvas&&) = default;
    MaskCanvas& operator=(MaskCanvas&&) = default;

    // Settings, set by scene data; read at the next call that uses them unless noted.
    bool connectBrushStokes = true;           ///< join successive stamps with a line of stamps
    Rgba8 paintColor{0, 0, 0, 0};             ///< only its alpha is painted
    int brushSize = 24;                       ///< radius in canvas pixels; taken at init / SetBrushSize
    int brushSizeDiv4 = 6;                    ///< stamp spacing of joined lines
    bool realTimeTexUpdate = true;            ///< upload every frame that changed something
    float textureUpdateSpeed = 0.1f;          ///< s between uploads when not real time
    float brushAlphaStrength = 0.01f;         ///< image brush strength factor
    DrawMode drawMode = DrawMode::Default;
    bool useLockArea = false;                 ///< image stamps paint only unlocked pixels
    engine::Vec2 canvasSizeAdjust{0, 0};      ///< added to the screen-derived size
    Rgba8 clearColor{255, 255, 255, 255};     ///< fill of a canvas without a source texture
    std::vector<engine::TexturePtr> customBrushes;  ///< brush images (row 0 at the top)
    int selectedBrush = 0;
    bool snapLinesToGrid = false;
    int gridResolution = 128;                 ///< grid cells across the canvas width
    float scaleAdjust = 1.0f;                 ///< factor on canvasSizeAdjust
    float resolutionScaler = 1.0f;            ///< canvas pixels per screen pixel
    bool overrideResolution = false;
    int overrideWidth = 1024;
    int overrideHeight = 768;
    bool isInitialAlphaZero = false;          ///< start transparent (needs a source texture)

    /// Coverage reports: (transparent − painted pixels) / all pixels × 100, so +100 for a
    /// fully transparent canvas and −100 for a fully painted one.
    AlphaChangeEvent OnPrecentageAlphaChange;

    // --- Set-up -------------------------------------------------------------------------

    /// The creation-time checks of the override size: overrideWidth / overrideHeight outside
    /// 0..8192 become 1, a resolutionScaler other than 1 becomes 1 (each logged).
    void ValidateSettings();
    /// (Re)builds the canvas: brush values from brushSize, canvasSizeAdjust scaled by
    /// scaleAdjust × screen height / 480, fresh finger state, the size (the override, else the
    /// screen's; a source texture's own size wins), a new drawing texture, the lock mask,
    /// the grid and (in CustomBrush mode) the brush image, then the picture is cleared and,
    /// with isInitialAlphaZero, made transparent. `source` (row 0 at the top) is copied, not
    /// kept. Without one (or given its own drawing texture), a canvas built from a source
    /// earlier starts from that source again; what was drawn on it is not kept.
    /// The coverage countdown carries on. The drawing texture comes back fully written.
    void InitializeEverything(engine::Vec2 screenSize, const engine::Texture* source = nullptr);
    /// Puts the source picture back (or clearColor everywhere without a source).
    void ClearImage();

    /// n ≥ 1000 becomes 999, n < 2 becomes 1; then brushSize = n, spacing n / 4.
    void SetBrushSize(int n);
    void SetPaintColor(Rgba8 colour) { paintColor = colour; }
    void SetDrawModeBrush() { drawMode = DrawMode::Default; }
    /// Selects the image brush.
    void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
    void SetDrawModeFill() { drawMode = DrawMode::FloodFill; }
    void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
    void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
    void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }
    /// Reads customBrushes[selectedBrush] into the image brush; false (logged) when missing.
    bool ReadBrushImage();

    // --- Pointer painting (one call per frame) -------------------------------------------

    /// Single-pointer painting: a press starts a new stroke, a held pointer stamps by mode
    /// and joins to its previous position, a miss while held breaks the stroke so no line
    /// crosses the stretch outside, a release in ShapeLines mode draws the line.
    void PaintSinglePointer(const MaskPointer& pointer);
    /// Multi-touch painting with one stroke per finger id 0..19 (others are logged and
    /// skipped). Pass every current touch, an empty span when none is down: that ends the
    /// gesture (and draws the line in ShapeLines mode). A finger that slides off the canvas
    /// and back starts a new stroke where it comes back.
    void PaintTouches(std::span<const MaskTouch> touches);

    // --- Pixel operations --------------------------------------------------------------

    /// Circle brush of radius brushSize at (x, y), clipped to the canvas; runs the countdown.
    void StampCircle(int x, int y);
    /// Image brush centred at (x, y), shifted inside the canvas edges; runs the countdown.
    void StampImage(int x, int y);
    /// Copies all four source bytes back over the circle footprint; no countdown.
    void EraseWithImage(int x, int y);
    /// Joined lines between two pixel positions (truncated): a stamp every brushSizeDiv4 + 1
    /// points of the walk. Lines far outside the canvas are logged and skipped.
    void DrawCircleLine(engine::Vec2 start, engine::Vec2 end);
    void DrawImageLine(engine::Vec2 start, engine::Vec2 end);
    void EraseWithImageLine(engine::Vec2 start, engine::Vec2 end);
    /// Writes the whole paintColor into one pixel.
    void DrawPoint(int x, int y);
    /// Writes paintColor's four bytes at byteIndex .. byteIndex + 3 of the RGBA layout
    /// (row 0 at the bottom, 4 bytes a pixel).
    void DrawPoint(int byteIndex);

    /// ShapeLines: the first call of a stroke records the start (snapped when
    /// snapLinesToGrid), later calls move the end.
    void MoveLinePreview(engine::Vec2 pixel);
    /// Single-pointer release in ShapeLines mode: hides the preview and draws the line from
    /// the start to `PixelUV()`, both ends pushed out by brushSize / 4 along the line.
    void FinishLine();
    /// (v / gridSize) × gridSize, integer division.
    int SnapToGrid(int v) const;

    /// The coverage percent now, without reporting it. Reads the count of transparent
    /// pixels the canvas keeps as it writes, so it costs nothing however large the canvas.
    float CountCoverage() const;

    // --- Upload ------------------------------------------------------------------------

    /// Something changed (or a touch asked for an upload) since the last flush.
    bool TextureNeedsUpdate() const { return textureNeedsUpdate_; }
    /// Once per frame, at `now` seconds: uploads when needed and realTimeTexUpdate is set or
    /// `now` has passed the next allowed upload time (then textureUpdateSpeed later). True
    /// when it uploaded.
    bool UpdateTexture(float now);
    /// Copies the rows changed since the last flush into the drawing texture and marks it
    /// dirty once. True when anything was copied.
    bool FlushToTexture();
    /// The texture the material shows; replaced by each InitializeEverything.
    const engine::TexturePtr& DrawingTexture() const { return drawingTexture_; }
    /// A new texture of texWidth / resolutionScaler × texHeight / resolutionScaler holding the
    /// picture (row 0 at the top).
    engine::TexturePtr GetCanvasAsTexture() const;

    // --- Reading -----------------------------------------------------------------------

    int TexWidth() const { return texWidth_; }
    int TexHeight() const { return texHeight_; }
    int GridSize() const { return gridSize_; }
    int CheckAlphaValue() const { return checkAlphaValue_; }
    bool UsingClearingImage() const { return usingClearingImage_; }
    bool HaveStartedLine() const { return linePreview_.started; }
    const ShapeLinePreview& LinePreview() const { return linePreview_; }
    /// Line preview look: line width brushSize × 2 / resolutionScaler, markers scaled
    /// brushSize × 0.8 / resolutionScaler; both coloured paintColor.
    float PreviewLineWidth() const;
    float PreviewMarkerScale() const;

    /// The pixel of a texture coordinate (u, v in 0..1): (u × texWidth, v × texHeight).
    engine::Vec2 UvToPixel(engine::Vec2 uv) const;
    /// The position of a pixel on a canvas mesh of `canvasSize` world units, centred at 0.
    engine::Vec3 PixelToCanvasPosition(engine::Vec2 pixel, engine::Vec2 canvasSize) const;

    engine::Vec2 PixelUV() const { return pixelUV_; }
    engine::Vec2 PixelUVOld() const { return pixelUVOld_; }
    /// Finger state by id; (0, 0) for ids outside 0..19.
    engine::Vec2 FingerPixel(int fingerId) const;
    engine::Vec2 FingerPixelOld(int fingerId) const;

    /// One pixel as RGBA; (0, 0, 0, 0) outside the canvas.
    Rgba8 PixelAt(int x, int y) const;
    uint8_t AlphaAt(int x, int y) const;
    /// texWidth × texHeight alpha bytes, row 0 at the bottom.
    std::span<const uint8_t> AlphaPlane() const { return alpha_; }
    /// The whole picture as RGBA bytes, row 0 at the bottom.
    std::vector<uint8_t> CopyPixels() const;
    /// 4 bytes a pixel, all 0 at init, present only with useLockArea; a pixel is unlocked
    /// when its first byte is 1. The canvas never writes it. Valid until the next init.
    std::span<uint8_t> LockMaskPixels() { return lockMask_; }

private:
    enum class CircleWrite { PaintAlpha, RestoreAll };

    void WriteCircle(int x, int y, CircleWrite how);
    void CountdownCoverage();
    void StampByMode(engine::Vec2 pixel);
    void JoinByMode(engine::Vec2 from, engine::Vec2 to);
    template <class Stamp>
    void JoinedLine(engine::Vec2 start, engine::Vec2 end, Stamp&& stamp);
    bool AcceptHit(const std::optional<engine::Vec2>& hit, engine::Vec2& pixel) const;
    void FinishTouchLine();
    void SetRadius(int radius);
    void MarkDirty(int x0, int y0, int x1, int y1);
    void MarkRowDirty(int y, int x0, int x1) {
        dirtyLo_[y] = std::min(dirtyLo_[y], x0);
        dirtyHi_[y] = std::max(dirtyHi_[y], x1);
        dirtyY0_ = std::min(dirtyY0_, y);
        dirtyY1_ = std::max(dirtyY1_, y);
    }
    void MarkAllDirty();
    void ClearDirtyRows();
    void ResizeCanvas(int width, int height);
    std::size_t PixelCount() const { return alpha_.size(); }

    int texWidth_ = 0, texHeight_ = 0;
    // The picture is kept as two planes: colour words (their high byte unused) and alpha
    // bytes. Brush modes only touch alpha, so stamps are plain byte fills and the coverage
    // count reads one byte per pixel instead of four.
    std::vector<uint32_t> colour_;
    std::vector<uint8_t> alpha_;
    std::vector<uint32_t> clearColour_;  // the source picture, to restore and to clear
    std::vector<uint8_t> clearAlpha_;
    std::vector<uint8_t> lockMask_;
    engine::TexturePtr drawingTexture_;
    bool usingClearingImage_ = false;

    CircleSpans spans_;
    int radius_ = 24;

    std::vector<uint8_t> brushAlpha_;  // row 0 at the bottom
    int brushWidth_ = 0, brushHeight_ = 0;
    bool brushMissingLogged_ = false;

    engine::Vec2 pixelUV_, pixelUVOld_;
    std::array<engine::Vec2, kFingerCount> pixelUVs_{}, pixelUVOlds_{};
    std::array<bool, kFingerCount> fingerOutside_{};
    int lastFingerId_ = 0;
    bool wasTouching_ = false;
    bool wentOutside_ = false;
    bool textureNeedsUpdate_ = false;
    float nextTextureUpdate_ = 0;
    bool badFingerLogged_ = false;

    ShapeLinePreview linePreview_;
    int gridSize_ = 1;

    int checkAlphaValue_ = kStampsPerReport;

    // How many alpha bytes are 0, kept exact by every write: a run adds what it changes,
    // a whole-plane write counts again (CountTransparent).
    std::size_t transparent_ = 0;
    void CountTransparent();
    void SetAlpha(std::size_t i, uint8_t value) {
        transparent_ += static_cast<std::size_t>(value == 0) - static_cast<std::size_t>(alpha_[i] == 0);
        alpha_[i] = value;
    }
    /// Fills n alpha bytes from `at` with `value`, or copies them from clearAlpha_ when null.
    void WriteAlphaRun(std::size_t at, std::size_t n, const uint8_t* value);

    // Per row, the columns changed since the last flush (inclusive, lo > hi when clean),
    // and the band of rows that have any: a stroke across the canvas then uploads the
    // pixels along it, not its whole bounding box.
    std::vector<int> dirtyLo_, dirtyHi_;
    int dirtyY0_ = INT_MAX, dirtyY1_ = -1;
};

}  // namespace sizzle
