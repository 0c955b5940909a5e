// The rasteriser: every line, outline and fill is computed here as pixel
// runs and written straight into the framebuffer through the DC's clip.
//
// The rules it keeps (illustrations erase a figure by drawing it again in
// white, so these must hold exactly):
// - a 1-pixel line covers the same pixels whichever end it starts from, both
//   ends included, one pixel per step of its major axis;
// - a wide pen stamps a round disc on every pixel of that 1-pixel line;
// - a patterned pen paints a subset of the 1-pixel line, the phase running on
//   along a chain of LineTo calls and along one polyline;
// - Ellipse, Arc, Chord, Pie and RoundRect of one box share one outline, the
//   boundary pixels of the set of pixel centres inside the shape; an arc is
//   the part of that outline between its two radials.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/core/core.h"

namespace plat {
namespace {

typedef __int128 i128;

// ------------------------------------------------------------ pixel writes
struct Box {
    int64_t x0, y0, x1, y1;  // inclusive
};

Box SurfaceBox(const DC* dc, int64_t margin) {
    return Box{-margin, -margin, dc->fb->width - 1 + margin, dc->fb->height - 1 + margin};
}

// The surface box, cut to the box outside which the DC's clip closes
// everything: a pixel traced outside it (with a pen's margin) draws nothing.
Box DrawableBox(const DC* dc, int64_t margin) {
    Box b = SurfaceBox(dc, margin);
    if (!dc->hasClip) return b;
    b.x0 = std::max(b.x0, dc->clipX0 - margin);
    b.y0 = std::max(b.y0, dc->clipY0 - margin);
    b.x1 = std::min(b.x1, dc->clipX1 + margin);
    b.y1 = std::min(b.y1, dc->clipY1 + margin);
    return b;
}

}  // namespace

void PutPixel(DC* dc, int64_t x, int64_t y, uint32_t colour) {
    Framebuffer* fb = dc->fb;
    if (x < 0 || y < 0 || x >= fb->width || y >= fb->height) return;
    if (dc->hasClip && !dc->clip[static_cast<size_t>(y) * fb->width + x]) return;
    if (Recording(dc)) {
        SettlePixel(fb, x, y);
        fb->pixels[static_cast<size_t>(y) * fb->stride + x] = colour;
        RecordSpan(dc, y, x, x, colour);
        return;
    }
    if (PendingInColour(fb, y, x, x, colour)) return;
    SettlePixel(fb, x, y);
    fb->pixels[static_cast<size_t>(y) * fb->stride + x] = colour;
}

void PutSpan(DC* dc, int64_t y, int64_t x0, int64_t x1, uint32_t colour) {
    Framebuffer* fb = dc->fb;
    if (y < 0 || y >= fb->height) return;
    if (x0 < 0) x0 = 0;
    if (x1 >= fb->width) x1 = fb->width - 1;
    if (x0 > x1) return;
    if (dc->hasClip) {
        if (y < dc->clipY0 || y > dc->clipY1) return;
        x0 = std::max(x0, dc->clipX0);
        x1 = std::min(x1, dc->clipX1);
        if (x0 > x1) return;
    }
    if (!Recording(dc) && PendingInColour(fb, y, x0, x1, colour)) return;
    SettleRow(fb, y, x0, x1);
    uint32_t* row = fb->pixels + static_cast<size_t>(y) * fb->stride;
    if (!dc->hasClip) {
        std::fill(row + x0, row + x1 + 1, colour);
        if (Recording(dc)) RecordSpan(dc, y, x0, x1, colour);
        return;
    }
    const uint8_t* m = dc->clip.data() + static_cast<size_t>(y) * fb->width;
    int64_t x = x0;
    // Eight bytes of the mask at a time where they are all closed or all
    // open (a clip's runs are long), one by one elsewhere.
    constexpr uint64_t AllOpen = 0x0101010101010101ull;
    for (; x + 8 <= x1 + 1; x += 8) {
        uint64_t word;
        std::memcpy(&word, m + x, 8);
        if (word == 0) continue;
        if (word == AllOpen) {
            std::fill(row + x, row + x + 8, colour);
            continue;
        }
        for (int64_t i = x; i < x + 8; ++i)
            if (m[i]) row[i] = colour;
    }
    for (; x <= x1; ++x)
        if (m[x]) row[x] = colour;
    if (!Recording(dc)) return;
    for (int64_t x = x0; x <= x1;) {  // the runs the clip let through
        if (!m[x]) {
            ++x;
            continue;
        }
        int64_t from = x;
        while (x <= x1 && m[x]) ++x;
        RecordSpan(dc, y, from, x - 1, colour);
    }
}

void PutBox(DC* dc, int64_t y0, int64_t y1, int64_t x0, int64_t x1, uint32_t colour) {
    if (dc->hasClip || Recording(dc)) {
        for (int64_t y = y0; y <= y1; ++y) PutSpan(dc, y, x0, x1, colour);
        return;
    }
    Framebuffer* fb = dc->fb;
    FillRows(fb, std::max<int64_t>(x0, 0), std::max<int64_t>(y0, 0), std::min<int64_t>(x1, fb->width - 1),
             std::min<int64_t>(y1, fb->height - 1), colour);
}

namespace {

// ------------------------------------------------------------- 1-px lines
// Visits the pixels of the line between (ax, ay) and (bx, by) that lie in
// box, as f(index, x, y).  The line is always traced from its canonical end
// (the smaller coordinate of the major axis), so both directions give the
// same pixels; index counts from that end.  Returns the pixel count of the
// whole line and sets *reversed when the canonical end is (bx, by).
template <class F>
int64_t ForLine(int64_t ax, int64_t ay, int64_t bx, int64_t by, const Box& box, bool* reversed, F&& f) {
    int64_t dx = std::llabs(bx - ax), dy = std::llabs(by - ay);
    bool xMajor = dx >= dy;
    bool rev = xMajor ? (bx < ax || (bx == ax && by < ay)) : by < ay;
    if (rev) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    *reversed = rev;
    int64_t u0 = xMajor ? ax : ay, v0 = xMajor ? ay : ax;
    int64_t du = xMajor ? dx : dy, dv = xMajor ? dy : dx;
    int64_t sv = (xMajor ? by - ay : bx - ax) >= 0 ? 1 : -1;
    int64_t uMin = xMajor ? box.x0 : box.y0, uMax = xMajor ? box.x1 : box.y1;
    int64_t vMin = xMajor ? box.y0 : box.x0, vMax = xMajor ? box.y1 : box.x1;
    if (du == 0) {
        if (ax >= box.x0 && ax <= box.x1 && ay >= box.y0 && ay <= box.y1) f(int64_t(0), ax, ay);
        return 1;
    }
    int64_t i0 = std::max<int64_t>(0, uMin - u0), i1 = std::min<int64_t>(du, uMax - u0);
    if (i0 > i1) return du + 1;
    const i128 twoDu = i128(2) * du;
    auto off = [&](int64_t i) -> int64_t { return static_cast<int64_t>((i128(2) * i * dv + du) / twoDu); };
    int64_t lo, hi;  // the minor offset must lie in lo..hi
    if (sv > 0) {
        lo = vMin - v0;
        hi = vMax - v0;
    } else {
        lo = v0 - vMax;
        hi = v0 - vMin;
    }
    if (hi < 0 || off(i1) < lo) return du + 1;
    if (off(i0) < lo) {  // first i with off(i) >= lo
        int64_t a = i0, b = i1;
        while (a < b) {
            int64_t m = a + (b - a) / 2;
            if (off(m) >= lo) b = m;
            else a = m + 1;
        }
        i0 = a;
    }
    if (off(i0) > hi) return du + 1;
    if (off(i1) > hi) {  // last i with off(i) <= hi
        int64_t a = i0, b = i1;
        while (a < b) {
            int64_t m = a + (b - a + 1) / 2;
            if (off(m) <= hi) a = m;
            else b = m - 1;
        }
        i1 = a;
    }
    i128 num = i128(2) * i0 * dv + du;
    int64_t q = static_cast<int64_t>(num / twoDu);
    int64_t r = static_cast<int64_t>(num % twoDu);
    const int64_t tdu = 2 * du, tdv = 2 * dv;
    for (int64_t i = i0; i <= i1; ++i) {
        int64_t u = u0 + i, v = v0 + sv * q;
        if (xMajor) f(i, u, v);
        else f(i, v, u);
        r += tdv;
        if (r >= tdu) {
            r -= tdu;
            ++q;
        }
    }
    return du + 1;
}

// ----------------------------------------------------------- pen stamping
// The round footprint of a pen of width w: for each row offset, the span of
// column offsets.  Its centre is the pixel (odd widths) or the pixel corner
// below right of it (even widths).
struct Footprint {
    int top = 0;
    std::vector<std::pair<int, int>> rows;
    bool centred = true;  // every row holds the centre column
};

const Footprint& FootprintFor(int w) {
    static auto& cache = *new std::map<int, Footprint>;
    auto it = cache.find(w);
    if (it != cache.end()) return it->second;
    Footprint fp;
    int lo = -(w - 1) / 2, hi = w / 2;
    double c = (w % 2 == 0) ? 0.5 : 0.0, r2 = (w / 2.0) * (w / 2.0) + 1e-9;
    fp.top = lo;
    for (int j = lo; j <= hi; ++j) {
        int a = 1, b = 0;
        for (int i = lo; i <= hi; ++i) {
            if ((i - c) * (i - c) + (j - c) * (j - c) <= r2) {
                if (a > b) a = i;
                b = i;
            }
        }
        fp.rows.push_back({a, b});
        if (a > 0 || b < 0) fp.centred = false;
    }
    return cache.emplace(w, fp).first->second;
}

const int kDash[] = {18, 6};
const int kDot[] = {3, 3};
const int kDashDot[] = {9, 6, 3, 6};
const int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

struct Pattern {
    const int* runs = nullptr;
    int count = 0;
    int period = 0;
    bool On(int64_t pos) const {
        int64_t p = pos % period;
        if (p < 0) p += period;
        for (int k = 0; k < count; ++k) {
            if (p < runs[k]) return k % 2 == 0;
            p -= runs[k];
        }
        return false;
    }
};

// How the selected pen paints.
struct Stroke {
    DC* dc = nullptr;
    bool none = true;
    int width = 1;
    uint32_t colour = 0;
    Pattern pattern;  // count 0: solid
    const Footprint* fp = nullptr;

    explicit Stroke(DC* d) : dc(d) {
        const Pen* p = d->pen;
        if (!p || p->style == PS_NULL || !d->fb) return;
        none = false;
        width = p->width;
        colour = p->colour;
        if (width > 1) {
            fp = &FootprintFor(width);
            return;
        }
        switch (p->style) {
        case PS_DASH: pattern = {kDash, 2, 24}; break;
        case PS_DOT: pattern = {kDot, 2, 6}; break;
        case PS_DASHDOT: pattern = {kDashDot, 4, 24}; break;
        case PS_DASHDOTDOT: pattern = {kDashDotDot, 6, 24}; break;
        default: break;
        }
    }
    bool patterned() const { return pattern.count > 0; }
    int64_t margin() const { return width + 1; }
    void Plot(int64_t x, int64_t y) const {
        if (!fp) {
            PutPixel(dc, x, y, colour);
            return;
        }
        for (size_t k = 0; k < fp->rows.size(); ++k)
            PutSpan(dc, y + fp->top + static_cast<int64_t>(k), x + fp->rows[k].first, x + fp->rows[k].second, colour);
    }
};

struct Span {
    int64_t l = 1, r = 0;
    bool Empty() const { return l > r; }
};

// A solid wide line: the union of the pen's disc stamped on every pixel of
// the 1-pixel line, written one span per row.  The pixels covering a row
// form a run along the line whose neighbours lie at most one column apart,
// and every row of the disc holds its centre column, so each row of the
// union is one unbroken span: the same pixels as stamping disc by disc.
void StampWideLine(const Stroke& s, int64_t ax, int64_t ay, int64_t bx, int64_t by, const Box& box) {
    const Footprint& fp = *s.fp;
    const int64_t rows = static_cast<int64_t>(fp.rows.size());
    if (ay == by) {
        // A level line: each row of the disc swept from end to end.
        if (ay < box.y0 || ay > box.y1) return;
        const int64_t lo = std::max(std::min(ax, bx), box.x0), hi = std::min(std::max(ax, bx), box.x1);
        if (lo > hi) return;
        for (int64_t k = 0; k < rows; ++k)
            if (fp.rows[k].first <= fp.rows[k].second)
                PutSpan(s.dc, ay + fp.top + k, lo + fp.rows[k].first, hi + fp.rows[k].second, s.colour);
        return;
    }
    // Only pixels of the line inside box are visited.
    const int64_t y0 = std::max(std::min(ay, by), box.y0), y1 = std::min(std::max(ay, by), box.y1);
    if (y0 > y1) return;
    const int64_t top = y0 + fp.top;
    const int64_t count = y1 - y0 + rows;
    static thread_local std::vector<Span> spans;
    spans.assign(static_cast<size_t>(count), Span{});
    bool rev = false;
    ForLine(ax, ay, bx, by, box, &rev, [&](int64_t, int64_t x, int64_t y) {
        Span* row = spans.data() + (y + fp.top - top);
        for (int64_t k = 0; k < rows; ++k, ++row) {
            const int64_t l = x + fp.rows[k].first, r = x + fp.rows[k].second;
            if (row->Empty()) {
                row->l = l;
                row->r = r;
            } else {
                row->l = std::min(row->l, l);
                row->r = std::max(row->r, r);
            }
        }
    });
    // Rows with the same span (the straight part of a level or upright
    // line) are written as one box.
    for (int64_t k = 0; k < count; ++k) {
        if (spans[k].Empty()) continue;
        int64_t j = k;
        while (j + 1 < count && spans[j + 1].l == spans[k].l && spans[j + 1].r == spans[k].r) ++j;
        PutBox(s.dc, top + k, top + j, spans[k].l, spans[k].r, s.colour);
        k = j;
    }
}

// One segment of a chain.  skipFirst leaves out the first pixel (the last
// pixel of the previous segment of a patterned chain); phase runs on.
void StrokeSegment(const Stroke& s, int64_t ax, int64_t ay, int64_t bx, int64_t by, bool skipFirst, int64_t& phase) {
    if (s.none) return;
    // Only the pixels that can show are traced (a line's pattern phase
    // counts from its end whatever part is traced).
    Box box = DrawableBox(s.dc, s.margin());
    bool rev = false;
    if (!s.patterned()) {
        if (s.fp && s.fp->centred) {
            StampWideLine(s, ax, ay, bx, by, box);
            return;
        }
        if (s.fp) {
            ForLine(ax, ay, bx, by, box, &rev, [&](int64_t, int64_t x, int64_t y) { s.Plot(x, y); });
            return;
        }
        // A level or upright 1-pixel line: one span, or one pixel a row.
        if (ay == by) {
            if (ay < box.y0 || ay > box.y1) return;
            PutSpan(s.dc, ay, std::max(std::min(ax, bx), box.x0), std::min(std::max(ax, bx), box.x1), s.colour);
            return;
        }
        if (ax == bx) {
            if (ax < box.x0 || ax > box.x1) return;
            PutBox(s.dc, std::max(std::min(ay, by), box.y0), std::min(std::max(ay, by), box.y1), ax, ax, s.colour);
            return;
        }
        // A 1-pixel line, written as the runs of pixels it keeps along a
        // row (the line is traced with its major coordinate ascending); a
        // run of one pixel, every run of a steep line, as that pixel.
        int64_t runY = 0, runL = 1, runR = 0;
        auto writeRun = [&] {
            if (runL == runR) PutPixel(s.dc, runL, runY, s.colour);
            else if (runL < runR) PutSpan(s.dc, runY, runL, runR, s.colour);
        };
        ForLine(ax, ay, bx, by, box, &rev, [&](int64_t, int64_t x, int64_t y) {
            if (y == runY && x == runR + 1 && runL <= runR) {
                runR = x;
                return;
            }
            writeRun();
            runY = y;
            runL = runR = x;
        });
        writeRun();
        return;
    }
    // Pixels are counted in drawing order for the pattern.
    int64_t n = 0;
    int64_t skip = skipFirst ? 1 : 0;
    int64_t base = phase;
    // The count is needed before the positions: compute it first.
    n = std::max(std::llabs(bx - ax), std::llabs(by - ay)) + 1;
    ForLine(ax, ay, bx, by, box, &rev, [&](int64_t i, int64_t x, int64_t y) {
        int64_t k = rev ? n - 1 - i : i;
        if (k < skip) return;
        if (s.pattern.On(base + k - skip)) s.Plot(x, y);
    });
    phase = base + n - skip;
}

void StrokePolyline(const Stroke& s, const std::vector<std::pair<int64_t, int64_t>>& pts, int64_t& phase,
                    bool continuing) {
    if (s.none || pts.empty()) return;
    if (pts.size() == 1) {
        StrokeSegment(s, pts[0].first, pts[0].second, pts[0].first, pts[0].second, continuing, phase);
        return;
    }
    for (size_t k = 0; k + 1 < pts.size(); ++k)
        StrokeSegment(s, pts[k].first, pts[k].second, pts[k + 1].first, pts[k + 1].second, continuing || k > 0, phase);
}

// ------------------------------------------------------------------ shapes

// A convex shape by its rows: the pixel centres inside it on row y.
struct Shape {
    int64_t t = 0, b = -1;  // rows t..b
    double cx = 0, cy = 0;  // centre, for ordering the outline around it
    virtual Span Row(int64_t y) const = 0;
    virtual ~Shape() = default;
};

// Ellipse of the box (l, t, r, b), right and bottom exclusive.
struct EllipseShape : Shape {
    int64_t l, r;
    double a, bb;
    EllipseShape(int64_t l_, int64_t t_, int64_t r_, int64_t b_) : l(l_), r(r_) {
        t = t_;
        b = b_ - 1;
        cx = (double(l_) + double(r_) - 1) / 2;
        cy = (double(t_) + double(b_) - 1) / 2;
        a = double(r_ - l_) / 2;
        bb = double(b_ - t_) / 2;
    }
    Span Row(int64_t y) const override {
        Span s;
        if (y < t || y > b) return s;
        double d = (double(y) - cy) / bb;
        double q = 1 - d * d;
        double h = q > 0 ? a * std::sqrt(q) : 0;
        int64_t L = static_cast<int64_t>(std::ceil(cx - h)), R = static_cast<int64_t>(std::floor(cx + h));
        L = std::min(L, static_cast<int64_t>(std::floor(cx)));
        R = std::max(R, static_cast<int64_t>(std::ceil(cx)));
        s.l = std::max(L, l);
        s.r = std::min(R, r - 1);
        return s;
    }
};

struct RoundRectShape : Shape {
    int64_t l, r, ew, eh;
    EllipseShape corner;
    RoundRectShape(int64_t l_, int64_t t_, int64_t r_, int64_t b_, int64_t ew_, int64_t eh_)
        : l(l_), r(r_), ew(ew_), eh(eh_), corner(0, 0, ew_, eh_) {
        t = t_;
        b = b_ - 1;
        cx = (double(l_) + double(r_) - 1) / 2;
        cy = (double(t_) + double(b_) - 1) / 2;
    }
    Span Row(int64_t y) const override {
        Span s;
        if (y < t || y > b) return s;
        int64_t j = y - t, h = b - t + 1, half = eh / 2;
        int64_t inset = 0;
        if (j < half) inset = corner.Row(j).l;
        else if (j >= h - half) inset = corner.Row(j - (h - eh)).l;
        s.l = l + inset;
        s.r = r - 1 - inset;
        return s;
    }
};

// Visits the outline pixels of a shape inside box: the pixels of the shape
// with a 4-neighbour outside it.  f(x0, x1, y) gets runs.
template <class F>
void ForOutlineRuns(const Shape& sh, const Box& box, F&& f) {
    int64_t y0 = std::max(sh.t, box.y0), y1 = std::min(sh.b, box.y1);
    if (y0 > y1) return;
    // Each row is computed once: the rows above and below roll along.
    Span a = sh.Row(y0 - 1), s = sh.Row(y0), c;
    for (int64_t y = y0; y <= y1; ++y, a = s, s = c) {
        c = sh.Row(y + 1);
        if (s.Empty()) continue;
        Span in;
        if (!a.Empty() && !c.Empty()) {
            in.l = std::max({s.l + 1, a.l, c.l});
            in.r = std::min({s.r - 1, a.r, c.r});
        }
        auto emit = [&](int64_t x0, int64_t x1) {
            x0 = std::max(x0, box.x0);
            x1 = std::min(x1, box.x1);
            if (x0 <= x1) f(x0, x1, y);
        };
        if (in.Empty()) {
            emit(s.l, s.r);
        } else {
            emit(s.l, in.l - 1);
            emit(in.r + 1, s.r);
        }
    }
}

void FillShape(DC* dc, const Shape& sh, uint32_t colour) {
    Box box = SurfaceBox(dc, 0);
    int64_t y0 = std::max(sh.t, box.y0), y1 = std::min(sh.b, box.y1);
    for (int64_t y = y0; y <= y1; ++y) {
        Span s = sh.Row(y);
        if (!s.Empty()) PutSpan(dc, y, s.l, s.r, colour);
    }
}

// The part of the plane between two radials, counter-clockwise on the screen
// from the start radial to the end radial.  Vectors are in doubled
// coordinates relative to the box centre, y up.
struct Sweep {
    bool full = true;
    i128 sx = 1, sy = 0, ex = 1, ey = 0;
    bool narrow = false;  // less than half a turn
    static i128 Cross(i128 ax, i128 ay, i128 bx, i128 by) { return ax * by - ay * bx; }
    bool Contains(i128 px, i128 py) const {
        if (full) return true;
        if (narrow) return Cross(sx, sy, px, py) >= 0 && Cross(px, py, ex, ey) >= 0;
        return Cross(sx, sy, px, py) >= 0 || Cross(px, py, ex, ey) >= 0;
    }
};

struct ArcGeometry {
    int64_t l, t, r, b;
    i128 c2x, c2y;  // doubled centre (screen coordinates)
    Sweep sweep;
    ArcGeometry(int64_t l_, int64_t t_, int64_t r_, int64_t b_, int64_t xs, int64_t ys, int64_t xe, int64_t ye)
        : l(l_), t(t_), r(r_), b(b_) {
        c2x = i128(l) + r - 1;
        c2y = i128(t) + b - 1;
        i128 sx = i128(2) * xs - c2x, sy = c2y - i128(2) * ys;
        i128 ex = i128(2) * xe - c2x, ey = c2y - i128(2) * ye;
        if (sx == 0 && sy == 0) sx = 1;
        if (ex == 0 && ey == 0) ex = 1;
        i128 cr = Sweep::Cross(sx, sy, ex, ey);
        i128 dot = sx * ex + sy * ey;
        sweep.sx = sx;
        sweep.sy = sy;
        sweep.ex = ex;
        sweep.ey = ey;
        sweep.full = cr == 0 && dot > 0;
        sweep.narrow = cr > 0;
    }
    bool Contains(int64_t x, int64_t y) const { return sweep.Contains(i128(2) * x - c2x, c2y - i128(2) * y); }
    // Polar angle (screen, counter-clockwise) of a point relative to the centre.
    double Angle(double x, double y) const { return std::atan2(double(c2y) - 2 * y, 2 * x - double(c2x)); }
    double StartAngle() const { return std::atan2(double(sweep.sy), double(sweep.sx)); }
    double EndAngle() const { return std::atan2(double(sweep.ey), double(sweep.ex)); }
    // Where the radial of the given angle meets the ellipse through the
    // outline pixels.
    PointD OnEllipse(double angle, double shrink) const {
        double a = std::max(0.5, double(r - l) / 2 - shrink), bb = std::max(0.5, double(b - t) / 2 - shrink);
        double ux = std::cos(angle), uy = -std::sin(angle);
        double k = 1 / std::sqrt((ux / a) * (ux / a) + (uy / bb) * (uy / bb));
        return PointD{double(c2x) / 2 + k * ux, double(c2y) / 2 + k * uy};
    }
    // Sweep of the arc in radians, in (0, 2*pi].
    double SweepAngle() const {
        if (sweep.full) return 2 * M_PI;
        double d = EndAngle() - StartAngle();
        while (d <= 0) d += 2 * M_PI;
        while (d > 2 * M_PI) d -= 2 * M_PI;
        return d;
    }
};

// The x in x0..x1 that pass a test monotone in x (passing from some x on,
// or up to some x), as one run: the ends and the switch point between them.
template <class P>
Span PassingRun(int64_t x0, int64_t x1, P&& passes) {
    const bool first = passes(x0), last = passes(x1);
    if (first && last) return Span{x0, x1};
    if (!first && !last) return Span{};
    int64_t lo = x0, hi = x1;  // passes(lo) == first, passes(hi) == last
    while (hi - lo > 1) {
        const int64_t m = lo + (hi - lo) / 2;
        if (passes(m) == first) lo = m;
        else hi = m;
    }
    return first ? Span{x0, lo} : Span{hi, x1};
}

// The positions lo..hi along a line that lie in a sweep, where at(v) gives
// the doubled vector from the centre to position v: each radial's test is
// monotone along a line, so they are one run for a narrow sweep and at most
// two (left to right, apart) for a wide one.
struct SweepRuns {
    Span first, second;
};
template <class P>
SweepRuns RunsInSweep(const Sweep& w, int64_t lo, int64_t hi, P&& at) {
    const Span a = PassingRun(lo, hi, [&](int64_t v) {
        const std::pair<i128, i128> p = at(v);
        return Sweep::Cross(w.sx, w.sy, p.first, p.second) >= 0;
    });
    const Span b = PassingRun(lo, hi, [&](int64_t v) {
        const std::pair<i128, i128> p = at(v);
        return Sweep::Cross(p.first, p.second, w.ex, w.ey) >= 0;
    });
    if (w.narrow) {
        if (a.Empty() || b.Empty()) return {};
        return {Span{std::max(a.l, b.l), std::min(a.r, b.r)}, Span{}};
    }
    if (a.Empty()) return {b, Span{}};
    if (b.Empty()) return {a, Span{}};
    if (a.r + 1 < b.l) return {a, b};
    if (b.r + 1 < a.l) return {b, a};
    return {Span{std::min(a.l, b.l), std::max(a.r, b.r)}, Span{}};
}

// A box that holds every outline pixel of an arc, with room to spare.  A
// pixel of the shape inside the ellipse lies on its radial between the
// centre and the point where the radial meets the ellipse, so the box of the
// centre and of the arc's points (its ends and the extremes of the axes it
// passes) holds it.  The only pixels of the shape outside the ellipse are
// those of the centre column or columns, which every row keeps: those in the
// sweep are added by rows.
Box ArcBounds(const ArcGeometry& g) {
    const double cx = double(g.c2x) / 2, cy = double(g.c2y) / 2;
    const double a = double(g.r - g.l) / 2, bb = double(g.b - g.t) / 2;
    double x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    auto take = [&](double vx, double vy) {  // a direction, y up
        if (vx == 0 && vy == 0) return;
        const double k = 1 / std::sqrt((vx / a) * (vx / a) + (vy / bb) * (vy / bb));
        const double x = cx + k * vx, y = cy - k * vy;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    take(double(g.sweep.sx), double(g.sweep.sy));
    take(double(g.sweep.ex), double(g.sweep.ey));
    const int axes[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const auto& d : axes)
        if (g.sweep.Contains(d[0], d[1])) take(d[0], d[1]);
    const Sweep& w = g.sweep;
    for (int64_t x2 = g.c2x - (g.c2x & 1); x2 <= g.c2x + (g.c2x & 1); x2 += 2) {  // doubled centre columns
        const i128 px = x2 - g.c2x;
        const SweepRuns in = RunsInSweep(w, g.t, g.b - 1,
                                         [&](int64_t y) { return std::pair<i128, i128>(px, g.c2y - i128(2) * y); });
        if (in.first.Empty()) continue;
        x0 = std::min(x0, double(x2) / 2);
        x1 = std::max(x1, double(x2) / 2);
        y0 = std::min(y0, double(in.first.l));
        y1 = std::max(y1, double(in.second.Empty() ? in.first.r : in.second.r));
    }
    const double room = 2;
    return Box{static_cast<int64_t>(std::floor(x0 - room)), static_cast<int64_t>(std::floor(y0 - room)),
               static_cast<int64_t>(std::ceil(x1 + room)), static_cast<int64_t>(std::ceil(y1 + room))};
}

// Strokes the outline of a shape (optionally only the part within an arc's
// sweep) with the selected pen.
void StrokeOutline(DC* dc, const Stroke& s, const Shape& sh, const ArcGeometry* arc) {
    if (s.none) return;
    Box box = SurfaceBox(dc, s.margin());
    if (arc) {
        const Box near = ArcBounds(*arc);
        box.x0 = std::max(box.x0, near.x0);
        box.y0 = std::max(box.y0, near.y0);
        box.x1 = std::min(box.x1, near.x1);
        box.y1 = std::min(box.y1, near.y1);
    }
    if (!s.patterned()) {
        ForOutlineRuns(sh, box, [&](int64_t x0, int64_t x1, int64_t y) {
            if (!arc && !s.fp) {
                PutSpan(dc, y, x0, x1, s.colour);
                return;
            }
            if (!s.fp) {
                // The pixels of the run within the sweep, as runs.
                for (int64_t x = x0; x <= x1;) {
                    if (!arc->Contains(x, y)) {
                        ++x;
                        continue;
                    }
                    const int64_t from = x;
                    while (x <= x1 && arc->Contains(x, y)) ++x;
                    PutSpan(dc, y, from, x - 1, s.colour);
                }
                return;
            }
            for (int64_t x = x0; x <= x1; ++x)
                if (!arc || arc->Contains(x, y)) s.Plot(x, y);
        });
        return;
    }
    // Patterned: order the outline pixels counter-clockwise from the start
    // radial and run the pattern along them.
    struct Px {
        double key;
        int64_t x, y;
    };
    std::vector<Px> px;
    double start = arc ? arc->StartAngle() : 0;
    double cxD = sh.cx, cyD = sh.cy;
    ForOutlineRuns(sh, box, [&](int64_t x0, int64_t x1, int64_t y) {
        for (int64_t x = x0; x <= x1; ++x) {
            if (arc && !arc->Contains(x, y)) continue;
            double a = std::atan2(cyD - double(y), double(x) - cxD) - start;
            while (a < 0) a += 2 * M_PI;
            while (a >= 2 * M_PI) a -= 2 * M_PI;
            px.push_back(Px{a, x, y});
        }
    });
    std::sort(px.begin(), px.end(), [](const Px& p, const Px& q) {
        if (p.key != q.key) return p.key < q.key;
        return p.y != q.y ? p.y < q.y : p.x < q.x;
    });
    for (size_t k = 0; k < px.size(); ++k)
        if (s.pattern.On(static_cast<int64_t>(k))) s.Plot(px[k].x, px[k].y);
}

void Normalise(int64_t& l, int64_t& t, int64_t& r, int64_t& b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
}

int64_t RoundToInt(double v) { return static_cast<int64_t>(std::llround(v)); }

// ------------------------------------------------------- polygon scanning
// Calls span(y, x0, x1) for the pixel centres inside the figures (closed
// implicitly), rows y0..y1 and columns x0..x1 only.
template <class F>
void ScanFigures(const std::vector<Figure>& figures, bool winding, int64_t y0, int64_t y1, int64_t xmin, int64_t xmax,
                 F&& span) {
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double top = 1e300, bottom = -1e300;
    for (const Figure& f : figures) {
        size_t n = f.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            PointD a = f[i], b = f[(i + 1) % n];
            if (a.y == b.y) continue;
            int dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            edges.push_back(Edge{a.x, a.y, b.x, b.y, dir});
            top = std::min(top, a.y);
            bottom = std::max(bottom, b.y);
        }
    }
    if (edges.empty()) return;
    y0 = std::max<int64_t>(y0, static_cast<int64_t>(std::max(-1e18, std::ceil(top))));
    y1 = std::min<int64_t>(y1, static_cast<int64_t>(std::min(1e18, std::ceil(bottom) - 1)));
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    std::vector<std::pair<double, int>> xs;
    // The edges a row crosses: those begun at or above it and not yet ended.
    std::vector<const Edge*> active;
    size_t next = 0;
    for (int64_t y = y0; y <= y1; ++y) {
        double yc = double(y);
        xs.clear();
        while (next < edges.size() && edges[next].y0 <= yc) active.push_back(&edges[next++]);
        active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return yc >= e->y1; }),
                     active.end());
        for (const Edge* e : active) {
            double x = e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0);
            xs.push_back({x, e->dir});
        }
        if (xs.size() < 2) continue;
        std::sort(xs.begin(), xs.end(),
                  [](const std::pair<double, int>& a, const std::pair<double, int>& b) { return a.first < b.first; });
        int count = 0;
        for (size_t k = 0; k + 1 < xs.size(); ++k) {
            count += winding ? xs[k].second : 1;
            bool inside = winding ? count != 0 : (count % 2) == 1;
            if (!inside) continue;
            double a = std::max(xs[k].first, double(xmin) - 1), b = std::min(xs[k + 1].first, double(xmax) + 1);
            int64_t x0 = static_cast<int64_t>(std::ceil(a)), x1 = static_cast<int64_t>(std::ceil(b)) - 1;
            x0 = std::max(x0, xmin);
            x1 = std::min(x1, xmax);
            if (x0 <= x1) span(y, x0, x1);
        }
    }
}

// ----------------------------------------------------------- path figures
Figure EllipseFigure(const ArcGeometry& g, double from, double sweep, bool centre) {
    Figure f;
    double a = double(g.r - g.l) / 2, bb = double(g.b - g.t) / 2;
    double per = 2 * M_PI * std::sqrt((a * a + bb * bb) / 2);
    int n = static_cast<int>(std::clamp(per * sweep / (2 * M_PI) / 2, 8.0, 2000.0));
    if (centre) f.push_back(PointD{double(g.c2x) / 2, double(g.c2y) / 2});
    for (int i = 0; i <= n; ++i) {
        if (i == n && sweep >= 2 * M_PI) break;
        f.push_back(g.OnEllipse(from + sweep * i / n, -0.0));
    }
    return f;
}

// Points of cubic Bezier pieces: p0, then three points per piece.
std::vector<PointD> FlattenBezier(const POINT* p, DWORD count) {
    std::vector<PointD> out;
    if (count < 1) return out;
    out.push_back(PointD{double(p[0].x), double(p[0].y)});
    for (DWORD i = 1; i + 2 < count; i += 3) {
        PointD a = out.back();
        PointD b{double(p[i].x), double(p[i].y)}, c{double(p[i + 1].x), double(p[i + 1].y)},
            d{double(p[i + 2].x), double(p[i + 2].y)};
        double len = std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) +
                     std::hypot(d.x - c.x, d.y - c.y);
        int n = static_cast<int>(std::clamp(len / 3, 2.0, 500.0));
        for (int k = 1; k <= n; ++k) {
            double t = double(k) / n, u = 1 - t;
            double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            out.push_back(PointD{w0 * a.x + w1 * b.x + w2 * c.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * c.y + w3 * d.y});
        }
    }
    return out;
}

void AddFigure(DC* dc, Figure f) {
    dc->lineFigureOpen = false;
    if (!f.empty()) dc->figures.push_back(std::move(f));
}

bool Ready(DC* dc) { return dc && dc->fb; }

void Touch(DC* dc) { ++dc->fb->serial; }

// Draws an ellipse-family figure: fill (shape, or the arc-limited region),
// then the outline.
enum ArcKind { KindArc, KindChord, KindPie };

BOOL DoArc(HDC hdc, ArcKind kind, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc)) return FALSE;
    int64_t l = left, t = top, r = right, b = bottom;
    Normalise(l, t, r, b);
    ArcGeometry g(l, t, r, b, xs, ys, xe, ye);
    if (dc->inPath) {
        double from = g.StartAngle(), sweep = g.SweepAngle();
        AddFigure(dc, EllipseFigure(g, from, sweep, kind == KindPie && !g.sweep.full));
        return TRUE;
    }
    if (r - l < 1 || b - t < 1) return TRUE;
    Touch(dc);
    EllipseShape sh(l, t, r, b);
    Stroke s(dc);
    // End points of the arc, on the outline.
    PointD ps = g.OnEllipse(g.StartAngle(), 0.5), pe = g.OnEllipse(g.EndAngle(), 0.5);
    int64_t sx = RoundToInt(ps.x), sy = RoundToInt(ps.y), ex = RoundToInt(pe.x), ey = RoundToInt(pe.y);
    int64_t cx = RoundToInt(double(g.c2x) / 2), cy = RoundToInt(double(g.c2y) / 2);
    if (kind != KindArc && dc->brush && !dc->brush->hollow) {
        if (g.sweep.full) {
            FillShape(dc, sh, dc->brush->colour);
        } else {
            Box box = SurfaceBox(dc, 0);
            int64_t y0 = std::max(sh.t, box.y0), y1 = std::min(sh.b, box.y1);
            // Chord: the side of the chord away from the arc's complement
            // (right of the directed chord, y up).
            double csx = ps.x, csy = -ps.y, cex = pe.x, cey = -pe.y;
            // Along a row each test below is monotone in x (a half-plane,
            // computed by monotone operations), so the pixels that pass it
            // are found at its ends and one switch point.
            const Sweep& w = g.sweep;
            const uint32_t colour = dc->brush->colour;
            for (int64_t y = y0; y <= y1; ++y) {
                Span sp = sh.Row(y);
                const int64_t x0 = std::max(sp.l, box.x0), x1 = std::min(sp.r, box.x1);
                if (x0 > x1) continue;
                if (kind == KindChord) {
                    const Span in = PassingRun(x0, x1, [&](int64_t x) {
                        double cr = (cex - csx) * (-double(y) - csy) - (cey - csy) * (double(x) - csx);
                        return cr <= 0;
                    });
                    if (!in.Empty()) PutSpan(dc, y, in.l, in.r, colour);
                    continue;
                }
                const i128 py = g.c2y - i128(2) * y;
                const SweepRuns in = RunsInSweep(
                    w, x0, x1, [&](int64_t x) { return std::pair<i128, i128>(i128(2) * x - g.c2x, py); });
                if (!in.first.Empty()) PutSpan(dc, y, in.first.l, in.first.r, colour);
                if (!in.second.Empty()) PutSpan(dc, y, in.second.l, in.second.r, colour);
            }
        }
    }
    StrokeOutline(dc, s, sh, g.sweep.full ? nullptr : &g);
    if (!g.sweep.full) {
        int64_t phase = 0;
        if (kind == KindChord) StrokeSegment(s, ex, ey, sx, sy, false, phase);
        if (kind == KindPie) {
            StrokeSegment(s, ex, ey, cx, cy, false, phase);
            StrokeSegment(s, cx, cy, sx, sy, true, phase);
        }
    } else if (kind == KindPie) {
        int64_t phase = 0;
        StrokeSegment(s, cx, cy, sx, sy, false, phase);
    }
    return TRUE;
}

}  // namespace

void FigureMask(const std::vector<Figure>& figures, int width, int height, bool winding, MaskBytes& mask) {
    mask = MaskBytes(static_cast<size_t>(width) * height);
    ScanFigures(figures, winding, 0, height - 1, 0, width - 1, [&](int64_t y, int64_t x0, int64_t x1) {
        std::fill(mask.begin() + y * width + x0, mask.begin() + y * width + x1 + 1, 1);
    });
}

}  // namespace plat

using namespace plat;

// ------------------------------------------------------------------ lines
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
    DC* dc = LookupDC(hdc);
    if (!dc) return FALSE;
    if (previous) {
        previous->x = static_cast<LONG>(dc->curX);
        previous->y = static_cast<LONG>(dc->curY);
    }
    dc->curX = x;
    dc->curY = y;
    dc->dashPos = 0;
    dc->chainStarted = false;
    if (dc->inPath) dc->lineFigureOpen = false;
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc)) return FALSE;
    if (dc->inPath) {
        if (!dc->lineFigureOpen) {
            dc->figures.push_back(Figure{PointD{double(dc->curX), double(dc->curY)}});
            dc->lineFigureOpen = true;
        }
        dc->figures.back().push_back(PointD{double(x), double(y)});
    } else {
        Touch(dc);
        Stroke s(dc);
        StrokeSegment(s, dc->curX, dc->curY, x, y, dc->chainStarted, dc->dashPos);
        dc->chainStarted = true;
    }
    dc->curX = x;
    dc->curY = y;
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc) || !points || count < 2) return FALSE;
    if (dc->inPath) {
        Figure f;
        for (int i = 0; i < count; ++i) f.push_back(PointD{double(points[i].x), double(points[i].y)});
        AddFigure(dc, std::move(f));
        return TRUE;
    }
    Touch(dc);
    std::vector<std::pair<int64_t, int64_t>> pts;
    for (int i = 0; i < count; ++i) pts.push_back({points[i].x, points[i].y});
    int64_t phase = 0;
    StrokePolyline(Stroke(dc), pts, phase, false);
    return TRUE;
}

BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc) || !points || count < 4 || (count - 1) % 3 != 0) return FALSE;
    std::vector<PointD> f = FlattenBezier(points, count);
    if (dc->inPath) {
        AddFigure(dc, Figure(f.begin(), f.end()));
        return TRUE;
    }
    Touch(dc);
    std::vector<std::pair<int64_t, int64_t>> pts;
    for (const PointD& p : f) {
        std::pair<int64_t, int64_t> q{RoundToInt(p.x), RoundToInt(p.y)};
        if (pts.empty() || pts.back() != q) pts.push_back(q);
    }
    int64_t phase = 0;
    StrokePolyline(Stroke(dc), pts, phase, false);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc) || !points || count < 2) return FALSE;
    Figure f;
    for (int i = 0; i < count; ++i) f.push_back(PointD{double(points[i].x), double(points[i].y)});
    if (dc->inPath) {
        AddFigure(dc, std::move(f));
        return TRUE;
    }
    Touch(dc);
    if (dc->brush && !dc->brush->hollow) {
        uint32_t c = dc->brush->colour;
        std::vector<Figure> figs{f};
        ScanFigures(figs, dc->fillMode == WINDING, 0, dc->fb->height - 1, 0, dc->fb->width - 1,
                    [&](int64_t y, int64_t x0, int64_t x1) { PutSpan(dc, y, x0, x1, c); });
    }
    std::vector<std::pair<int64_t, int64_t>> pts;
    for (int i = 0; i < count; ++i) pts.push_back({points[i].x, points[i].y});
    pts.push_back(pts.front());
    int64_t phase = 0;
    StrokePolyline(Stroke(dc), pts, phase, false);
    return TRUE;
}

// ----------------------------------------------------------------- shapes
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc)) return FALSE;
    int64_t l = left, t = top, r = right, b = bottom;
    Normalise(l, t, r, b);
    if (dc->inPath) {
        AddFigure(dc, Figure{{l - 0.5, t - 0.5}, {r - 0.5, t - 0.5}, {r - 0.5, b - 0.5}, {l - 0.5, b - 0.5}});
        return TRUE;
    }
    if (r - l < 1 || b - t < 1) return TRUE;
    Touch(dc);
    if (dc->brush && !dc->brush->hollow) {
        int64_t y0 = std::max<int64_t>(t, 0), y1 = std::min<int64_t>(b - 1, dc->fb->height - 1);
        int64_t x0 = std::max<int64_t>(l, 0), x1 = std::min<int64_t>(r - 1, dc->fb->width - 1);
        if (!dc->hasClip && !Recording(dc)) {
            if (x0 <= x1 && y0 <= y1) FillTiles(dc->fb, x0, y0, x1, y1, dc->brush->colour);
        } else {
            for (int64_t y = y0; y <= y1; ++y) PutSpan(dc, y, l, r - 1, dc->brush->colour);
        }
    }
    std::vector<std::pair<int64_t, int64_t>> pts{{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}, {l, t}};
    int64_t phase = 0;
    StrokePolyline(Stroke(dc), pts, phase, false);
    return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc)) return FALSE;
    int64_t l = left, t = top, r = right, b = bottom;
    Normalise(l, t, r, b);
    int64_t ew = std::min<int64_t>(std::llabs(int64_t(width)), r - l);
    int64_t eh = std::min<int64_t>(std::llabs(int64_t(height)), b - t);
    if (ew < 2 || eh < 2) return Rectangle(hdc, left, top, right, bottom);
    if (dc->inPath) {
        // Four quarter ellipses joined by the straight edges.
        Figure f;
        double a = ew / 2.0, bb = eh / 2.0;
        double cxl = l - 0.5 + a, cxr = r - 0.5 - a, cyt = t - 0.5 + bb, cyb = b - 0.5 - bb;
        const int n = 16;
        struct Q {
            double cx, cy, from;
        } qs[4] = {{cxr, cyt, 0}, {cxl, cyt, M_PI / 2}, {cxl, cyb, M_PI}, {cxr, cyb, 3 * M_PI / 2}};
        for (const Q& q : qs)
            for (int i = 0; i <= n; ++i) {
                double ang = q.from + (M_PI / 2) * i / n;
                f.push_back(PointD{q.cx + a * std::cos(ang), q.cy - bb * std::sin(ang)});
            }
        AddFigure(dc, std::move(f));
        return TRUE;
    }
    Touch(dc);
    RoundRectShape sh(l, t, r, b, ew, eh);
    if (dc->brush && !dc->brush->hollow) FillShape(dc, sh, dc->brush->colour);
    StrokeOutline(dc, Stroke(dc), sh, nullptr);
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc)) return FALSE;
    int64_t l = left, t = top, r = right, b = bottom;
    Normalise(l, t, r, b);
    if (dc->inPath) {
        ArcGeometry g(l, t, r, b, 0, 0, 0, 0);
        AddFigure(dc, EllipseFigure(g, 0, 2 * M_PI, false));
        return TRUE;
    }
    if (r - l < 1 || b - t < 1) return TRUE;
    Touch(dc);
    EllipseShape sh(l, t, r, b);
    if (dc->brush && !dc->brush->hollow) FillShape(dc, sh, dc->brush->colour);
    StrokeOutline(dc, Stroke(dc), sh, nullptr);
    return TRUE;
}

BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return DoArc(hdc, KindArc, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

BOOL Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return DoArc(hdc, KindChord, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return DoArc(hdc, KindPie, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

// --------------------------------------------------------- paths and clip
BOOL BeginPath(HDC hdc) {
    DC* dc = LookupDC(hdc);
    if (!dc) return FALSE;
    dc->inPath = true;
    dc->pathReady = false;
    dc->figures.clear();
    dc->lineFigureOpen = false;
    return TRUE;
}

BOOL EndPath(HDC hdc) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->inPath) return FALSE;
    dc->inPath = false;
    dc->pathReady = true;
    dc->lineFigureOpen = false;
    return TRUE;
}

BOOL CloseFigure(HDC hdc) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->inPath) return FALSE;
    dc->lineFigureOpen = false;
    return TRUE;
}

// Combines the region of a path (one byte per pixel of the surface) with
// the DC's clip by the mode; with no clip in force the clip is the whole
// surface.
static void CombineClip(DC* dc, MaskBytes& region, int mode) {
    if (mode == RGN_COPY || !dc->hasClip) {
        if (mode == RGN_DIFF) {
            for (uint8_t& v : region) v = !v;
        } else if (mode == RGN_OR || mode == RGN_XOR) {
            if (!dc->hasClip && mode == RGN_OR) region.assign(region.size(), 1);
            if (!dc->hasClip && mode == RGN_XOR)
                for (uint8_t& v : region) v = !v;
        }
        dc->clip.swap(region);
    } else {
        for (size_t i = 0; i < region.size(); ++i) {
            uint8_t a = dc->clip[i], b = region[i];
            switch (mode) {
            case RGN_AND: a = a && b; break;
            case RGN_OR: a = a || b; break;
            case RGN_XOR: a = (a != 0) != (b != 0); break;
            case RGN_DIFF: a = a && !b; break;
            }
            dc->clip[i] = a;
        }
    }
}

BOOL SelectClipPath(HDC hdc, int mode) {
    DC* dc = LookupDC(hdc);
    if (!Ready(dc) || !dc->pathReady || mode < RGN_AND || mode > RGN_COPY) return FALSE;
    std::vector<Figure> figures;
    figures.swap(dc->figures);
    dc->pathReady = false;
    SyncClip(dc);
    const int64_t width = dc->fb->width, height = dc->fb->height;
    if (mode == RGN_COPY || (mode == RGN_AND && !dc->hasClip)) {
        // The clip is the path's region alone: it is written into the kept
        // buffer, of which only the part the former clips used is cleared.
        const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
        if (dc->clip.size() != size) {
            dc->clip = MaskBytes(size);
        } else {
            const int64_t a = std::max<int64_t>(dc->usedX0, 0), b = std::min(dc->usedX1, width - 1);
            for (int64_t y = std::max<int64_t>(dc->usedY0, 0); a <= b && y <= std::min(dc->usedY1, height - 1); ++y)
                std::fill(dc->clip.begin() + y * width + a, dc->clip.begin() + y * width + b + 1, 0);
        }
        int64_t ux0 = width, uy0 = height, ux1 = -1, uy1 = -1;
        ScanFigures(figures, dc->fillMode == WINDING, 0, height - 1, 0, width - 1,
                    [&](int64_t y, int64_t x0, int64_t x1) {
                        std::fill(dc->clip.begin() + y * width + x0, dc->clip.begin() + y * width + x1 + 1, 1);
                        ux0 = std::min(ux0, x0);
                        ux1 = std::max(ux1, x1);
                        uy0 = std::min(uy0, y);
                        uy1 = std::max(uy1, y);
                    });
        dc->usedX0 = ux0;
        dc->usedY0 = uy0;
        dc->usedX1 = ux1;
        dc->usedY1 = uy1;
    } else {
        MaskBytes region;
        FigureMask(figures, static_cast<int>(width), static_cast<int>(height), dc->fillMode == WINDING, region);
        CombineClip(dc, region, mode);
        dc->usedX0 = dc->usedY0 = 0;
        dc->usedX1 = width - 1;
        dc->usedY1 = height - 1;
    }
    // The box the clip may open: the path's for a copy or an intersection
    // (a pixel is inside a figure only where its centre is), otherwise the
    // whole surface.
    const bool had = dc->hasClip && mode != RGN_COPY;
    int64_t bx0 = 0, by0 = 0, bx1 = dc->fb->width - 1, by1 = dc->fb->height - 1;
    if (mode == RGN_COPY || mode == RGN_AND) {
        double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
        for (const Figure& f : figures)
            for (const PointD& p : f) {
                lx = std::min(lx, p.x);
                ly = std::min(ly, p.y);
                hx = std::max(hx, p.x);
                hy = std::max(hy, p.y);
            }
        if (lx > hx) {
            bx0 = by0 = 0;
            bx1 = by1 = -1;
        } else {
            auto clampTo = [](double v, int64_t lo, int64_t hi) {
                if (!(v > double(lo))) return lo;
                if (!(v < double(hi))) return hi;
                return static_cast<int64_t>(v);
            };
            bx0 = std::max(bx0, clampTo(std::floor(lx) - 1, -1, dc->fb->width));
            by0 = std::max(by0, clampTo(std::floor(ly) - 1, -1, dc->fb->height));
            bx1 = std::min(bx1, clampTo(std::ceil(hx) + 1, -1, dc->fb->width));
            by1 = std::min(by1, clampTo(std::ceil(hy) + 1, -1, dc->fb->height));
        }
        if (had && mode == RGN_AND) {
            bx0 = std::max(bx0, dc->clipX0);
            by0 = std::max(by0, dc->clipY0);
            bx1 = std::min(bx1, dc->clipX1);
            by1 = std::min(by1, dc->clipY1);
        }
    }
    dc->clipX0 = bx0;
    dc->clipY0 = by0;
    dc->clipX1 = bx1;
    dc->clipY1 = by1;
    dc->hasClip = true;
    return TRUE;
}

int SelectClipRgn(HDC hdc, HRGN region) {
    DC* dc = LookupDC(hdc);
    if (!dc) return 0;
    if (region) return 0;  // no region objects exist but the null one
    dc->hasClip = false;   // the buffer stays for the next clip
    return 2;              // a simple region: the whole surface
}
