// The degree rings that Hallor's captions set after a number ("90", "45")
// stand one design unit clear of the number's ink at every size: the picture
// of the page is read back and the gap between the number and the ring is
// measured in the rows the ring spans.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Picture {
    cairo_surface_t* surface = nullptr;
    const unsigned char* data = nullptr;
    int stride = 0, width = 0, height = 0;
    ~Picture() {
        if (surface) cairo_surface_destroy(surface);
    }
    bool Ink(int x, int y) const {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        return (row[x] & 0xFFFFFF) != 0xFFFFFF;
    }
};

bool Load(const std::string& path, Picture* p) {
    p->surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(p->surface) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(p->surface);
    p->data = cairo_image_surface_get_data(p->surface);
    p->stride = cairo_image_surface_get_stride(p->surface);
    p->width = cairo_image_surface_get_width(p->surface);
    p->height = cairo_image_surface_get_height(p->surface);
    return true;
}

// Shows page `page` (after the card) and saves it.
std::string ShootPage(int page, int width, int height) {
    const std::string png = ::testing::TempDir() + "hallor_rings_" + std::to_string(getpid()) + "_" +
                            std::to_string(page) + "_" + std::to_string(width) + ".png";
    std::string command = std::string(HALLOR_HEADLESS) + " --size " + std::to_string(width) + "x" +
                          std::to_string(height) + " --time 2026-09-01T09:00:00 'move 400 300' 'click 165 466'";
    for (int k = 1; k < page; ++k) command += " 'click 742 525'";
    command += " 'shot " + png + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? png : "";
}

struct RingCase {
    int page;
    double ringY;  // design y of the ring's centre in place 2
    const char* what;
};

TEST(HallorRings, EachRingStandsRightAfterItsNumber) {
    // The numbers that end their lines, so that the ring is the line's last
    // ink in the rows it spans (the "45" inside the elbows' second line is
    // placed by the same routine).
    const RingCase cases[] = {{6, 172, "\"90\" of the elbows"}, {9, 205, "\"45\" of the slot"}};
    for (const auto& size : std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1384, 1038}, {1600, 1200}}) {
        const double sx = static_cast<float>(size.first / 800.0), sy = static_cast<float>(size.second / 600.0);
        for (const RingCase& c : cases) {
            SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second) + " page " +
                         std::to_string(c.page) + ": " + c.what);
            const std::string png = ShootPage(c.page, size.first, size.second);
            ASSERT_FALSE(png.empty());
            Picture p;
            ASSERT_TRUE(Load(png, &p));
            std::remove(png.c_str());
            // Place 2 starts at (365, 105); its caption box ends at 328 units
            // across.  Columns with ink in the rows of the ring, inside the box.
            const double cy = (105 + c.ringY) * sy, r = 2.5 * sy;
            const int left = static_cast<int>((365 + 4) * sx), right = static_cast<int>((365 + 326) * sx);
            std::vector<bool> ink(right - left, false);
            for (int y = static_cast<int>(cy - r + 1); y <= static_cast<int>(cy + r - 1); ++y)
                for (int x = left; x < right; ++x)
                    if (p.Ink(x, y)) ink[x - left] = true;
            // The ring is the last run of inked columns; the number ends at
            // the inked column before the blank that precedes it.
            int end = static_cast<int>(ink.size()) - 1;
            while (end >= 0 && !ink[end]) --end;
            ASSERT_GE(end, 0);
            int ringLeft = end;
            while (ringLeft > 0 && ink[ringLeft - 1]) --ringLeft;
            int numberEnd = ringLeft - 1;
            while (numberEnd >= 0 && !ink[numberEnd]) --numberEnd;
            ASSERT_GE(numberEnd, 0);
            const int gap = ringLeft - numberEnd - 1;
            EXPECT_GE(gap, 0);
            EXPECT_LE(gap, std::ceil(2 * sx) + 1) << "the ring stands " << gap << " px after the number";
        }
    }
}

}  // namespace
