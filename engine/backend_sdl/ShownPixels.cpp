// Reads back what the window system shows in a game window: the picture a player sees.
#include "engine/backend_sdl/ShownPixels.h"

#include <spdlog/spdlog.h>

#if defined(SIZZLE_HAVE_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace engine {

#if defined(SIZZLE_HAVE_X11)
namespace {

int lastXError = 0;

// A window that is not viewable answers a read with an error, which Xlib's own handler
// turns into the end of the process.
int NoteXError(Display*, XErrorEvent* e) {
    lastXError = e->error_code;
    return 0;
}

/// The shift that brings `mask`'s lowest bit to bit 0, and its width.
void MaskShape(unsigned long mask, int& shift, int& bits) {
    shift = bits = 0;
    if (!mask) return;
    while (!(mask & 1)) mask >>= 1, ++shift;
    while (mask & 1) mask >>= 1, ++bits;
}

uint8_t Channel(unsigned long pixel, int shift, int bits) {
    if (bits <= 0) return 0;
    const unsigned long v = (pixel >> shift) & ((1ul << bits) - 1);
    return static_cast<uint8_t>(bits >= 8 ? v >> (bits - 8) : v * 255 / ((1ul << bits) - 1));
}

}  // namespace
#endif

std::vector<uint8_t> ReadShownPixels(SDL_Window* window, const PixelRect& rect) {
    if (!window || rect.w <= 0 || rect.h <= 0) return {};
#if defined(SIZZLE_HAVE_X11)
    static bool warned = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        if (!warned) spdlog::warn("ReadShownPixels: the window is not on an X display; nothing to read back");
        warned = true;
        return {};
    }
    Display* display = info.info.x11.display;
    // Every request sent so far (the last present among them) is carried out before the read.
    XSync(display, False);
    lastXError = 0;
    XErrorHandler previous = XSetErrorHandler(NoteXError);
    XImage* image = XGetImage(display, info.info.x11.window, rect.x, rect.y, static_cast<unsigned>(rect.w),
                              static_cast<unsigned>(rect.h), AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image || lastXError) {
        if (image) XDestroyImage(image);
        if (!warned) spdlog::warn("ReadShownPixels: the X server would not give the window's pixels (error {})", lastXError);
        warned = true;
        return {};
    }
    int rs, rb, gs, gb, bs, bb;
    MaskShape(image->red_mask, rs, rb);
    MaskShape(image->green_mask, gs, gb);
    MaskShape(image->blue_mask, bs, bb);
    std::vector<uint8_t> rgba(static_cast<size_t>(rect.w) * rect.h * 4);
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int y = 0; y < rect.h; ++y) {
        uint8_t* out = rgba.data() + static_cast<size_t>(y) * rect.w * 4;
        const auto* row = reinterpret_cast<const uint8_t*>(image->data) + static_cast<size_t>(y) * image->bytes_per_line;
        for (int x = 0; x < rect.w; ++x, out += 4) {
            unsigned long pixel;
            if (direct) {
                const uint8_t* p = row + static_cast<size_t>(x) * 4;
                pixel = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned long>(p[3]) << 24);
            } else {
                pixel = XGetPixel(image, x, y);
            }
            out[0] = Channel(pixel, rs, rb);
            out[1] = Channel(pixel, gs, gb);
            out[2] = Channel(pixel, bs, bb);
            out[3] = 255;
        }
    }
    XDestroyImage(image);
    return rgba;
#else
    return {};
#endif
}

}  // namespace engine
