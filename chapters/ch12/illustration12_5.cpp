// Illustration 12.5: a regular hexagon with a round hole, given by its view
// from above, built in isometry around a freely chosen centre O: the
// across-flats size along Y, the edges through its ends along X, the
// circumscribed diameter along X, the closing edges, then the plate's
// thickness with the hole's rims, a clean picture and a shaded one.  Points
// are kept in device pixels.
#include "chapters/ch12/ch12_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

Pt Origin, Xend, Yend, Zend;
double kX, kY;
Pt Oview;      // centre of the view from above
double R, r;   // circumradius and the hole's radius
Pt V[6];       // the view's vertices, V0 at the right, V1 and V2 at the top
double Xc, M;  // the view's vertical centre line and half the size across flats
Pt One, Two, OneV, TwoV;
Pt O, O1;      // the isometric hexagon's centre and that of the hole's lower rim
Pt H[6];       // the isometric hexagon 20 ... 25, the images of V0 ... V5
double Thick;  // the plate's thickness, device pixels

double HoleA() { return 1.22 * r; }
double HoleB() { return 0.71 * r; }
Pt BelowByThickness(const Pt& p) { return {p.x, p.y + Thick}; }

void BlueDots(std::initializer_list<Pt> pts) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : pts) DrawCircle(p.x, p.y, 3 * ScaleY);
}

// The ends of the segment through `middle` along slope k of half-length s: the
// end of smaller x first.
void SegmentOfLength(const Pt& middle, double k, double s, Pt& left, Pt& right) {
    const Crossings leftAndRight = PointsAlong(middle, k, s);
    left = {leftAndRight.a.x, leftAndRight.a.y};
    right = {leftAndRight.b.x, leftAndRight.b.y};
}

void SetPolygons() {
    Origin = {200 * ScaleX, 170 * ScaleY};
    const double sin60 = std::sin(Pi / 3), cos60 = std::cos(Pi / 3), l = 160 * ScaleY;
    Zend = {Origin.x, Origin.y - l};
    Xend = {Origin.x - l * sin60, Origin.y + l * cos60};
    Yend = {Origin.x + l * sin60, Origin.y + l * cos60};
    kY = (Yend.y - Origin.y) / (Yend.x - Origin.x);
    kX = (Xend.y - Origin.y) / (Xend.x - Origin.x);
    Oview = {200 * ScaleX, 430 * ScaleY};
    R = 120 * ScaleX;
    r = 35 * ScaleX;
    for (int k = 0; k < 6; ++k)
        V[k] = {double(Trunc(Oview.x + R * std::cos(k * Pi / 3))), double(Trunc(Oview.y - R * std::sin(k * Pi / 3)))};
    Xc = (V[1].x + V[2].x) / 2;
    M = (V[5].y - V[1].y) / 2;
    OneV = {Xc, V[1].y};
    TwoV = {Xc, V[5].y};
    O = {172 * ScaleX, 140 * ScaleY};
    SegmentOfLength(O, kY, M, One, Two);
    Thick = 30 * ScaleY;
    O1 = BelowByThickness(O);
}

void AxesXYZ() {
    Select(ThinPen(Black));
    Line(Origin, Zend);
    Line(Origin, Xend);
    Line(Origin, Yend);
}
void AxisLettersXYZ() {
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{Xend.x, Xend.y, 5, 3, "X"}, {Yend.x, Yend.y, 5, 3, "Y"}, {Zend.x, Zend.y, 5, 0, "Z"}});
}
void ViewOutline() {
    POINT pts[6];
    for (int k = 0; k < 6; ++k) pts[k] = {Trunc(V[k].x), Trunc(V[k].y)};
    DrawPolygon(pts, 6);
    DrawCircle(Oview.x, Oview.y, r);
}
void UpperRim() { EllipseOutline({O.x, O.y}, HoleA(), HoleB()); }
void LowerRimVisible() { DrawEllipseArcBetweenSlopes(O1.x, O1.y, HoleA(), HoleB(), -0.44, 0.44, FirstToFirst); }

// Equal-part ticks at the quarter points of a segment: a stroke from
// (dx0, dy0) to (dx1, dy1) about each.
void TicksOnSide(const Pt& a, const Pt& b, double dx0, double dy0, double dx1, double dy1) {
    Select(ThinPen(Black));
    for (double t : {0.25, 0.75}) {
        const Pt q = {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y};
        DrawLine(q.x + dx0 * ScaleX, q.y + dy0 * ScaleY, q.x + dx1 * ScaleX, q.y + dy1 * ScaleY);
    }
}

void Step0() {
    SetCaption("    12.5  Многоугольники");
    SetPolygons();
    AxesXYZ();
    Select(ThickPen(Teal));
    ViewOutline();
    Select(AxisPen);
    Line(OneV, TwoV);
    Line(V[0], V[3]);
    AxisLettersXYZ();
    Text12_5Page1();
}

void Step1() {
    Dots(ThinPen(Red), ColorBrush(Red), {Oview, O}, FloatScaled{3});
    Line(OneV, TwoV);
    Line(One, Two);
    BlueDots({OneV, TwoV, One, Two});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{Oview.x, Oview.y, 5, 3, "O'"}, {O.x, O.y, -3, -20, "O"}});
    Labels(16, Times, Regular,
           {{OneV.x, OneV.y, -5, -20, "1'"},
            {One.x, One.y, -15, -12, "1"},
            {TwoV.x, TwoV.y, -3, 3, "2'"},
            {Two.x, Two.y, 7, -3, "2"}});
}

void Step2() {
    const double h = (V[1].x - V[2].x) / 2;
    SegmentOfLength(One, kX, h, H[2], H[1]);
    Select(ThickPen(DarkBlue));
    Line(V[1], V[2]);
    Line(H[1], H[2]);
    BlueDots({OneV, One});
    TicksOnSide(V[1], V[2], -3, 6, 3, -6);
    TicksOnSide(H[1], H[2], 0, 7, 0, -7);
}

void Step3() {
    const double h = (V[1].x - V[2].x) / 2;
    SegmentOfLength(Two, kX, h, H[4], H[5]);
    Select(ThickPen(DarkBlue));
    Line(V[4], V[5]);
    Line(H[4], H[5]);
    BlueDots({TwoV, Two});
}

void Step4() {
    SegmentOfLength(O, kX, (V[0].x - V[3].x) / 2, H[3], H[0]);
    Select(ThinPen(Red));
    Line(V[0], V[3]);
    Line(H[3], H[0]);
    BlueDots({V[0], V[3], H[3], H[0]});
    SelectTextColour(BlackText);
    Labels(16, Times, Regular,
           {{V[0].x, V[0].y, 7, -10, "3'"},
            {H[3].x, H[3].y, 4, 3, "4"},
            {V[3].x, V[3].y, -16, -10, "4'"},
            {H[0].x, H[0].y, 8, -12, "3"}});
}

void Verticals() {
    for (int i = 2; i <= 5; ++i) Line(H[i], BelowByThickness(H[i]));
}
void LowerPath() {
    Path({BelowByThickness(H[2]), BelowByThickness(H[3]), BelowByThickness(H[4]), BelowByThickness(H[5])});
}

void Step12() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(400 * ScaleX), ScreenHeight);
    AxesXYZ();
    Select(ThickPen(DarkBlue));
    ViewOutline();
    Line(H[1], H[2]);
    Line(H[4], H[5]);
    Path({H[1], H[0], H[5]});
    Path({H[2], H[3], H[4]});
    UpperRim();
    Verticals();
    LowerPath();
    LowerRimVisible();
    Select(AxisPen);
    DrawLine(Xc, V[1].y - 10 * ScaleY, Xc, V[5].y + 10 * ScaleY);
    DrawLine(V[0].x + 10 * ScaleX, V[0].y, V[3].x - 10 * ScaleX, V[0].y);
    AxisLettersXYZ();
}

// The points, truncated to whole pixels, into the corners from `into` on.
void PutCorners(POINT* into, std::initializer_list<Pt> pts) {
    for (const Pt& p : pts) *into++ = {Trunc(p.x), Trunc(p.y)};
}

// The shaded plate: the hole's inner wall from light at the right to dark
// at the left, the top face around the hole, the three side faces.
void Step13() {
    POINT topFace[6];
    POINT sideFaces[12];  // the three visible side faces, four corners each
    PutCorners(topFace, {H[1], H[2], H[3], H[4], H[5], H[0]});
    const double d = 32 * ScaleY;
    auto low = [d](const Pt& p) { return Pt{p.x, p.y + d}; };
    PutCorners(sideFaces, {H[2], low(H[2]), low(H[3]), H[3]});
    PutCorners(sideFaces + 4, {H[3], low(H[3]), low(H[4]), H[4]});
    PutCorners(sideFaces + 8, {H[4], low(H[4]), low(H[5]), H[5]});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(400 * ScaleX), Trunc(Yend.y + 20 * ScaleY));
    for (int j = 0; j < 180; ++j) {
        const int shade = Trunc(0.425 * j);
        SelectTempPen(SecondTemporaryPen, PS_SOLID, 2, RGB(232 - shade, 228 - shade, 231 - shade));
        const double a = Radians(j);
        const double x = O.x + HoleA() * std::cos(a), y = O.y - HoleB() * std::sin(a);
        DrawLine(x, y, x, y + 30 * ScaleY);
        ReleaseTempPen(SecondTemporaryPen, ThinPen(Grey));
    }
    Select(ThinPen(Grey));
    BeginClipPath();
    DrawPolygon(topFace);
    UpperRim();
    ClipToPath();
    TemporaryBrush.Handle() = CreateSolidBrush(13947093);
    Select(TemporaryBrush);
    DrawRectangle(0, 0, ScreenWidth, ScreenHeight);
    Select(ColorBrush(White));
    DeleteSlot(TemporaryBrush);
    RemoveClip();
    FillFacesTemp(15197672, sideFaces, {0}, 4);
    FillFacesTemp(13815507, sideFaces, {4}, 4);
    FillFacesTemp(12697026, sideFaces, {8}, 4);
    Select(ThinPen(Grey));
    LowerRimVisible();
    UpperRim();
    Path({H[2], H[1], H[0], H[5]});
}

const TextLine PageLines[] = {
    {450, 40, "Построим  правильный  шестиугольник  в"},
    {420, 60, "изометрии  по  его  ортогональной  проекции."},
    {450, 88, "Его  центр  O  в  изометрии  мы  выби-"},
    {420, 108, "раем произвольно. Размер под ключ (диаметр"},
    {420, 128, "вписанной  окружности)  откладываем   вдоль"},
    {420, 148, "оси  Y.  Диаметр  описанной  окружности  от-"},
    {420, 168, "кладываем вдоль оси  X.  Дальнейшее ясно из"},
    {420, 188, "чертежа."},
    {450, 208, "Для  наглядности  шестиугольнику  придана"},
    {420, 228, "толщина и в нём сделано круглое отверстие;"},
    {420, 248, "его  окружность  изображается  эллипсом."},
    {450, 276, "При  построении  в  диметрии  размер  вдоль"},
    {420, 296, "оси  Y  (размер  под  ключ)  умножа-"},
    {420, 316, "ется  на  0.5,  а  представляющий  окружность"},
    {420, 336, "эллипс  имеет  полуоси  1.06 : 0.35."},
};
const PageDescription Page = {TwoLevelHeight(20.5, 20), BlackText, PageLines};
MORLIN_PAGE("12.5", Page);

}  // namespace

void Text12_5Page1() { PrintPage(Page); }

namespace {

void Step5() {
    Select(ThickPen(DarkBlue));
    Path({V[1], V[0], V[5]});
    Path({H[1], H[0], H[5]});
    BlueDots({V[0], H[0]});
}

void Step6() {
    Select(ThickPen(DarkBlue));
    Path({V[2], V[3], V[4]});
    Path({H[2], H[3], H[4]});
    BlueDots({V[3], H[3]});
}

void Step7() {
    Select(ThickPen(DarkBlue));
    UpperRim();
    EllipseOutline({Oview.x, Oview.y}, r);
}

void Step8() {
    Verticals();
    BlueDots({H[0], H[3]});
}

void Step9() {
    Select(ThickPen(DarkBlue));
    LowerPath();
}

void Step10() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(O, O1);
    DrawCircle(O1.x, O1.y, 3 * ScaleY);
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{O.x, O.y, -19, 25, "O"}});
    Labels(14, Times, Regular, {{O.x, O.y, -9, 35, "1"}});
}

void Step11() {
    Select(ThickPen(DarkBlue));
    LowerRimVisible();
    Select(DottedPen(Blue));
    DrawEllipseArcBetweenSlopes(O1.x, O1.y, HoleA(), HoleB(), 0.44, -0.44, FirstToFirst);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
};

}  // namespace

void Illustration12_5() { RunStep(Steps); }
