// Illustration 1.11, axonometry.
//
//   step 0    a plane figure Ф with its attached axes and unit vectors,
//             projected in the direction s onto the picture plane П;
//   step 1    a point A and its image A' built by coordinate polylines;
//   steps 2-4 text only (distortion coefficients, their relation, reduced
//             coefficients): the step clears parts of the text column;
//   steps 5-8 a cube with its axes in the four standard axonometries.
//
// Each scene keeps its points in a table of its own in design units.
#include <algorithm>
#include <cmath>
#include <vector>
#include <initializer_list>
#include <string>

#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// Steps 0 and 1: the origin O with the ends of its axes z, y, x and the
// tips of their unit vectors, and the same for its parallel projection O';
// the centres of the figure Ф and of its projection Ф'; the coordinate
// polylines from O and from O' (along x, then z, then y to the point A or
// A').
namespace AxonometryScene {
// clang-format off
enum : int { O, ZEnd, YEnd, XEnd, UnitZ, UnitY, UnitX, OImage, YImageEnd, ZImageEnd, XImageEnd, UnitYImage,
             UnitZImage, UnitXImage, Phi, PhiImage, AlongXFromO, AlongZFromO, A, AlongXFromOImage,
             AlongZFromOImage, AImage, PointCount };
// clang-format on
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnits, X, Y);
// The picture plane's corners.
constexpr Pt PlaneCorners[4] = {{480, 260}, {410, 510}, {710, 530}, {780, 280}};
}  // namespace AxonometryScene
// The cube views: the origin and the ends of the axes x, y and z.
namespace CubeScene {
enum : int { Origin, XEnd, YEnd, ZEnd, PointCount };
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnits, X, Y);
}  // namespace CubeScene

// Point `tip` at distance r from point o towards point end.
void TowardsEnd(const Drawing& d, int o, int end, double r, int tip) {
    PointAlong(d, tip, o, d.Slope(o, end), r, d.Stored(end).x < d.Stored(o).x ? SmallerX : LargerX);
}

void OriginMark(const Drawing& d, int e) {
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    d.Dot(e);
}

// ------------------------------------------------------------- step 0
struct VectorLabel {
    double x, y;  // the letter
    const char* letter;
    const char* index;  // subscript, 10 right and 10 below
    double barX, barY;  // the bar over the letter, 10 long
};
// clang-format off
const VectorLabel VectorLabels[] = {
    {157, 110, "e", "z", 159, 117}, {133, 149, "e", "y", 135, 156}, {197, 137, "e", "x", 198, 143},
    {599, 345, "e'", "y", 599, 350}, {587, 384, "e'", "z", 588, 389}, {645, 343, "e'", "x", 646, 348},
};
// clang-format on

// The figure about point `centre`: the ellipse of radii a, b (design units)
// along slope k, filled yellow.
void FillEllipse(const Drawing& d, int centre, double a, double b, double k) {
    const Pt c = d.At(centre), radii = d.Radii(a, b);
    const std::vector<POINT> outline = EllipsePoints(c.x, c.y, radii.x, radii.y, k, 100);
    Select(ColorBrush(Yellow));
    FillPointPath(outline);
}

void FigureProjectedOntoPlane() {
    using namespace AxonometryScene;
    SetCaption("   1.11  Аксонометрия");
    POINT picturePlane[4];
    for (int k = 0; k < 4; ++k) picturePlane[k] = d.PixelPoint(PlaneCorners[k]);
    d.Set(O, 170, 150);
    d.Set(ZEnd, 70, 50);
    d.Set(YEnd, 110, 230);
    d.Set(XEnd, 300, 100);
    d.Set(OImage, 630, 380);
    d.Set(YImageEnd, 520, 350);
    d.Set(ZImageEnd, 530, 490);
    d.Set(XImageEnd, 750, 330);
    // Unit vectors: at O towards z, y, x; at O' towards y, z, x.
    TowardsEnd(d, O, ZEnd, 27, UnitZ);
    TowardsEnd(d, O, YEnd, 27, UnitY);
    TowardsEnd(d, O, XEnd, 27, UnitX);
    TowardsEnd(d, OImage, YImageEnd, 30, UnitYImage);
    TowardsEnd(d, OImage, ZImageEnd, 30, UnitZImage);
    TowardsEnd(d, OImage, XImageEnd, 30, UnitXImage);
    d.Set(Phi, 80, 120);
    d.Set(PhiImage, 515, 430);
    // The direction s from 0.7 O + 0.3 O', 70 long along OO'.
    const Pt sFrom = 0.7 * d.Stored(O) + 0.3 * d.Stored(OImage);
    const double slope = d.Slope(O, OImage);
    const Pt sTip = PointAlong(sFrom, slope, 70, LargerX);

    Select(ThinPen(Black));
    Select(BlushBrush);
    DrawPolygon(picturePlane, 4);
    Select(ThinPen(Black));
    d.Line(sFrom, sTip);
    Select(ColorBrush(Black));
    d.ArrowHead(sTip, slope, 20, 0, 2);
    Select(ThinPen(Blue));
    for (int end : {ZEnd, YEnd, XEnd}) d.Line(O, end);
    for (int end : {YImageEnd, ZImageEnd, XImageEnd}) d.Line(OImage, end);
    Select(ColorBrush(Blue));
    const int tips[6] = {UnitZ, UnitY, UnitX, UnitYImage, UnitZImage, UnitXImage};
    const int ends[6] = {ZEnd, YEnd, XEnd, YImageEnd, ZImageEnd, XImageEnd};
    const int sides[6] = {1, 1, 0, 1, 1, 0};
    for (int k = 0; k < 6; ++k) {
        const int o = k < 3 ? O : OImage;
        d.ArrowHead(d.Stored(tips[k]), d.Slope(o, ends[k]), k < 3 ? 12 : 14, sides[k], 2);
    }
    Select(ThickPen(Blue));
    for (int k = 0; k < 6; ++k) d.Line(k < 3 ? O : OImage, tips[k]);
    OriginMark(d, O);
    OriginMark(d, OImage);
    FillEllipse(d, Phi, 40, 30, 1.1);
    FillEllipse(d, PhiImage, 45, 35, -0.95);

    SelectTextColour(BlackText);
    d.Labels(28, Times, Regular, {{{758, 250}, 0, 0, "П"}});
    d.Labels(22, Times, Regular,
             {{{30, 80}, 0, 0, "Ф"}, {{460, 390}, 0, 0, "Ф'"}, {{173, 155}, 0, 0, "O"}, {{633, 385}, 0, 0, "O'"}});
    LabelFont(23, Times, Italic);
    d.Label({328, 204}, 0, 0, "s");
    for (const VectorLabel& v : VectorLabels) d.Label({v.x, v.y}, 0, 0, v.letter);
    ReleaseFont();
    LabelFont(14, Times, Italic);
    for (const VectorLabel& v : VectorLabels) d.Label({v.x + 10, v.y + 10}, 0, 0, v.index);
    ReleaseFont();
    Select(ThinPen(Black));
    d.Line({328, 209}, {338, 209});
    for (const VectorLabel& v : VectorLabels) d.Line({v.barX, v.barY}, {v.barX + 10, v.barY});
    Text1_11Page1();
}

// ------------------------------------------------------------- step 1
// The polyline from origin o: 3 unit vectors along x, 5 along z, 4 along y,
// through the points alongX and alongZ to the point.
void CoordinatePolyline(const Drawing& d, int o, int tipX, int tipZ, int tipY, int alongX, int alongZ, int point) {
    const Pt origin = d.Stored(o);
    d.Set(alongX, origin + 3 * (d.Stored(tipX) - origin));
    d.Set(alongZ, d.Stored(alongX) + 5 * (d.Stored(tipZ) - origin));
    d.Set(point, d.Stored(alongZ) + 4 * (d.Stored(tipY) - origin));
    d.Path(ThickPen(Blue), {o, alongX, alongZ, point});
}

void PointByCoordinatePolylines() {
    using namespace AxonometryScene;
    CoordinatePolyline(d, O, UnitX, UnitZ, UnitY, AlongXFromO, AlongZFromO, A);
    CoordinatePolyline(d, OImage, UnitXImage, UnitZImage, UnitYImage, AlongXFromOImage, AlongZFromOImage, AImage);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    d.Dots({A, AImage});
    OriginMark(d, O);
    OriginMark(d, OImage);
    d.Labels(20, Times, Italic, {{{80, 115}, 0, 0, "A"}, {{496, 401}, 0, 0, "A'"}});
    Text1_11Page2();
}

// ---------------------------------------------------------- steps 5-8
struct CubeView {
    double ox;             // axis origin x (y is 300)
    double xDeg, yDeg;     // directions of the X and Y axes (degrees)
    double yLength;        // length factor of the Y axis
    bool axesFromEnds;     // slopes of X and Y from the axis ends
    double cornerY;        // the cube corner's y (x is 700)
    double dLength, dDeg;  // the receding edge
    double angleMarks;     // 0: the 120° marks of the isometry
    const char* angleText;
    double textDx, circleDx;
    PointLabel x, y, z, u, v, w, k;
};

// clang-format off
const CubeView Views[4] = {
    {260, 30, 30, 1, true, 400, 100, 30, 0, "120", -15, 15,
     {43, 428, "X"}, {461, 428, "Y"}, {240, 53, "Z"}, {38, 385, "U = 1"}, {446, 385, "V = 1"},
     {266, 70, "W = 1"}, {160, 200, "K = 1.22"}},
    {270, 7, 42, 1, true, 460, 50, 42, 1, "97   10 '", -68, -45,
     {21, 333, "X"}, {440, 470, "Y"}, {250, 53, "Z"}, {16, 305, "U = 1"}, {370, 442, "V = 0.5"},
     {276, 70, "W = 1"}, {100, 150, "K = 1.06"}},
    {280, 0, 45, 0.70710678118654752, false, 460, 50, 45, 1, "90", -38, -15,
     {30, 303, "X"}, {390, 428, "Y"}, {260, 53, "Z"}, {25, 275, "U = 1"}, {320, 400, "V = 0.5"},
     {286, 70, "W = 1"}, {110, 150, "K = 1"}},
    {280, 0, 45, 0.70710678118654752, false, 540, 90, 45, 1, "90", -38, -15,
     {30, 303, "X"}, {390, 428, "Y"}, {260, 53, "Z"}, {25, 275, "U = 1"}, {330, 400, "V = 1"},
     {286, 70, "W = 1"}, {110, 150, "K = 1"}},
};
// clang-format on

// The cube's three visible faces from its corner at design (700, cornerY):
// the face along X, 100 units wide and high, and the receding edge d.
void DrawCube(const Drawing& d, const CubeView& v) {
    const Pt e{-std::cos(Radians(v.xDeg)), std::sin(Radians(v.xDeg))};
    const Pt receding{-v.dLength * std::cos(Radians(v.dDeg)), -v.dLength * std::sin(Radians(v.dDeg))};
    const Pt up{0, -100};
    const Pt p0{700, v.cornerY}, p1 = p0 + 100 * e, p2 = p1 + up, p3 = p0 + up;
    const POINT c0 = d.PixelPoint(p0), c1 = d.PixelPoint(p1), c2 = d.PixelPoint(p2), c3 = d.PixelPoint(p3);
    const POINT c1d = d.PixelPoint(p1 + receding), c2d = d.PixelPoint(p2 + receding), c3d = d.PixelPoint(p3 + receding);
    const POINT faces[3][4] = {{c0, c1, c2, c3}, {c1, c2, c2d, c1d}, {c2, c2d, c3d, c3}};
    const Brush brushes[3] = {ButtonBrush, DoneButtonBrush, PaleLavenderBrush};
    Select(ThinPen(Blue));
    for (int f = 0; f < 3; ++f) {
        Select(brushes[f]);
        DrawPolygon(faces[f], 4);
    }
}

void DrawCubeView(int n) {
    using namespace CubeScene;
    const CubeView& v = Views[n];
    ClearScreen();
    // The axes' length before the view shortens them, design units.
    const double L = 250;
    const Pt o{v.ox, 300};
    d.Set(Origin, o);
    d.Set(XEnd, o + L * Pt{-std::cos(Radians(v.xDeg)), std::sin(Radians(v.xDeg))});
    d.Set(YEnd, o + L * v.yLength * Pt{std::cos(Radians(v.yDeg)), std::sin(Radians(v.yDeg))});
    d.Set(ZEnd, o + Pt{0, -L});
    const double slopeX = v.axesFromEnds ? d.Slope(Origin, XEnd) : 0;
    const double slopeY = v.axesFromEnds ? d.Slope(Origin, YEnd) : 1;
    Select(ThickPen(Blue));
    for (int e : {XEnd, YEnd, ZEnd}) d.Line(Origin, e);
    DrawCube(d, v);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    d.ArrowHead(d.Stored(XEnd), slopeX - 0.04, 15, 1, 2);
    d.ArrowHead(d.Stored(YEnd), slopeY + 0.04, 15, 0, 2);
    d.ArrowHead(d.Stored(ZEnd), 200, 15, 1, 2);
    OriginMark(d, Origin);

    // Angle marks at the origin.
    auto tick = [&](double x1, double y1, double x2, double y2) { d.Line(o + Pt{x1, y1}, o + Pt{x2, y2}); };
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    SelectTextColour(BlackText);
    double circleDy;
    if (v.angleMarks == 0) {
        d.EllipseOutline(o, 20);
        tick(0, 14, 0, 24);
        tick(-12, -7, -22, -14);
        tick(12, -7, 22, -14);
        d.Labels(18, Times, Regular, {{o, v.textDx, 25, v.angleText}});
        circleDy = 29;
    } else {
        d.CircleArc(o, 15, UprightSlope, slopeX, SecondToSecond);
        d.CircleArc(o, 22, slopeX, UprightSlope, SecondToSecond);
        tick(-4, 15, -4, 28);
        tick(15, -7, 25, -14);
        d.Labels(18, Times, Regular, {{o, v.textDx, -28, v.angleText}});
        circleDy = -24;
    }
    Select(ThinPen(Black));
    d.Dots({o + Pt{v.circleDx, circleDy}}, 3);

    LabelFont(18, Times, Regular);
    for (const PointLabel* l : {&v.x, &v.y, &v.z}) d.Label({l->dx, l->dy}, 0, 0, l->text);
    ReleaseFont();
    LabelFont(18, Times, Italic);
    for (const PointLabel* l : {&v.u, &v.v, &v.w, &v.k}) d.Label({l->dx, l->dy}, 0, 0, l->text);
    ReleaseFont();
}

}  // namespace

namespace {

void DistortionCoefficients() {
    WhiteToRightEdge(380, 0, 240);
    WhiteRect(0, 270, 400, 320);
    Text1_11Page3();
}

void RelationOfCoefficients() {
    WhiteToBottomEdge(0, 270, 405);
    WhiteToBottomEdge(390, 525, 540);
    Text1_11Page4();
}

void ReducedCoefficients() {
    WhiteToRightEdge(380, 0, 240);
    Text1_11Page5();
}

void IsometricCube() {
    DrawCubeView(0);
    Text1_11Page6();
}

void DimetricCube() {
    DrawCubeView(1);
    Text1_11Page7();
}

void ObliqueDimetricCube() {
    DrawCubeView(2);
    Text1_11Page8();
}

void ObliqueIsometricCube() {
    DrawCubeView(3);
    Text1_11Page9();
}

const StepRoutine Steps[] = {FigureProjectedOntoPlane,
                             PointByCoordinatePolylines,
                             DistortionCoefficients,
                             RelationOfCoefficients,
                             ReducedCoefficients,
                             IsometricCube,
                             DimetricCube,
                             ObliqueDimetricCube,
                             ObliqueIsometricCube};

}  // namespace

void Illustration1_11() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

enum ItemKind { TextItem, BarItem, CircleItem };
enum XRule { Plain, Shifted, Banded };
constexpr COLORREF Current = 0xFFFFFFFF;

// One item of a page: text, the bar over a vector letter or a small circle
// (a multiplication dot of radius 1).
struct PageItem {
    ItemKind kind;
    double x, x2;  // x (text, circle) or the two ends of a bar
    XRule rule;
    double v[5];  // Shifted: v[0] the shift; Banded: the five band offsets
    double y;
    FontFace face;  // of a text
    double height;
    FontStyle style;  // of a text
    COLORREF colour;
    const char* text;
    // A multiplication dot: the text item it stands in and the letter of
    // that text it follows.  A text: the text item
    // it must end before.
    const PageItem* line = nullptr;
    const char* after = nullptr;
    // A text whose ink follows the ink of the text item `follows`, gap
    // design units after it (a formula after the words that name it); and
    // the items of its group (the signs, bars and rings set with it), which
    // keep their places relative to it: they name it as their `anchor`.
    const PageItem* follows = nullptr;
    double gap = 0;
    const PageItem* anchor = nullptr;
    // A circle's pen: 1 the thick pen, 0 the thin one, otherwise the pen
    // selected before.
    int pen = 0;
};

// The face, height, style and colour of a text item.
struct ItemStyle {
    FontFace face;
    double height;
    FontStyle style;
    COLORREF colour;
};
constexpr PageItem RuledItem(double x, XRule rule, std::initializer_list<double> v, double y, ItemStyle look,
                             const char* text) {
    PageItem item = {TextItem, x, 0, rule, {0, 0, 0, 0, 0}, y, look.face, look.height, look.style, look.colour, text};
    int i = 0;
    for (double value : v) item.v[i++] = value;
    return item;
}
// Plain, shifted by s(-20), and banded text.
constexpr PageItem PlainItem(double x, double y, ItemStyle look, const char* t) {
    return RuledItem(x, Plain, {}, y, look, t);
}
constexpr PageItem ShiftedItem(double x, double shift, double y, ItemStyle look, const char* t) {
    return RuledItem(x, Shifted, {shift}, y, look, t);
}
constexpr PageItem BandedItem(double x, std::initializer_list<double> band, double y, ItemStyle look, const char* t) {
    return RuledItem(x, Banded, band, y, look, t);
}
constexpr PageItem VectorBarItem(double x1, double x2, XRule rule, std::initializer_list<double> v, double y) {
    PageItem item = {BarItem, x1, x2, rule, {0, 0, 0, 0, 0}, y, Times, 0, Regular, Current, nullptr};
    int i = 0;
    for (double value : v) item.v[i++] = value;
    return item;
}
constexpr PageItem RingItem(double x, std::initializer_list<double> band, double y, double r, int thick) {
    PageItem item = {CircleItem, x, 0, Banded, {0, 0, 0, 0, 0}, y, Times, r, Regular, Current, nullptr};
    item.pen = thick;
    int i = 0;
    for (double value : band) item.v[i++] = value;
    return item;
}

// A multiplication dot (radius 1, thick pen) set into the gap its text
// leaves for it after `after`.
PageItem DotItem(double x, std::initializer_list<double> band, double y, const PageItem* line, const char* after) {
    PageItem item = RingItem(x, band, y, 1, 1);
    item.line = line;
    item.after = after;
    return item;
}

// A text that ends a design unit clear of the ink of the text item after it,
// moved left where it would reach it (a sign of the Symbol face in use can be
// wider than the fixed places allow for).
PageItem Before(PageItem text, const PageItem* next) {
    text.line = next;
    return text;
}

// A text set gap design units after the ink of the text `words`.
PageItem AfterInk(PageItem text, const PageItem* words, double gap) {
    text.follows = words;
    text.gap = gap;
    return text;
}
// An item that moves with the text `anchor` set after the ink of its words.
PageItem WithAnchor(PageItem item, const PageItem* anchor) {
    item.anchor = anchor;
    return item;
}

// The page's design plane: its rows and a design unit's gap on the device.
const Drawing page(DesignUnits);

// The font height of a text item, narrowed on windows narrower than 4:3.
int ItemHeight(const PageItem& item) { return FixedHeight(item.height).Height(); }

// The device correction of an item's rule, without keeping it.
double RuleShift(const PageItem& item) {
    switch (item.rule) {
    case Plain: return 0;
    case Shifted: return TallShift(item.v[0]).Truncated().Pixels();
    case Banded: return ShiftBy(item.v[0], item.v[1], item.v[2], item.v[3], item.v[4]).Pixels();
    }
    return 0;
}

// The same, moved as far as the item's anchor has moved from its own place.
double AnchorMove(const PageItem& item);
double XShift(const PageItem& item) { return RuleShift(item) + AnchorMove(item); }

// The device x of a text item: its own place, or gap units after the ink of
// the text it follows.
double ItemX(const PageItem& item) {
    const double own = PageX(item.x, item.x) + RuleShift(item);
    if (item.follows) {
        const PageItem& words = *item.follows;
        const PageFont wordsFont = {FixedHeight(words.height).Height(), words.face, words.style};
        const PageFont font = {FixedHeight(item.height).Height(), item.face, item.style};
        const double right = TextInk(wordsFont, ItemX(words), words.text).right;
        return right + page.Length(item.gap) - TextInk(font, 0, item.text).left;
    }
    return own + AnchorMove(item);
}

double AnchorMove(const PageItem& item) {
    if (!item.anchor) return 0;
    const PageItem& anchor = *item.anchor;
    return ItemX(anchor) - (PageX(anchor.x, anchor.x) + RuleShift(anchor));
}

// The centre x of a dot of radius r (design units, its pen around it) at
// cx: kept where it stands clear of the glyphs either side of the gap after
// its letter, otherwise moved the least way into that gap.  The widths of
// the face in use can differ from those the fixed places were set for.
double DotX(const PageItem& dot, double cx) {
    const PageItem& line = *dot.line;
    const std::string text = line.text;
    const size_t at = text.find(dot.after);
    if (at == std::string::npos) return cx;
    const size_t end = at + std::string(dot.after).size();
    const size_t next = text.find_first_not_of(' ', end);
    const double unit = page.Length(1);
    const double lineX = Trunc(ItemX(line));
    const double half = page.Length(dot.height) + 1;
    const PageFont font = {ItemHeight(line), line.face, line.style};
    const double lo = TextInkN(font, lineX, line.text, end).right + unit;
    double hi = 1e9;
    if (next != std::string::npos) {
        // The whole letter after the gap, however many bytes it takes.
        size_t letter = 1;
        while (next + letter < text.size() && (static_cast<unsigned char>(text[next + letter]) & 0xC0) == 0x80)
            ++letter;
        const InkSpan glyph = TextInk(font, 0, text.substr(next, letter).c_str());
        hi = TextInkN(font, lineX, line.text, next + letter).right - (glyph.right - glyph.left) - unit;
    }
    return FitSpanInto(cx, -half, half, lo, hi);
}

template <int N>
void PrintItems(const PageItem (&items)[N]) {
    if (TextHidden == 1) return;
    const double unit = page.Length(1);
    for (const PageItem& item : items) {
        const double shift = XShift(item);
        const double x = PageX(item.x, item.x) + shift;
        const int y = Trunc(page.At(Pt{item.x, item.y}).y);
        switch (item.kind) {
        case TextItem: {
            if (item.colour != Current) SelectTextColour(item.colour);
            double at = item.follows ? ItemX(item) : x;
            const PageFont font = {ItemHeight(item), item.face, item.style};
            if (item.line) {
                const PageItem& next = *item.line;
                const PageFont nextFont = {ItemHeight(next), next.face, next.style};
                const double limit = TextInk(nextFont, Trunc(ItemX(next)), next.text).left - unit;
                at = FitPieceInto(font, item.text, at, -1e9, limit);
            }
            PrintPiece(font, at, y, item.text);
            break;
        }
        case BarItem:
            Select(ThinPen(Black));
            DrawLine(x, y, PageX(item.x2, item.x2) + shift, y);
            break;
        case CircleItem:
            if (item.pen == 1) {
                Select(ThickPen(Black));
            } else if (item.pen == 0) {
                Select(ThinPen(Black));
            }
            DrawCircle(Trunc(item.line ? DotX(item, x) : x), y, page.Length(item.height));
            break;
        }
    }
}


const PageItem Page1[] = {
    ShiftedItem(425, -20, 10, {Times, 20, Regular, BlackText}, "Для увеличения наглядности используется аксо-"),
    ShiftedItem(405, -20, 30, {Times, 20, Regular, BlackText}, "нометрическая проекция:  объект проецируется на"),
    ShiftedItem(405, -20, 50, {Times, 20, Regular, BlackText}, "плоскость вместе с прикреплёнными к нему декар-"),
    ShiftedItem(405, -20, 70, {Times, 20, Regular, BlackText}, "товыми координатными осями."),
    ShiftedItem(425, -20, 90, {Times, 20, Regular, BlackText}, "Если все  проецирующие  прямые  параллельны,"),
    ShiftedItem(405, -20, 110, {Times, 20, Regular, BlackText}, "аксонометрия  может быть косоугольной или пря-"),
    ShiftedItem(405, -20, 130, {Times, 20, Regular, BlackText}, "моугольной в зависимости от угла"),
    AfterInk(BandedItem(724, {0, -10, -19, -18, -12}, 130, {Times, 20, Regular, BlackText}, "(s,"), &Page1[17], 1),
    AfterInk(BandedItem(766, {0, -10, -19, -18, -12}, 130, {Times, 20, Regular, BlackText}, ")."), &Page1[18], 1),
    ShiftedItem(425, -20, 150, {Times, 20, Regular, BlackText}, "Если в пространстве отрезки параллельны коор-"),
    ShiftedItem(405, -20, 170, {Times, 20, Regular, BlackText}, "динатным осям,  на аксонометрической плоскости"),
    ShiftedItem(405, -20, 190, {Times, 20, Regular, BlackText}, "они параллельны аксонометрическим осям."),
    PlainItem(35, 280, {Times, 20, Regular, BlackText}, "Сохраняется также и пропорциональность."),
    PlainItem(15, 300, {Times, 20, Regular, BlackText}, "Поэтому,  если декартовы координаты точки"),
    PlainItem(15, 320, {Times, 20, Regular, BlackText}, "равны"),
    AfterInk(PlainItem(132, 320, {Times, 20, Regular, BlackText}, ", то есть"), &Page1[19], 1),
    PlainItem(15, 370, {Times, 20, Regular, BlackText}, "то в параллельной аксонометрии"),
    AfterInk(BandedItem(679, {0, -10, -19, -18, -12}, 130, {Symbol, 21, Regular, BlackText}, "j  = Р"), &Page1[6], 6),
    AfterInk(BandedItem(752, {0, -10, -19, -18, -12}, 130, {Symbol, 21, Regular, BlackText}, "P"), &Page1[7], 6),
    PlainItem(72, 320, {Times, 21, Italic, BlackText}, "x,  y,  z"),
    WithAnchor(VectorBarItem(731, 739, Banded, {0, -11, -19, -19, -14}, 134), &Page1[7]),
};

const PageItem Page3[] = {
    ShiftedItem(410, -20, 32, {Times, 21, Bold, BlackText}, "теорема Польке:"),
    PlainItem(35, 300, {Times, 20, Regular, BlackText}, "Если декартовы координаты точки A"),
    ShiftedItem(425, -20, 8, {Times, 20, Regular, BlackText}, "Немаловажное значение имеет"),
    ShiftedItem(410, -20, 108, {Times, 20, Regular, BlackText}, "Величины"),
    ShiftedItem(410, -20, 154, {Times, 20, Regular, BlackText}, "называются  коэффициентами  искажения  вдоль"),
    ShiftedItem(410, -20, 174, {Times, 20, Regular, BlackText}, "координатных  осей."),
    ShiftedItem(410, -20, 195, {Times, 20, Regular, BlackText}, "Если"),
    ShiftedItem(540, -20, 195, {Times, 20, Regular, BlackText}, "– это изометрия. Если совпадают"),
    ShiftedItem(410, -20, 215, {Times, 20, Regular, BlackText}, "два коэффициента искажения  – это диметрия."),
    AfterInk(ShiftedItem(560, -20, 32, {Times, 20, Regular, DarkRedText}, "Направления  аксонометричес-"), &Page3[0],
             10),
    ShiftedItem(410, -20, 54, {Times, 20, Regular, DarkRedText}, "ких осей и масштабные отрезки на них можно вы-"),
    ShiftedItem(410, -20, 76, {Times, 20, Regular, DarkRedText}, "бирать совершенно произвольно."),
    ShiftedItem(455, -20, 194, {Times, 22, Italic, BlackText}, "u = v = w"),
};

// The relation's page: each square a unit after its letter, and the sign
// after a square a blank after its ink (items 30 to 32 continue the rows
// after their squares).  The angles of the isometry and of the cavalier
// projection are set lines below (Page4AngleLines).
constexpr double SquareToSign = 5;
const PageItem Page4[] = {
    PlainItem(15, 280, {Times, 20, Regular, Current}, "Имеет место соотношение"),
    PlainItem(15, 327, {Times, 20, Regular, Current}, "где"),
    PlainItem(93, 327, {Times, 20, Regular, Current}, "(s,"),
    PlainItem(140, 327, {Times, 20, Regular, Current}, ")."),
    PlainItem(15, 375, {Times, 20, Regular, Current}, "так что"),
    AfterInk(PlainItem(160, 375, {Times, 20, Regular, Current}, "откуда"), &Page4[31], 6),
    PlainItem(35, 401, {Times, 20, Regular, Current}, "Часто применяется прямоугольная диметрия,"),
    PlainItem(15, 422, {Times, 20, Regular, Current}, "когда"),
    AfterInk(PlainItem(217, 422, {Times, 20, Regular, Current}, "В  этом  случае  полу-"), &Page4[20], 8),
    PlainItem(15, 444, {Times, 20, Regular, Current}, "чаем"),
    AfterInk(PlainItem(165, 444, {Times, 20, Regular, Current}, "откуда"), &Page4[32], 6),
    PlainItem(35, 472, {Times, 20, Regular, Current}, "Удобна  в применении  косоугольная  димет-"),
    PlainItem(126, 327, {Symbol, 20, Regular, Current}, "P"),
    WithAnchor(BandedItem(260, {0, 0, 0, 0, 7}, 305, {Symbol, 20, Regular, Current}, "j,"), &Page4[26]),
    Before(BandedItem(50, {0, 0, -3, -3, -3}, 327, {Symbol, 20, Regular, Current}, "j  = Р"), &Page4[2]),
    PlainItem(70, 305, {Times, 22, Italic, Current}, "u"),
    AfterInk(PlainItem(94, 305, {Times, 22, Italic, Current}, "+ v"), &Page4[23], SquareToSign),
    AfterInk(PlainItem(133, 305, {Times, 22, Italic, Current}, "+ w"), &Page4[24], SquareToSign),
    AfterInk(PlainItem(80, 375, {Times, 22, Italic, Current}, "3 u"), &Page4[4], 8),
    AfterInk(PlainItem(223, 375, {Times, 22, Italic, Current}, "u = v = w = 0.82."), &Page4[5], 6),
    AfterInk(PlainItem(68, 422, {Times, 22, Italic, Current}, "u = w,  v = 0.5 u."), &Page4[7], 8),
    AfterInk(PlainItem(62, 444, {Times, 22, Italic, Current}, "2.25 u"), &Page4[9], 8),
    AfterInk(PlainItem(230, 444, {Times, 22, Italic, Current}, "u = 0.94, v = 0.47."), &Page4[10], 6),
    AfterInk(PlainItem(82, 305, {Times, 15, Regular, Current}, "2"), &Page4[15], 1),
    AfterInk(PlainItem(123, 305, {Times, 15, Regular, Current}, "2"), &Page4[16], 1),
    AfterInk(PlainItem(165, 305, {Times, 15, Regular, Current}, "2"), &Page4[17], 1),
    AfterInk(BandedItem(251, {0, 0, 0, 0, 7}, 305, {Times, 15, Regular, Current}, "2"), &Page4[30], 1),
    AfterInk(PlainItem(108, 375, {Times, 15, Regular, Current}, "2"), &Page4[18], 1),
    AfterInk(PlainItem(113, 444, {Times, 15, Regular, Current}, "2"), &Page4[21], 1),
    VectorBarItem(103, 109, Banded, {0, 1, 0, 0, 1}, 331),
    AfterInk(PlainItem(180, 305, {Times, 22, Italic, Current}, "= 2 + ctg"), &Page4[25], SquareToSign),
    AfterInk(PlainItem(115, 375, {Times, 22, Italic, Current}, "= 2,"), &Page4[27], SquareToSign),
    AfterInk(PlainItem(120, 444, {Times, 22, Italic, Current}, "= 2,"), &Page4[28], SquareToSign),
};

// The angles φ = 90° and φ = 63° of page 4 after the words that name them,
// each degree ring a unit after its number's ink and the comma or stop after
// the ring.
// clang-format off
const SetLine Page4Angles[] = {
    {35, 35, 353, BlackText, {{RunFont::Body, 0, "В случае прямоугольной изометрии"},
                              {SetFont(FixedHeight(20), Symbol, Regular), 6, "j  = 90"}, RingRun(1, 5),
                              {SetFont(FixedHeight(20), Symbol, Regular), 1, ","}}},
    {15, 15, 493, BlackText, {{RunFont::Body, 0, "рия  (кавальерная  проекция)  с  углом"},
                              {SetFont(FixedHeight(20), Symbol, Regular), 8, "j  = 63"}, RingRun(1, 5),
                              {SetFont(FixedHeight(20), Symbol, Regular), 1, "."}}},
};
// clang-format on
const PageDescription Page4AngleLines = {.height = FixedHeight(20),
                                         .colour = BlackText,
                                         .lines = {},
                                         .flowFonts = {.ring = 3, .rulePen = ThinPen(Black)},
                                         .setLines = Page4Angles};
MORLIN_PAGE("1.11", Page4AngleLines);

const PageItem Page5[] = {
    ShiftedItem(407, -20, 10, {Times, 20, Regular, DarkRedText}, "Чтобы вести измерения вдоль аксонометрических"),
    ShiftedItem(382, -20, 30, {Times, 20, Regular, DarkRedText}, "осей стандартными единицами длины,  используются"),
    ShiftedItem(382, -20, 50, {Times, 20, Regular, DarkRedText}, "приведённые  коэффициенты  искажения"),
    ShiftedItem(382, -20, 94, {Times, 20, Regular, DarkRedText}, "Число"),
    ShiftedItem(458, -20, 94, {Times, 20, Regular, DarkRedText}, "(коэффициент  приведения)  выбирают так,"),
    ShiftedItem(382, -20, 114, {Times, 20, Regular, DarkRedText}, "чтобы все или большая  часть  приведённых коэффи-"),
    ShiftedItem(382, -20, 134, {Times, 20, Regular, DarkRedText}, "циентов  искажения  были  бы  равны  1."),
    ShiftedItem(360, -10, 159, {Times, 20, Regular, DarkRedText}, "Прямоугольная изометрия:"),
    ShiftedItem(360, -10, 181, {Times, 20, Regular, DarkRedText}, "Прямоугольная диметрия:"),
    ShiftedItem(365, -10, 203, {Times, 20, Regular, DarkRedText}, "Косоугольная диметрия:"),
    PlainItem(445, 72, {Times, 20, Italic, BlackText}, "U = u  K,  V = v  K,  W = w  K."),
    ShiftedItem(438, -20, 94, {Times, 20, Italic, BlackText}, "K"),
    AfterInk(PlainItem(573, 159, {Times, 20, Italic, BlackText}, "U = V = W = 1,  K = 1.22."), &Page5[7], 8),
    AfterInk(PlainItem(566, 181, {Times, 20, Italic, BlackText}, "U = W = 1, V = 0.5,  K = 1.06."), &Page5[8], 8),
    AfterInk(PlainItem(566, 203, {Times, 20, Italic, BlackText}, "U = W = 1, V = 0.5,  K = 1."), &Page5[9], 8),
    DotItem(555, {-62, -62, -66, -63, -62}, 83, &Page5[10], "u"),
    DotItem(576, {2, -5, -13, -10, -5}, 83, &Page5[10], "v"),
    DotItem(664, {5, -6, -21, -18, -6}, 83, &Page5[10], "w"),
};

// The pages' words in the body (Times, 20 units) in the text column, which
// stands 20 units further left on tall screens; a title in bold, and the
// words of a line that a formula, a sign or a ring breaks set by their gaps.
constexpr auto TextColumn = TallShift(-20).Truncated();
constexpr SetFont TitleFont = {FixedHeight(23), Times, Bold};

// Plotting by coordinate polylines, and in dark red what it gives.
const TextLine Page2Lines[] = {
    {35, 422, "Итак, поточечные построения в аксонометрии"},
    {15, 442, "также выполняются  координатными  ломаными"},
    {15, 462, "(с той разницей,  что единичные  векторы  вдоль"},
    {15, 482, "аксонометрических  осей  компланарны)."},
};
const TextLine Page2Statement[] = {
    {35, 505, "Аксонометрическое  отображение  обратимо,"},
    {15, 525, "причём  позволяет  обходиться  одной  плоскостью  проекций."},
};
const PageDescription Page2 = {FixedHeight(20), BlackText, Page2Lines};
const PageDescription Page2Conclusion = {FixedHeight(20), DarkRedText, Page2Statement};
MORLIN_PAGE("1.11", Page2);
MORLIN_PAGE("1.11", Page2Conclusion);


// The opening sentence of pages 6 to 9, then each page's title and words.
const TextLine StandardOpeningLines[] = {
    {425, 10, "Наиболее  эффективные  виды аксонометрии за-"},
    {405, 30, "фиксированы в ГОСТ и именуются стандартными,"},
    {405, 50, "или практическими. Среди них:"},
};
const PageDescription StandardOpening = {.height = FixedHeight(20),
                                         .colour = BlackText,
                                         .lines = StandardOpeningLines,
                                         .shift = TextColumn};
MORLIN_PAGE("1.11", StandardOpening);

const TextLine Page6Lines[] = {
    {420, 110, "За счёт коэффициента приведения. объекты, изо-"},
    {405, 130, "бражаемые в данной аксонометрии,  увеличивают-"},
    {405, 150, "ся  на  22%."},
    {423, 170, "На  рис.  изображён  изометрический  куб."},
};
const SetLine Page6Title[] = {{420, 420, 80, BlackText, {{TitleFont, 0, "Приведённая прямоугольная изометрия"}}}};
const PageDescription Page6 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = TextColumn,
                               .setLines = Page6Title};
MORLIN_PAGE("1.11", Page6);

const TextLine Page7Lines[] = {
    {420, 110, "За счёт коэффициента приведения. объекты, изо-"},
    {405, 130, "бражаемые в данной аксонометрии,  увеличивают-"},
    {405, 150, "ся  на  6%."},
    {423, 170, "Данная диметрия может быть фронтальной,  го-"},
    {405, 190, "ризонтальной  или  профильной."},
    {423, 210, "На рис.  изображён  куб во фронтальной прямо-"},
    {405, 230, "угольной  диметрии "},
};
const SetLine Page7Title[] = {{430, 430, 80, BlackText, {{TitleFont, 0, "Приведённая прямоугольная диметрия"}}}};
const PageDescription Page7 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .shift = TextColumn,
                               .setLines = Page7Title};
MORLIN_PAGE("1.11", Page7);

// Pages 8 and 9 name angles: each degree ring (radius 3, its centre five
// units below the line's top) a unit after its number's ink, the comma or
// full stop after it a unit after the ring, the words after a ring a blank
// after it.
constexpr SetRun AngleRing = RingRun(1, 5);
constexpr RunFonts AngleRings = {.ring = 3, .rulePen = ThinPen(Black)};
const TextLine Page8Lines[] = {
    {423, 110, "За счёт косоугольности проецирования  изобра-"},
    {405, 130, "жение вдоль одной оси сжимается.  Эта ось может"},
    {423, 170, "Диметрия может  быть  фронтальной,  горизон-"},
    {405, 190, "тальной  или  профильной."},
    {423, 210, "На рис.  изображён  куб  во  фронтальной  косо-"},
    {405, 250, "(такую разновидность  кавальерной  проекции  на-"},
    {405, 270, "зывают кабинетной проекцией)."},
};
// clang-format off
const SetLine Page8Runs[] = {
    {430, 430, 80, BlackText, {{TitleFont, 0, "Приведённая косоугольная диметрия"}}},
    {405, 405, 150, BlackText, {{RunFont::Body, 0, "быть направлена под углом  45"}, AngleRing,
                                {RunFont::Body, 1, ","}, {RunFont::Body, 5, "60"}, AngleRing,
                                {RunFont::Body, 5, "или  30"}, AngleRing, {RunFont::Body, 1, "."}}},
    {405, 405, 230, BlackText, {{RunFont::Body, 0, "угольной диметрии с направлением оси Y под  45"}, AngleRing}},
};
// clang-format on
const PageDescription Page8 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = TextColumn,
                               .flowFonts = AngleRings,
                               .setLines = Page8Runs};
MORLIN_PAGE("1.11", Page8);

const TextLine Page9Lines[] = {
    {425, 110, "Две  оси  проецируемого на аксонометрическую"},
    {405, 130, "плоскость  декартова   трёхгранника   параллельны"},
    {405, 150, "аксонометрической плоскости, а направление про-"},
    {405, 190, "ент  приведения  равен  1."},
    {425, 210, "Данная  изометрия  может  быть   фронтальной,"},
    {405, 230, "горизонтальной или профильной в зависимости от"},
    {405, 250, "обозначения  аксонометрических  осей."},
    {425, 270, "На рис.  изображён  куб  во  фронтальной  косо-"},
    {405, 290, "угольной изометрии  Эту разновидность кавальер-"},
    {405, 310, "ной  проекции  называют  также   артиллерийской"},
    {405, 330, "проекцией,  что  связано  со  сферой  применения."},
};
// clang-format off
const SetLine Page9Runs[] = {
    {430, 430, 80, BlackText, {{TitleFont, 0, "Косоугольная изометрия"}}},
    {405, 405, 170, BlackText, {{RunFont::Body, 0, "ецирования наклонено под углом 45"}, AngleRing,
                                {RunFont::Body, 1, "."}, {RunFont::Body, 10, "Коэффици-"}}},
};
// clang-format on
const PageDescription Page9 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = TextColumn,
                               .flowFonts = AngleRings,
                               .setLines = Page9Runs};
MORLIN_PAGE("1.11", Page9);

// The radius vectors of a point and of its image: each vector's bar over its
// letter, its index a unit after the letter's ink (after the prime of an
// image's vector), the next term two blanks after the index as the terms
// stand apart within their strings.
constexpr double TermSpace = 10;
constexpr SetFont Term = {FixedHeight(21), Times, Italic};
constexpr SetFont TermIndex = {FixedHeight(15), Times, Italic};
// clang-format off
const SetLine RadiusVectors[] = {
    {70, 70, 345, BlackText, {{Term, 0, "R"}, BarOverLetters(0, 1), {TermIndex, 1, "A", 10},
                              {Term, TermSpace, "=  x e"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "x", 9},
                              {Term, TermSpace, "+  y e"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "y", 9},
                              {Term, TermSpace, "+  z e"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "z", 9},
                              {Term, 1, ","}}},
    {70, 70, 395, BlackText, {{Term, 0, "R"}, BarOverLetters(0, 1), {TermIndex, 1, "A'", 10},
                              {Term, TermSpace, "=  x e'"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "x", 10},
                              {Term, TermSpace, "+  y e'"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "y", 10},
                              {Term, TermSpace, "+  z e'"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "z", 10},
                              {Term, 1, ","}}},
};
// clang-format on
const PageDescription RadiusVectorLines = {.height = FixedHeight(20),
                                           .colour = BlackText,
                                           .lines = {},
                                           .setLines = RadiusVectors};

// The coefficients of distortion: the ratio of each axis's unit vector's
// image to the vector, each index a unit after its letter (or prime), the
// bar after the index.
constexpr SetFont Ratio = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Coefficients[] = {
    {415, 415, 130, BlackText, {{Ratio, 0, "u = |e'"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "x", 9},
                                {Ratio, 1, "| : |e"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "x", 9},
                                {Ratio, 1, "|,"}}},
    {540, 540, 130, BlackText, {{Ratio, 0, "v = |e'"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "y", 9},
                                {Ratio, 1, "| : |e"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "y", 9},
                                {Ratio, 1, "|,"}}},
    {665, 665, 130, BlackText, {{Ratio, 0, "w = |e'"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "z", 9},
                                {Ratio, 1, "| : |e"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "z", 9},
                                {Ratio, 1, "|"}}},
};
// clang-format on
const PageDescription CoefficientLines = {.height = FixedHeight(20),
                                          .colour = BlackText,
                                          .lines = {},
                                          .setLines = Coefficients};

}  // namespace

void Text1_11Page1() {
    PrintItems(Page1);
    PrintPage(RadiusVectorLines);
}
void Text1_11Page2() {
    PrintPage(Page2);
    PrintPage(Page2Conclusion);
}
void Text1_11Page3() {
    PrintItems(Page3);
    PrintPage(CoefficientLines);
}
void Text1_11Page4() {
    PrintItems(Page4);
    PrintPage(Page4AngleLines);
}
void Text1_11Page5() { PrintItems(Page5); }
void Text1_11Page6() {
    PrintPage(StandardOpening);
    PrintPage(Page6);
}
void Text1_11Page7() {
    PrintPage(StandardOpening);
    PrintPage(Page7);
}
void Text1_11Page8() {
    PrintPage(StandardOpening);
    PrintPage(Page8);
}
void Text1_11Page9() {
    PrintPage(StandardOpening);
    PrintPage(Page9);
}
