// The paint mask canvas's set-up, upload, coverage count and read-back; painting is in MaskCanvasPaint.cpp.
#include "game/Masking/Scripts/MaskCanvas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "game/Masking/Scripts/MaskKernels.h"

namespace sizzle {

namespace {

// This limit belongs to SetBrushSize alone. InitializeEverything passes brushSize straight to
// SetRadius, where the larger kMaxStampRadius is the limit, so a radius of 1500 from scene data is
// kept there.
constexpr int kMaxBrushSize = 999;
constexpr int kMinOverrideSide = 4;
constexpr int kMaxOverrideSide = 4096;
// ValidateSettings accepts a wider range than the canvas can have: an override of 5000 passes it
// unchanged and is cut to 4096 later, in InitializeEverything.
constexpr int kMaxValidatedOverride = 8192;
// A brush radius beyond any canvas side only costs memory for its row table.
constexpr int kMaxStampRadius = MaskCanvas::kMaxCanvasSide;

// Screen-derived sizes come from floats that scene data can push anywhere.
int CanvasSide(float value, const char* axis) {
    // The range is tested before the cast because converting a NaN or a float too large for int is
    // undefined. Values in range are truncated, so 1080.7 gives 1080.
    if (!std::isfinite(value) || value < 1.0f || value > MaskCanvas::kMaxCanvasSide) {
        // Only a finite value above the limit becomes kMaxCanvasSide; NaN, both infinities and
        // anything below 1 become 1.
        const int clamped = std::isfinite(value) && value > MaskCanvas::kMaxCanvasSide
                                ? MaskCanvas::kMaxCanvasSide
                                : 1;
        spdlog::warn("Canvas {} {} is out of range, using {}", axis, value, clamped);
        return clamped;
    }
    return static_cast<int>(value);
}

// Copies an RGBA texture (row 0 at the top) into bottom-up colour and alpha planes.
void LoadFlipped(const engine::Texture& tex, std::vector<uint32_t>& colour,
                 std::vector<uint8_t>& alpha) {
    const int w = tex.Width(), h = tex.Height();
    colour.resize(static_cast<std::size_t>(w) * h);
    alpha.resize(static_cast<std::size_t>(w) * h);
    const uint8_t* src = tex.Pixels().data();
    for (int y = 0; y < h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        // The source row is counted from the other end: with h = 4, canvas row 0 reads texture row
        // 3. Only whole rows swap places, so each one is split in a single run.
        SplitRgba(src + static_cast<std::size_t>(h - 1 - y) * w * 4, colour.data() + row,
                  alpha.data() + row, static_cast<std::size_t>(w));
    }
}

}  // namespace

void MaskCanvas::ValidateSettings() {
    // Without an override nothing is checked, and resolutionScaler keeps its value because it then
    // takes part in the screen-derived size.
    if (!overrideResolution) return;
    if (overrideWidth < 0 || overrideWidth > kMaxValidatedOverride) {
        spdlog::warn("Invalid overrideWidth:{}", overrideWidth);
        overrideWidth = 1;
    }
    if (overrideHeight < 0 || overrideHeight > kMaxValidatedOverride) {
        spdlog::warn("Invalid overrideHeight:{}", overrideHeight);
        overrideHeight = 1;
    }
    if (resolutionScaler != 1.0f) {
        spdlog::warn("Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)");
        resolutionScaler = 1.0f;
    }
}

void MaskCanvas::InitializeEverything(engine::Vec2 screenSize, const engine::Texture* source) {
    SetRadius(brushSize);
    canvasSizeAdjust = canvasSizeAdjust * (scaleAdjust * screenSize.y / 480.0f);

    pixelUVs_.fill({});
    pixelUVOlds_.fill({});
    fingerOutside_.fill(false);

    if (connectBrushStokes) {
        spdlog::warn("Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh borders wrapping");
    }

    int width = 1, height = 1;
    if (overrideResolution) {
        if (overrideWidth < 0 || overrideWidth > kMaxOverrideSide || overrideHeight < 0 ||
            overrideHeight > kMaxOverrideSide) {
            spdlog::error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
        }
        // Sides that ValidateSettings replaced with 1 are raised to 4 here. The clamped numbers
        // are written back to the settings, so later readers see the size really asked for.
        overrideWidth = std::clamp(overrideWidth, kMinOverrideSide, kMaxOverrideSide);
        overrideHeight = std::clamp(overrideHeight, kMinOverrideSide, kMaxOverrideSide);
        width = overrideWidth;
        height = overrideHeight;
    } else {
        width = CanvasSide(screenSize.x * resolutionScaler + canvasSizeAdjust.x, "width");
        height = CanvasSide(screenSize.y * resolutionScaler + canvasSizeAdjust.y, "height");
    }

    // The canvas's own drawing is never a new source: a layer made transparent would
    // otherwise become its own source and could never be painted again.
    if (source != nullptr && drawingTexture_ && source == drawingTexture_.get()) source = nullptr;

    if (source != nullptr) {
        usingClearingImage_ = true;
        if (overrideResolution) {
            spdlog::warn("overrideResolution is not used, when canvas texture is assiged to material, we need to use the texture size");
        }
        // This fills the clear planes, not the picture itself; ClearImage copies them over once
        // the canvas has its new size.
        LoadFlipped(*source, clearColour_, clearAlpha_);
        width = source->Width();
        height = source->Height();
    } else if (usingClearingImage_) {
        // Built from a source earlier: start from that source again, at its size.
        if (overrideResolution) {
            spdlog::warn("overrideResolution is not used, when canvas texture is assiged to material, we need to use the texture size");
        }
        // The clear planes still hold the earlier source, so only its size has to be recovered.
        // Taking the screen or override size instead would make the planes and the canvas disagree
        // in length.
        width = texWidth_;
        height = texHeight_;
    } else {
        // A canvas without a source restores to its clear colour.
        const std::size_t n = static_cast<std::size_t>(width) * height;
        clearColour_.assign(n, clearColor.Packed());
        clearAlpha_.assign(n, clearColor.a);
    }
    // The grid size, the brush image check and ClearImage below all read the new dimensions or the
    // dirty-row tables, so this has to come before them.
    ResizeCanvas(width, height);
    drawingTexture_ = std::make_shared<engine::Texture>(width, height, "MaskCanvas");

    if (useLockArea) {
        lockMask_.assign(PixelCount() * 4, 0);
    } else {
        lockMask_.clear();
    }

    if (gridResolution <= 0) {
        spdlog::warn("gridResolution {} is invalid, lines snap to every pixel", gridResolution);
        gridSize_ = 1;
    } else {
        // A 1024 pixel wide canvas with resolution 128 gets cells of 8 pixels. One 100 pixels wide
        // would get 0, which is raised to 1 below.
        gridSize_ = texWidth_ / gridResolution;
        if (gridSize_ < 1) {
            spdlog::debug("Canvas width {} is below gridResolution {}, lines snap to every pixel",
                          texWidth_, gridResolution);
            gridSize_ = 1;
        }
    }
    if (drawMode == DrawMode::CustomBrush) ReadBrushImage();

    // Besides filling the picture, this marks every row dirty. The transparent start below
    // therefore needs no marking of its own, and the flush at the end writes the whole new
    // texture.
    ClearImage();
    if (isInitialAlphaZero) {
        if (!usingClearingImage_) {
            spdlog::warn("isInitialAlphaZero is set but the canvas has no source texture; it starts transparent over its clear colour");
        }
        std::fill(alpha_.begin(), alpha_.end(), uint8_t{0});
        // The fill above bypasses SetAlpha and WriteAlphaRun, which keep the transparent count in
        // step, so the count is taken afresh.
        CountTransparent();
    }
    FlushToTexture();
}

// Resizing keeps old bytes in their linear order, which is no usable picture at another width;
// InitializeEverything follows it with ClearImage. A clean row holds INT_MAX and -1, so the first
// mark's min and max simply take over its columns.
void MaskCanvas::ResizeCanvas(int width, int height) {
    texWidth_ = width;
    texHeight_ = height;
    const std::size_t n = static_cast<std::size_t>(width) * height;
    colour_.resize(n);
    alpha_.resize(n);
    CountTransparent();
    dirtyLo_.assign(static_cast<std::size_t>(height), INT_MAX);
    dirtyHi_.assign(static_cast<std::size_t>(height), -1);
    dirtyY0_ = INT_MAX;
    dirtyY1_ = -1;
}

void MaskCanvas::ClearImage() {
    colour_ = clearColour_;
    alpha_ = clearAlpha_;
    CountTransparent();
    MarkAllDirty();
}

void MaskCanvas::SetBrushSize(int n) {
    if (n >= kMaxBrushSize + 1) n = kMaxBrushSize;
    if (n < 2) n = 1;
    brushSize = n;
    // Brush size 24 gives spacing 6, so a joined line stamps every seventh point. Sizes 1 to 3
    // give 0, and every point is stamped.
    brushSizeDiv4 = n / 4;
    SetRadius(n);
}

// Limits the radius in use but leaves brushSize as it was. Zero or a negative radius becomes 0,
// for which CircleSpans has no rows.
void MaskCanvas::SetRadius(int radius) {
    if (radius > kMaxStampRadius) {
        spdlog::warn("brushSize {} is larger than any canvas, using {}", radius, kMaxStampRadius);
        radius = kMaxStampRadius;
    }
    radius_ = std::max(radius, 0);
    spans_.Build(radius_);
}

bool MaskCanvas::ReadBrushImage() {
    if (selectedBrush < 0 || selectedBrush >= static_cast<int>(customBrushes.size()) ||
        !customBrushes[selectedBrush]) {
        spdlog::warn("No brush image {} among {} custom brushes; the image brush paints nothing",
                     selectedBrush, customBrushes.size());
        // Emptying the old image keeps a failed selection from painting with the brush that was
        // read before.
        brushAlpha_.clear();
        brushWidth_ = brushHeight_ = 0;
        return false;
    }
    const engine::Texture& brush = *customBrushes[selectedBrush];
    brushWidth_ = brush.Width();
    brushHeight_ = brush.Height();
    brushAlpha_.resize(static_cast<std::size_t>(brushWidth_) * brushHeight_);
    for (int j = 0; j < brushHeight_; ++j) {
        const uint8_t* src = brush.Pixels().data() +
                             static_cast<std::size_t>(brushHeight_ - 1 - j) * brushWidth_ * 4;
        for (int k = 0; k < brushWidth_; ++k) {
            // Only the fourth byte of each RGBA pixel, its alpha, is kept. The colours of a brush
            // image have no effect.
            brushAlpha_[static_cast<std::size_t>(j) * brushWidth_ + k] = src[4 * k + 3];
        }
    }
    if (texWidth_ > 0 && (brushWidth_ > texWidth_ || brushHeight_ > texHeight_)) {
        spdlog::warn("Brush image {}x{} is larger than the {}x{} canvas; its stamps are cut at the canvas edge",
                     brushWidth_, brushHeight_, texWidth_, texHeight_);
    }
    brushMissingLogged_ = false;
    return true;
}

int MaskCanvas::SnapToGrid(int v) const {
    return gridSize_ > 0 ? (v / gridSize_) * gridSize_ : v;
}

// Starting from 30, the first 29 calls only count down and the 30th reports. The counter is reset
// before the listeners run, so a listener that stamps starts a new countdown instead of setting
// off another report at once.
void MaskCanvas::CountdownCoverage() {
    if (--checkAlphaValue_ > 0) return;
    checkAlphaValue_ = kStampsPerReport;
    OnPrecentageAlphaChange.Invoke(CountCoverage());
}

void MaskCanvas::CountTransparent() { transparent_ = CountZeroBytes(alpha_.data(), alpha_.size()); }


// The run from `at` to `at + n` must lie inside the plane, since nothing is checked here. The
// change is signed because a run can also remove zeros: writing 0 over 10 pixels of which 4 are
// already 0 adds 6, while writing 200 over them subtracts 4.
void MaskCanvas::WriteAlphaRun(std::size_t at, std::size_t n, const uint8_t* value) {
    const std::ptrdiff_t delta = WriteCountingZeros(&alpha_[at], value ? nullptr : &clearAlpha_[at], value ? *value : 0, n);
    transparent_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(transparent_) + delta);
}

float MaskCanvas::CountCoverage() const {
    const std::size_t n = PixelCount();
    if (n == 0) return 0.0f;
    const std::size_t zeros = transparent_;
    // Painted pixels are n - zeros, so transparent minus painted is 2 * zeros - n. With 100
    // pixels, 75 of them transparent, that is 50 and the result is +50.
    const long long s = 2 * static_cast<long long>(zeros) - static_cast<long long>(n);
    return static_cast<float>(s) / static_cast<float>(n) * 100.0f;
}

// Bounds are inclusive and must already be clipped to the canvas, because MarkRowDirty indexes the
// row tables directly.
void MaskCanvas::MarkDirty(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) MarkRowDirty(y, x0, x1);
    textureNeedsUpdate_ = true;
}

void MaskCanvas::MarkAllDirty() {
    if (texWidth_ > 0 && texHeight_ > 0) MarkDirty(0, 0, texWidth_ - 1, texHeight_ - 1);
}

void MaskCanvas::ClearDirtyRows() {
    // Rows outside the band are already clean, so only the band is reset. With nothing marked,
    // INT_MAX is above -1 and the loop does not run.
    for (int y = dirtyY0_; y <= dirtyY1_; ++y) {
        dirtyLo_[y] = INT_MAX;
        dirtyHi_[y] = -1;
    }
    dirtyY0_ = INT_MAX;
    dirtyY1_ = -1;
}

bool MaskCanvas::UpdateTexture(float now) {
    if (!textureNeedsUpdate_) return false;
    // Changes held back here stay in the dirty rows and add up until the next upload. After one at
    // 2.0 s with a speed of 0.1, the next has to wait until `now` is past 2.1.
    if (!realTimeTexUpdate && !(now > nextTextureUpdate_)) return false;
    nextTextureUpdate_ = now + textureUpdateSpeed;
    FlushToTexture();
    return true;
}

bool MaskCanvas::FlushToTexture() {
    // Cleared before the early returns, so a request without any changed row is not repeated every
    // frame.
    textureNeedsUpdate_ = false;
    if (dirtyY0_ > dirtyY1_ || !drawingTexture_) return false;
    engine::Texture& tex = *drawingTexture_;
    // The offsets below are worked out from the canvas size and would not fit a texture of another
    // size.
    if (tex.Width() != texWidth_ || tex.Height() != texHeight_) {
        ClearDirtyRows();
        return false;
    }
    uint8_t* dst = tex.Pixels().data();
    const std::size_t w = static_cast<std::size_t>(texWidth_);
    for (int y = dirtyY0_; y <= dirtyY1_; ++y) {
        const int lo = dirtyLo_[y], hi = dirtyHi_[y];
        // The band can span untouched rows, for example row 5 when only rows 4 and 6 were marked.
        // Their INT_MAX start must not reach the offset arithmetic.
        if (lo > hi) continue;
        const std::size_t src = static_cast<std::size_t>(y) * w + lo;
        const std::size_t out = (static_cast<std::size_t>(texHeight_ - 1 - y) * w + lo) * 4;
        PackRgba(colour_.data() + src, alpha_.data() + src, dst + out, static_cast<std::size_t>(hi - lo + 1));
    }
    tex.MarkDirty();
    ClearDirtyRows();
    return true;
}

engine::TexturePtr MaskCanvas::GetCanvasAsTexture() const {
    float scaler = resolutionScaler;
    if (!std::isfinite(scaler) || scaler <= 0.0f) {
        spdlog::warn("resolutionScaler {} is invalid, reading the canvas at its own size", scaler);
        scaler = 1.0f;
    }
    // Dividing undoes the scaler: a canvas 512 wide at scaler 0.5 is read back 1024 wide.
    const int w = CanvasSide(static_cast<float>(texWidth_) / scaler, "width");
    const int h = CanvasSide(static_cast<float>(texHeight_) / scaler, "height");
    auto tex = std::make_shared<engine::Texture>(w, h, "MaskCanvasCopy");
    if (PixelCount() == 0) return tex;
    uint8_t* dst = tex->Pixels().data();
    // Nearest pixel when the sizes differ, so the copy always holds the whole picture.
    for (int ty = 0; ty < h; ++ty) {
        // Counting from h - 1 - ty flips the rows. As tx stays below w, the scaled column stays
        // below texWidth_: reading 512 columns into 1024, tx 1023 picks column 511.
        const int y = static_cast<int>(static_cast<long long>(h - 1 - ty) * texHeight_ / h);
        for (int tx = 0; tx < w; ++tx) {
            const int x = static_cast<int>(static_cast<long long>(tx) * texWidth_ / w);
            const std::size_t i = static_cast<std::size_t>(y) * texWidth_ + x;
            PackRgba(&colour_[i], &alpha_[i], dst + (static_cast<std::size_t>(ty) * w + tx) * 4, 1);
        }
    }
    return tex;
}

float MaskCanvas::PreviewLineWidth() const {
    // brushSize is a radius, so doubling it gives the stroke's width: 24 gives 48 at scaler 1 and
    // 96 at scaler 0.5.
    return static_cast<float>(brushSize) * 2.0f / resolutionScaler;
}

float MaskCanvas::PreviewMarkerScale() const {
    return static_cast<float>(brushSize) * 0.8f / resolutionScaler;
}

engine::Vec2 MaskCanvas::UvToPixel(engine::Vec2 uv) const {
    // A coordinate of exactly 1 gives texWidth_ or texHeight_, one past the last pixel, so the
    // result needs clipping before it is used as an index.
    return {uv.x * static_cast<float>(texWidth_), uv.y * static_cast<float>(texHeight_)};
}

engine::Vec3 MaskCanvas::PixelToCanvasPosition(engine::Vec2 pixel, engine::Vec2 canvasSize) const {
    if (texWidth_ <= 0 || texHeight_ <= 0) return {};
    // On a canvas 1024 wide, pixel 512 lands at 0 and pixel 0 at minus half of canvasSize.x.
    return {(pixel.x / static_cast<float>(texWidth_) - 0.5f) * canvasSize.x,
            (pixel.y / static_cast<float>(texHeight_) - 0.5f) * canvasSize.y, 0.0f};
}

engine::Vec2 MaskCanvas::FingerPixel(int fingerId) const {
    // An unknown id gives (0, 0), which cannot be told apart from a finger on the bottom left
    // pixel.
    return fingerId >= 0 && fingerId < kFingerCount ? pixelUVs_[fingerId] : engine::Vec2{};
}

engine::Vec2 MaskCanvas::FingerPixelOld(int fingerId) const {
    return fingerId >= 0 && fingerId < kFingerCount ? pixelUVOlds_[fingerId] : engine::Vec2{};
}

Rgba8 MaskCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= texWidth_ || y >= texHeight_) return {};
    const std::size_t i = static_cast<std::size_t>(y) * texWidth_ + x;
    Rgba8 c = Rgba8::FromPacked(colour_[i]);
    // The colour word's high byte is not kept up to date by painting, so alpha has to come from
    // its own plane.
    c.a = alpha_[i];
    return c;
}

uint8_t MaskCanvas::AlphaAt(int x, int y) const {
    // Outside the canvas reads as 0, the same as a transparent pixel inside it.
    if (x < 0 || y < 0 || x >= texWidth_ || y >= texHeight_) return 0;
    return alpha_[static_cast<std::size_t>(y) * texWidth_ + x];
}

std::vector<uint8_t> MaskCanvas::CopyPixels() const {
    std::vector<uint8_t> out(PixelCount() * 4);
    PackRgba(colour_.data(), alpha_.data(), out.data(), PixelCount());
    return out;
}

}  // namespace sizzle
