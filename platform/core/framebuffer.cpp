// Framebuffers: cairo RGB24 image surfaces whose pixels the drawing core
// writes directly.
#include <cairo.h>

#include "platform/core/core.h"

namespace plat {

Framebuffer* NewFramebuffer(int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    Framebuffer* fb = new Framebuffer;
    fb->width = width;
    fb->height = height;
    fb->stride = cairo_image_surface_get_stride(s) / 4;
    fb->pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    fb->cairoSurface = s;
    cairo_surface_flush(s);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = fb->pixels + static_cast<size_t>(y) * fb->stride;
        for (int x = 0; x < width; ++x) row[x] = 0xFFFFFF;
    }
    cairo_surface_mark_dirty(s);
    return fb;
}

void FreeFramebuffer(Framebuffer* fb) {
    if (!fb) return;
    ForgetFramebuffer(fb);
    cairo_surface_destroy(static_cast<cairo_surface_t*>(fb->cairoSurface));
    delete fb;
}

bool SaveFramebufferPng(const Framebuffer* fb, const char* path) {
    if (!fb || !path) return false;
    cairo_surface_t* s = static_cast<cairo_surface_t*>(fb->cairoSurface);
    cairo_surface_mark_dirty(s);
    return cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
}

}  // namespace plat
