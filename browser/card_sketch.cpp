// The one routine that draws every card of the chapter grids from its table.
#include "browser/card_sketch.h"
#include "kit/drawing.h"

#include "kit/curves.h"
#include "kit/solvers.h"

#include <cmath>
#include <vector>

// CardY has already taken off the scroll, so results move with the grid. With ScaleY 1.5 and
// ScrollPos 10, ScrollPixels is 10 * 18 * 1.5 = 270, and design y 200 lands on client row 300 -
// 270 = 30.
POINT CardPixel(double x, double y) { return PixelPoint({CardX(x), CardY(y)}); }
// dx is in pixels, so it is added after scaling, but before truncation so that its fraction
// counts: 10.6 + 0.5 gives 11, where truncating 10.6 first would give 10.
POINT CardPixel(double x, double y, double dx) { return PixelPoint({CardX(x) + dx, CardY(y)}); }

namespace {

// The box of whole pixels between two design corners of the grid.
CurveBox CardCurveBox(Pt topLeft, Pt bottomRight) {
    // Truncating the corners before the box is built keeps a curve on the same pixels as a polygon
    // or rectangle given the same design corners.
    const POINT a = CardPixel(topLeft), b = CardPixel(bottomRight);
    return CurveBox::Pixels(a.x, a.y, b.x, b.y);
}

}  // namespace

void DrawCardArc(Pt topLeft, Pt bottomRight, Pt from, Pt to) {
    DrawArc(CardCurveBox(topLeft, bottomRight), PixelPt(CardPixel(from)), PixelPt(CardPixel(to)));
}

void DrawCardChord(Pt topLeft, Pt bottomRight, Pt from, Pt to) {
    DrawChord(CardCurveBox(topLeft, bottomRight), PixelPt(CardPixel(from)), PixelPt(CardPixel(to)));
}

void DrawCardPie(Pt topLeft, Pt bottomRight, Pt from, Pt to) {
    DrawPie(CardCurveBox(topLeft, bottomRight), PixelPt(CardPixel(from)), PixelPt(CardPixel(to)));
}

void DrawCardRectangle(Pt topLeft, Pt bottomRight) {
    const POINT a = CardPixel(topLeft), b = CardPixel(bottomRight);
    DrawRectangle(a.x, a.y, b.x, b.y);
}

void DrawCardLine(Pt from, Pt to) { DrawLine(CardX(from.x), CardY(from.y), CardX(to.x), CardY(to.y)); }

void DrawCardPolygon(const Pt* corners, int n) {
    std::vector<POINT> pixels;
    for (int i = 0; i < n; ++i) pixels.push_back(CardPixel(corners[i]));
    DrawPolygon(pixels);
}

void ClipToCardPolygon(const Pt* corners, int n) {
    // With fewer than two corners no path is begun and the clip region stays as it was.
    if (n < 2) return;
    BeginClipPath();
    const POINT first = CardPixel(corners[0]);
    PathFrom(PixelPt(first));
    for (int i = 1; i < n; ++i) PathTo(PixelPt(CardPixel(corners[i])));
    // The pixel kept from the start is used again, so the outline closes exactly where it began.
    PathTo(PixelPt(first));
    ClipToPath();
}

void DrawCardCircleArc(Pt centre, double r, double k1, double k2, int which) {
    DrawCircleArcBetweenSlopes(CardX(centre.x), CardY(centre.y), CardLength(r), k1, k2, which);
}

void CardTiltedEllipseCorners(Pt centre, double a, double b, double k, int n, POINT* into) {
    EllipsePoints(CardX(centre.x), CardY(centre.y), CardLength(a), CardLength(b), k, n, into);
}

POINT TurnedCardCorner(POINT corner, double axisX, double theta, double drop) {
    // The corner is already in client pixels, so the axis alone is scaled here.
    const double ax = CardX(axisX), xp = corner.x, yp = corner.y;
    // For a corner 100 pixels left of the axis at y 300, w is 300 - 57.7 = 242.3 and d about
    // 115.5. At theta 0 it goes to about 140.9 pixels left of the axis at level w; at a quarter
    // turn it stands on the axis, about 82 pixels above w. d has no sign, so theta alone decides
    // the side.
    const double w = yp - 0.577 * (ax - xp);
    const double d = std::sqrt((xp - ax) * (xp - ax) + (yp - w) * (yp - w));
    return PixelPoint({ax - 1.22 * d * std::cos(theta), w - 0.71 * d * std::sin(theta) - drop});
}

namespace {

// The points an 'x' or 'X' stroke stores (a tilted ellipse, device pixels),
// kept for the 'y', 'Y' and 'V' strokes after it, which take them from an
// entry on: entry 2j is point j.
CheckedArray<POINT, 1500> SketchPoints{};
// Point `entry` / 2 of SketchPoints on.
const POINT* SketchPointsFrom(double entry) { return &SketchPoints[static_cast<int>(entry) / 2]; }

// Drawing state of one card, built afresh for each DrawCardStrokes or UseCardPen call, so held
// corners cannot pass to another card. SketchPoints, in contrast, is shared by all cards and keeps
// its last ellipse. The pens are held by reference and must outlive this object.
struct SketchPen {
    const CardPens& pens;
    bool hovered;
    double ox, oy;
    // Corners held by 'H' strokes for the next polygon.
    mutable std::vector<POINT> held;

    // X and Y keep their fractions, while PixelAt gives whole pixels; the stroke kinds below
    // choose between them.
    double X(double x) const { return CardX(ox + x); }
    double Y(double y) const { return CardY(oy + y); }
    // The design point (x, y) of the card, taken from its origin.
    Pt At(double x, double y) const { return {ox + x, oy + y}; }
    POINT PixelAt(double x, double y) const { return CardPixel(At(x, y)); }

    void Use(char pen) const {
        // A selection stays in force until another replaces it, so a stroke with pen 0 depends on
        // the strokes before it and table rows cannot be reordered freely.
        switch (pen) {
        case 't': Select(hovered ? pens.thinH : pens.thinN); break;
        case 'T': Select(hovered ? pens.thickH : pens.thickN); break;
        case 'd': Select(hovered ? DottedPen(Red) : DottedPen(Blue)); break;
        case 'w': Select(ThinPen(White)); break;
        case 'W': Select(ThickPen(White)); break;
        case 'f': Select(ColorBrush(White)); break;
        case 'b': Select(hovered ? pens.brushH : pens.brushN); break;
        case 'u':
            Select(hovered ? pens.thinH : pens.thinN);
            Select(ColorBrush(White));
            break;
        default: break;
        }
    }

    void Polygon(const CardStroke& s) const {
        // The stroke's own corners go after those left by 'H' strokes: 13 held and 5 here make one
        // polygon of 18.
        Hold(s);
        DrawPolygon(held);
        // Without this the next polygon would start with these corners again.
        held.clear();
    }

    void Hold(const CardStroke& s) const {
        for (int k = 0; k < s.n; ++k) held.push_back(PixelAt(s.p[2 * k], s.p[2 * k + 1]));
    }

    void Marks(const CardStroke& s) const {
        // Both directions use ScaleY, so marks stay round when ScaleX differs.
        for (int k = 0; k < s.n; ++k) DrawCircle(X(s.p[2 * k]), Y(s.p[2 * k + 1]), 2 * ScaleY);
    }

    void Stroke(const CardStroke& s) const {
        const double* p = s.p;
        switch (s.kind) {
        case 'L':
            DrawLine(X(p[0]), Y(p[1]), X(p[2]), Y(p[3]));
            // LineTo goes on from the current position, so this relies on DrawLine having left it
            // at the second point.
            for (int k = 2; k < s.n; ++k) {
                const POINT to = PixelAt(p[2 * k], p[2 * k + 1]);
                LineTo(ScreenDC, to.x, to.y);
            }
            break;
        case 'G':
            // This comes after the stroke's pen letter has been applied, so white wins over a
            // brush chosen there, and it stays selected for later strokes.
            Select(ColorBrush(White));
            Polygon(s);
            break;
        case 'Q': Polygon(s); break;
        case 'M': Marks(s); break;
        case 'K':
            // The radius takes p[0], so the pairs start at p[1] and the 26 values have room for 12
            // points.
            for (int k = 0; k < s.n; ++k) DrawCircle(X(p[2 * k + 1]), Y(p[2 * k + 2]), p[0] * ScaleY);
            break;
        case 'P':
            Select(hovered ? pens.thinH : pens.thinN);
            Select(hovered ? ColorBrush(Red) : ColorBrush(DarkBlue));
            Marks(s);
            break;
        case 'C':
            Select(ColorBrush(White));
            DrawCircle(X(p[0]), Y(p[1]), p[2] * ScaleY);
            break;
        case 'D': DrawCircle(X(p[0]), Y(p[1]), p[2] * ScaleY); break;
        case 'O': DrawCircleArcBetweenSlopes(X(p[0]), Y(p[1]), p[2] * ScaleY, 0, 0, 0); break;
        case 'B': DrawEllipse(CardCurveBox(At(p[0], p[1]), At(p[2], p[3]))); break;
        case 'r': DrawCardArc(At(p[0], p[1]), At(p[2], p[3]), At(p[4], p[5]), At(p[6], p[7])); break;
        case 'c': DrawCardChord(At(p[0], p[1]), At(p[2], p[3]), At(p[4], p[5]), At(p[6], p[7])); break;
        case 'p': DrawCardPie(At(p[0], p[1]), At(p[2], p[3]), At(p[4], p[5]), At(p[6], p[7])); break;
        case 'H': Hold(s); break;
        case 'X': {
            // The 2n + 1 points must fit the 1500 of SketchPoints, so n may be at most 749.
            const int n = static_cast<int>(p[5]);
            EllipsePoints(X(p[0]), Y(p[1]), p[2] * ScaleX, p[3] * ScaleY, p[4], n, SketchPoints.data());
            // The fill goes first so that it does not cover the outline.
            FillPointPath(SketchPoints.data(), 2 * n + 1);
            DrawPointPath(SketchPoints.data(), 2 * n + 1);
            break;
        }
        case 'R': DrawCardRectangle(At(p[0], p[1]), At(p[2], p[3])); break;
        case 'A':
            DrawEllipseArcBetweenSlopes(X(p[0]), Y(p[1]), p[2] * ScaleX, p[3] * ScaleY, p[4], p[5],
                                        static_cast<int>(p[6]));
            break;
        case 'a':
            DrawCircleArcBetweenSlopes(X(p[0]), Y(p[1]), p[2] * (p[6] != 0 ? ScaleX : ScaleY), p[3], p[4],
                                       static_cast<int>(p[5]));
            break;
        case 'E':
        case 'e':
            DrawArc(CurveBox::AboutDevice({X(p[0]), Y(p[1])}, p[2] * ScaleX, p[3] * (s.kind == 'e' ? ScaleX : ScaleY)),
                    {X(p[4]), Y(p[5])}, {X(p[6]), Y(p[7])});
            break;
        case 'Z': {
            const POINT left = PixelAt(p[0], p[1]);
            // The top is measured from the truncated bottom row, and each base uses a single row,
            // so both stay level. With ScaleY 1.25 and bottom 300, top is 237.5 truncated to 237.
            const int bottom = left.y, top = Trunc(bottom - 50 * ScaleY);
            const POINT corners[] = {
                left, {PixelAt(p[2], p[1]).x, bottom}, {PixelAt(p[4], p[1]).x, top}, {PixelAt(p[6], p[1]).x, top}};
            DrawPolygon(corners);
            break;
        }
        // Values left out of a stroke are zero, so SelectStroke with one argument keeps its plain
        // choice on a hovered card too.
        case 'S': SelectSlot(SlotOfPaletteCode(static_cast<int>(hovered && p[1] != 0 ? p[1] : p[0]))); break;
        // (Added for the shadow curves of chapter 16's cards.)
        case 'x':
            EllipsePoints(X(p[0]), Y(p[1]), p[2] * ScaleX + p[3], p[4] * ScaleY, p[5], s.n, SketchPoints.data());
            break;
        // An 'x' or 'X' stroke must have stored the points first. With p0 = 20 and n = 10 this
        // joins points 10 to 20, eleven points in ten segments.
        case 'y': DrawPointPath(SketchPointsFrom(p[0]), s.n + 1); break;
        case 'Y': FillPointPath(SketchPointsFrom(p[0]), s.n + 1); break;
        case 'V':
            // Between BeginPath and EndPath the two figures are recorded instead of drawn. The
            // path then becomes a clip, and the large rectangle paints the brush through it.
            BeginPath(ScreenDC);
            DrawCardArc(At(p[0], p[1]), At(p[2], p[3]), At(p[4], p[5]), At(p[6], p[7]));
            DrawPointPath(SketchPointsFrom(p[8]), s.n + 1);
            EndPath(ScreenDC);
            SelectClipPath(ScreenDC, RGN_AND);
            Rectangle(ScreenDC, 0, 0, Trunc(900 * ScaleX), Trunc(700 * ScaleY));
            // This drops all clipping, not just this path, so later strokes draw unclipped.
            SelectClipRgn(ScreenDC, nullptr);
            break;
        default: break;
        }
    }
};

}  // namespace

void UseCardPen(char pen, bool hovered, const CardPens& pens) {
    // The zero origin has no effect, since Use reads just the pens and the hover flag.
    const SketchPen d{pens, hovered, 0, 0, {}};
    d.Use(pen);
}

bool CardTitleFrame(int item, double x, double y, const char* title, double x2, double y2, const char* title2) {
    // On false nothing has been drawn, and the caller must leave out the sketch as well.
    if (!CardShown(item)) return false;
    // Items count from 1, rows and columns from 0: item 5 gives row 1, column 1. The frame comes
    // before the text because its face would cover it.
    DrawCardFrame((item - 1) / 3, (item - 1) % 3);
    CardTextAt(x, y, title);
    if (title2) CardTextAt(x2, y2, title2);
    return true;
}

void CardTextAt(double x, double y, const char* text) {
    const POINT at = CardPixel(x, y);
    TextAt(at.x, at.y, text);
}

int CardTallNudge() { return Bands1(InPixels(0), InPixels(0), TimesScaleY(1)).Height(); }

// clang-format off
const CardStroke QuestionsFormSketch[7] = {
    {'T', 'L', 2, {570, 960, 720, 960}},
    {0, 'L', 2, {570, 980, 720, 980}},
    {0, 'L', 2, {570, 1000, 720, 1000}},
    {0, 'L', 2, {570, 1020, 720, 1020}},
    {0, 'L', 2, {570, 1040, 720, 1040}},
    {0, 'L', 2, {570, 960, 570, 1060}},
    {0, 'L', 2, {590, 960, 590, 1060}},
};
// clang-format on

void DrawCardStrokes(int item, const CardStroke* strokes, int count, double ox, double oy, const CardPens& pens) {
    const SketchPen d{pens, HoverItem == item, ox, oy, {}};
    // This sets a brush but no pen, so a table's first outlined stroke should name its pen.
    d.Use('b');
    for (int i = 0; i < count; ++i) {
        d.Use(strokes[i].pen);
        d.Stroke(strokes[i]);
    }
}

bool DrawCard(const CardSpec& card) {
    // The origin is added to the titles here, but passed on separately for the strokes, because
    // SketchPen adds it itself.
    if (!CardTitleFrame(card.item, card.ox + card.titleX, card.oy + card.titleY, card.title, card.ox + card.title2X,
                        card.oy + card.title2Y, card.title2))
        return false;
    DrawCardStrokes(card.item, card.strokes, card.count, card.ox, card.oy, card.pens);
    return true;
}

bool DrawCard(int item, double x, double y, const char* title, double x2, double y2, const char* title2,
              const CardStroke* strokes, int count) {
    // The origin and pens keep the defaults of CardSpec: 0, 0 and RedViolet.
    return DrawCard(CardSpec{item, x, y, title, x2, y2, title2, strokes, count});
}

bool DrawCard(int item, double ox, double oy, double x, double y, const char* title, double x2, double y2,
              const char* title2, const CardPens& pens, const CardStroke* strokes, int count) {
    // The values follow the field order of CardSpec, where ox and oy come after count, not the
    // parameter order. Swapping two double fields there would still compile and misplace the card.
    return DrawCard(CardSpec{item, x, y, title, x2, y2, title2, strokes, count, ox, oy, pens});
}
