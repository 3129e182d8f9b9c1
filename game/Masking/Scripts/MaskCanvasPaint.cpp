// The paint mask canvas's painting: stamps, joined lines, the line tool and the pointer strokes.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/Masking/Scripts/JoinedLine.h"
#include "game/Masking/Scripts/MaskCanvas.h"

namespace sizzle {

namespace {

// Turns pointer and touch input into changes to the canvas planes colour_ and alpha_. A hit goes
// through AcceptHit, then StampByMode writes a circle or brush image at that pixel, and JoinByMode
// repeats the same kind of stamp along the stretch from the previous pixel. The line tool only
// records its two ends during the drag and draws once at the end. A single pointer keeps one
// old/new pixel pair and touches keep one pair per finger; the old pixel must be saved before the
// new one is stored, because joining reads both.
engine::Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// --- Stamps ------------------------------------------------------------------------------

void MaskCanvas::WriteCircle(int cx, int cy, CircleWrite how) {
    const int r = spans_.Radius();
    if (r <= 0 || PixelCount() == 0) return;
    // Clips the rows before the loop, so the table lookup and the row offset need no further
    // checks. With r = 5 and cy = -3, dy runs from 3 to 4 and touches canvas rows 0 and 1; at cy =
    // -5 the range is empty. The 64-bit sums keep centres near the int limits from overflowing.
    const long long dyLo = std::max<long long>(-r, -static_cast<long long>(cy));
    const long long dyHi = std::min<long long>(r - 1, static_cast<long long>(texHeight_) - 1 - cy);
    if (dyLo > dyHi) return;

    const auto rows = spans_.Rows();
    const uint8_t paintAlpha = paintColor.a;
    const bool restoreAlpha = paintAlpha == 255;
    for (long long dy = dyLo; dy <= dyHi; ++dy) {
        // dy starts at -r or later, so dy + r is a valid index from 0 to 2r - 1. Both ends of a
        // span are inclusive, hence the + 1 in the run length below.
        const CircleSpans::Span span = rows[static_cast<std::size_t>(dy + r)];
        const long long x0 = std::max<long long>(static_cast<long long>(cx) + span.lo, 0);
        const long long x1 = std::min<long long>(static_cast<long long>(cx) + span.hi, texWidth_ - 1);
        if (x0 > x1) continue;
        const std::size_t at = static_cast<std::size_t>(cy + dy) * texWidth_ + x0;
        const std::size_t n = static_cast<std::size_t>(x1 - x0 + 1);
        // Whole runs per row: the footprint is a stack of spans, so each row is one fill
        // or one copy and nothing outside the circle is even read.
        if (how == CircleWrite::RestoreAll) {
            WriteAlphaRun(at, n, nullptr);
            std::memcpy(&colour_[at], &clearColour_[at], n * sizeof(uint32_t));
        } else if (restoreAlpha) {
            // A paint alpha of 255 means "put the clear alpha back", not "write 255", so it takes
            // the same null-fill call as the erase path but leaves colour_ alone.
            WriteAlphaRun(at, n, nullptr);
        } else {
            WriteAlphaRun(at, n, &paintAlpha);
        }
        // Reached only by rows that still have pixels after clipping, so a circle wholly beside
        // the canvas marks nothing and requests no update.
        MarkRowDirty(static_cast<int>(cy + dy), static_cast<int>(x0), static_cast<int>(x1));
        textureNeedsUpdate_ = true;
    }
}

void MaskCanvas::StampCircle(int x, int y) {
    // The countdown runs after the write and once per stamp, even if the circle missed the canvas;
    // a joined line therefore advances it by its number of stamps.
    WriteCircle(x, y, CircleWrite::PaintAlpha);
    CountdownCoverage();
}

// The footprint is the round brush, not the brush image. Colour and alpha both return to their
// clear values, and the coverage countdown is not run.
void MaskCanvas::EraseWithImage(int x, int y) { WriteCircle(x, y, CircleWrite::RestoreAll); }

void MaskCanvas::StampImage(int x, int y) {
    // The brush is normally read at init; a mode switched to CustomBrush later gets one try.
    if (brushAlpha_.empty() && !brushMissingLogged_ && !ReadBrushImage()) brushMissingLogged_ = true;

    if (!brushAlpha_.empty() && PixelCount() > 0) {
        const int w = brushWidth_, h = brushHeight_;
        const int hw = w / 2;
        // The half width serves both axes, and the bottom edge stops at row 1: that is how
        // the brush has always sat, so stamps keep their place.
        int px = x - hw;
        if (px < 0) px = 0;
        // Comes after the left clamp so that it wins for an oversized brush: 12 pixels on an 8
        // pixel wide canvas give px = -4, and brush columns 4 to 11 land on canvas columns 0 to 7.
        if (px + w >= texWidth_) px = texWidth_ - w;
        int py = y - hw;
        if (py <= 0) py = 1;
        if (py + h >= texHeight_) py = texHeight_ - h;
        // A brush larger than the canvas ends up with a negative corner: cut it to the canvas.
        const int kLo = std::max(0, -px), kHi = std::min(w, texWidth_ - px);
        const int jLo = std::max(0, -py), jHi = std::min(h, texHeight_ - py);

        // One blend factor per brush alpha, worked out once instead of per pixel. A
        // brushAlphaStrength of 0.5 and a brush alpha of 100 give 0.5, which moves a pixel
        // halfway: from 200 towards 0 it becomes 100.
        float strength[256];
        for (int a = 0; a < 256; ++a) strength[a] = brushAlphaStrength * static_cast<float>(a) * 0.01f;
        const bool locked = useLockArea;
        // The mask holds four bytes per pixel and a first byte of 1 means paintable. If its size
        // does not match the canvas it is never indexed, and with the lock on nothing is painted.
        const bool lockUsable = lockMask_.size() == PixelCount() * 4;
        const uint8_t paintAlpha = paintColor.a;
        bool changed = false;
        for (int j = jLo; j < jHi; ++j) {
            const std::size_t row = static_cast<std::size_t>(py + j) * texWidth_;
            const uint8_t* brushRow = &brushAlpha_[static_cast<std::size_t>(j) * w];
            for (int k = kLo; k < kHi; ++k) {
                const uint8_t a = brushRow[k];
                if (a == 0) continue;
                const std::size_t i = row + static_cast<std::size_t>(px + k);
                if (locked && (!lockUsable || lockMask_[i * 4] != 1)) continue;
                const float current = alpha_[i];
                const float target = paintAlpha == 255 ? clearAlpha_[i] : paintAlpha;
                float v = current + strength[a] * (target - current);
                if (!(v >= 0.0f)) v = 0.0f;  // also catches NaN from a broken strength
                // Factors above 1 overshoot the target, so the value is bounded before the cast.
                // The cast drops the fraction: 99.5 is stored as 99.
                if (v > 255.0f) v = 255.0f;
                SetAlpha(i, static_cast<uint8_t>(v));
                changed = true;
            }
        }
        // Covers the whole clipped brush rectangle with inclusive corners, not just the pixels
        // that changed. textureNeedsUpdate_ is left to the pointer code, which raises it after
        // StampByMode.
        if (changed) MarkDirty(px + kLo, py + jLo, px + kHi - 1, py + jHi - 1);
    }
    CountdownCoverage();
}

void MaskCanvas::DrawPoint(int x, int y) {
    if (x < 0 || y < 0 || x >= texWidth_ || y >= texHeight_) {
        spdlog::warn("DrawPoint({}, {}) is outside the {}x{} canvas", x, y, texWidth_, texHeight_);
        return;
    }
    const std::size_t i = static_cast<std::size_t>(y) * texWidth_ + x;
    colour_[i] = paintColor.Packed();
    SetAlpha(i, paintColor.a);
    MarkDirty(x, y, x, y);
}

void MaskCanvas::DrawPoint(int byteIndex) {
    const long long bytes = static_cast<long long>(PixelCount()) * 4;
    // Adding 4LL widens the sum, so an index near the int limit cannot wrap past the check. The
    // last accepted index is bytes - 4, and an empty canvas accepts none.
    if (byteIndex < 0 || byteIndex + 4LL > bytes) {
        spdlog::warn("DrawPoint byte index {} is outside the canvas's {} bytes", byteIndex, bytes);
        return;
    }
    const uint8_t channels[4] = {paintColor.r, paintColor.g, paintColor.b, paintColor.a};
    for (int c = 0; c < 4; ++c) {
        // The index need not be a multiple of 4. Index 6 puts r in byte 2 of pixel 1, g in that
        // pixel's alpha, and b and a in bytes 0 and 1 of pixel 2. Each byte is therefore routed
        // and marked dirty by itself.
        const std::size_t b = static_cast<std::size_t>(byteIndex) + c;
        const std::size_t p = b / 4;
        if (b % 4 == 3) {
            SetAlpha(p, channels[c]);
        } else {
            reinterpret_cast<uint8_t*>(&colour_[p])[b % 4] = channels[c];
        }
        const int x = static_cast<int>(p % texWidth_), y = static_cast<int>(p / texWidth_);
        MarkDirty(x, y, x, y);
    }
}

// --- Joined lines ------------------------------------------------------------------------

template <class Stamp>
void MaskCanvas::JoinedLine(engine::Vec2 start, engine::Vec2 end, Stamp&& stamp) {
    // Ends must lie within one canvas size of the canvas: that bounds the walk (and the
    // coverage counts it triggers) whatever a caller passes in.
    auto inReach = [this](engine::Vec2 p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -texWidth_ &&
               p.x <= 2.0f * texWidth_ && p.y >= -texHeight_ && p.y <= 2.0f * texHeight_;
    };
    // One bad end drops the whole line; nothing is clipped to the canvas. The check must precede
    // the casts below, since NaN or a huge float has no defined int value.
    if (!inReach(start) || !inReach(end)) {
        spdlog::warn("Line from ({}, {}) to ({}, {}) reaches too far outside the {}x{} canvas, skipped",
                     start.x, start.y, end.x, end.y, texWidth_, texHeight_);
        return;
    }
    StampJoinedLine(static_cast<int>(start.x), static_cast<int>(start.y), static_cast<int>(end.x),
                    static_cast<int>(end.y), brushSizeDiv4, stamp);
}

void MaskCanvas::DrawCircleLine(engine::Vec2 start, engine::Vec2 end) {
    JoinedLine(start, end, [this](int x, int y) { StampCircle(x, y); });
}

void MaskCanvas::DrawImageLine(engine::Vec2 start, engine::Vec2 end) {
    JoinedLine(start, end, [this](int x, int y) { StampImage(x, y); });
}

void MaskCanvas::EraseWithImageLine(engine::Vec2 start, engine::Vec2 end) {
    JoinedLine(start, end, [this](int x, int y) { EraseWithImage(x, y); });
}

// --- Line tool ---------------------------------------------------------------------------

void MaskCanvas::MoveLinePreview(engine::Vec2 pixel) {
    // The limit of 1e8 lies well inside the int range, so the casts are defined. Points outside
    // the canvas are still accepted here; JoinedLine applies its own tighter limit when the line
    // is drawn.
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y) || std::abs(pixel.x) > 1e8f ||
        std::abs(pixel.y) > 1e8f) {
        spdlog::warn("Line preview pixel ({}, {}) is invalid, ignored", pixel.x, pixel.y);
        return;
    }
    int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
    if (snapLinesToGrid) {
        x = SnapToGrid(x);
        y = SnapToGrid(y);
    }
    // The first call of a drag fixes the start and later calls move only the end. The start stays
    // until FinishLine or FinishTouchLine resets the preview.
    if (!linePreview_.started) {
        linePreview_.started = true;
        linePreview_.startX = x;
        linePreview_.startY = y;
    } else {
        linePreview_.hasEnd = true;
        linePreview_.endX = x;
        linePreview_.endY = y;
    }
}

void MaskCanvas::FinishLine() {
    if (!linePreview_.started) {
        linePreview_ = {};
        return;  // nothing was started on the canvas, so there is no line to draw
    }
    const engine::Vec2 first = ToVec2(linePreview_.startX, linePreview_.startY);
    linePreview_ = {};
    const engine::Vec2 along = pixelUV_ - first;
    const float length = along.Length();
    // A click without a drag has almost no length; a zero direction avoids the division and leaves
    // both ends unextended.
    const engine::Vec2 d = length < 0.00001f ? engine::Vec2{} : along / length;
    // Each end goes a quarter brush further so the round stamps cover the dragged length.
    const float reach = static_cast<float>(brushSize / 4);
    // With brushSize 20 the reach is 5, so a drag from (100, 50) to (164, 50) is drawn from (95,
    // 50) to (169, 50) when snapping is off.
    const int ox = static_cast<int>(reach * d.x), oy = static_cast<int>(reach * d.y);
    int ex = static_cast<int>(pixelUV_.x) + ox, ey = static_cast<int>(pixelUV_.y) + oy;
    if (snapLinesToGrid) {
        ex = SnapToGrid(ex);
        ey = SnapToGrid(ey);
    }
    DrawCircleLine(first - ToVec2(ox, oy), ToVec2(ex, ey));
    textureNeedsUpdate_ = true;
}

void MaskCanvas::FinishTouchLine() {
    if (!linePreview_.started) {
        linePreview_ = {};
        return;
    }
    const engine::Vec2 first = ToVec2(linePreview_.startX, linePreview_.startY);
    linePreview_ = {};
    // PaintTouches stores only ids that passed its range check, after the finger's pixel was
    // updated. Unlike FinishLine, the ends are not extended.
    const engine::Vec2 last = pixelUVs_[lastFingerId_];
    int ex = static_cast<int>(last.x), ey = static_cast<int>(last.y);
    if (snapLinesToGrid) {
        ex = SnapToGrid(ex);
        ey = SnapToGrid(ey);
    }
    DrawCircleLine(first, ToVec2(ex, ey));
    textureNeedsUpdate_ = true;
}

// --- Pointer strokes ---------------------------------------------------------------------

bool MaskCanvas::AcceptHit(const std::optional<engine::Vec2>& hit, engine::Vec2& pixel) const {
    if (!hit) return false;
    const engine::Vec2 p = *hit;
    // Uses the same bounds as JoinedLine, so an accepted hit is not refused there later. A 512
    // pixel wide canvas takes x from -512 to 1024, which lets a brush centred just outside still
    // paint the edge. On a miss, pixel is left untouched.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < -texWidth_ || p.x > 2.0f * texWidth_ ||
        p.y < -texHeight_ || p.y > 2.0f * texHeight_) {
        spdlog::warn("Paint hit ({}, {}) is far outside the {}x{} canvas, taken as a miss", p.x, p.y,
                     texWidth_, texHeight_);
        return false;
    }
    pixel = p;
    return true;
}

void MaskCanvas::StampByMode(engine::Vec2 pixel) {
    switch (drawMode) {
        case DrawMode::Default:
            StampCircle(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            break;
        case DrawMode::CustomBrush:
            StampImage(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            break;
        case DrawMode::ShapeLines:
            // Writes no canvas pixels; the line appears when the drag is finished.
            MoveLinePreview(pixel);
            break;
        case DrawMode::FloodFill:
        case DrawMode::Pattern:
        case DrawMode::Eraser:
            break;
    }
}

void MaskCanvas::JoinByMode(engine::Vec2 from, engine::Vec2 to) {
    // Shape lines must stay out of this, or dragging the preview would leave a painted trail.
    if (drawMode == DrawMode::Default) {
        DrawCircleLine(from, to);
    } else if (drawMode == DrawMode::CustomBrush) {
        DrawImageLine(from, to);
    }
}

void MaskCanvas::PaintSinglePointer(const MaskPointer& pointer) {
    engine::Vec2 pixel;
    const bool hit = AcceptHit(pointer.hit, pixel);
    // With the lock area on, a press that misses ends here, before the held branch can set
    // wentOutside_.
    if (pointer.pressed && useLockArea && !hit) return;
    if (pointer.held) {
        if (!hit) {
            wentOutside_ = true;
            return;
        }
        pixelUVOld_ = pixelUV_;
        pixelUV_ = pixel;
        if (wentOutside_) {
            // Coming back from outside starts afresh: no line across the stretch outside.
            wentOutside_ = false;
            pixelUVOld_ = pixelUV_;
        }
        StampByMode(pixelUV_);
        textureNeedsUpdate_ = true;
    }
    if (pointer.pressed) {
        if (!hit) return;
        // The held branch has just put the last stroke's final pixel into pixelUVOld_. Without
        // this reset, lifting at (10, 10) and pressing at (200, 50) would paint a line between
        // them.
        pixelUVOld_ = pixelUV_;  // a new stroke does not join the previous one
    }
    if (connectBrushStokes && textureNeedsUpdate_) {
        JoinByMode(pixelUVOld_, pixelUV_);
        // The update flag may still be up on a later call without a new hit; equal pixels then
        // make the join start and end at one point instead of repeating the stretch.
        pixelUVOld_ = pixelUV_;
    }
    // Must follow the held branch, because FinishLine takes its end from pixelUV_.
    if (pointer.released && drawMode == DrawMode::ShapeLines) FinishLine();
}

void MaskCanvas::PaintTouches(std::span<const MaskTouch> touches) {
    // An empty span is the sign that all fingers have lifted; no end phase is examined. It
    // finishes a pending shape line once and re-arms the finger id warning.
    if (touches.empty()) {
        badFingerLogged_ = false;
        if (wasTouching_) {
            wasTouching_ = false;
            if (drawMode == DrawMode::ShapeLines) FinishTouchLine();
        }
        return;
    }
    for (const MaskTouch& touch : touches) {
        const int f = touch.fingerId;
        // The id indexes the per-finger arrays, so it has to be checked before any of them is
        // touched.
        if (f < 0 || f >= kFingerCount) {
            if (!badFingerLogged_) {
                spdlog::warn("Finger id {} is outside 0..{}, its touch is ignored", f, kFingerCount - 1);
                badFingerLogged_ = true;
            }
            continue;
        }
        engine::Vec2 pixel;
        const bool hit = AcceptHit(touch.hit, pixel);
        const bool down = touch.phase == TouchPhase::Began;
        const bool moved = touch.phase == TouchPhase::Moved;
        if (down) {
            wasTouching_ = true;
            fingerOutside_[f] = false;
            if (useLockArea) {
                if (!hit) {
                    wentOutside_ = true;
                    return;
                }
                pixelUVs_[f] = pixel;
                if (wentOutside_) {
                    pixelUVOlds_[f] = pixelUVs_[f];
                    wentOutside_ = false;
                }
            }
        }
        if (down || moved) {
            if (hit) {
                // A finger that slid off the canvas comes back as a new stroke, so no line
                // is drawn across the stretch it spent outside.
                if (fingerOutside_[f]) {
                    // Setting the current pixel first makes the shift below copy it into the old
                    // one too, so the join has no length.
                    pixelUVs_[f] = pixel;
                    fingerOutside_[f] = false;
                }
                pixelUVOlds_[f] = pixelUVs_[f];
                pixelUVs_[f] = pixel;
                StampByMode(pixelUVs_[f]);
                textureNeedsUpdate_ = true;
            } else {
                fingerOutside_[f] = true;
            }
        }
        // A new touch must not join to where the same finger id was last lifted.
        if (down) pixelUVOlds_[f] = pixelUVs_[f];
        // The flag is shared by all fingers, so a resting finger gets here when another one
        // painted. Its two pixels are equal from its previous join, so no stretch is redrawn.
        if (connectBrushStokes && textureNeedsUpdate_) {
            JoinByMode(pixelUVOlds_[f], pixelUVs_[f]);
            pixelUVOlds_[f] = pixelUVs_[f];
        }
        lastFingerId_ = f;
    }
}

}  // namespace sizzle
