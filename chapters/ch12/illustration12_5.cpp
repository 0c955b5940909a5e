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

Pt Origin, XAxisEnd, YAxisEnd, ZAxisEnd;
double SlopeOfXAxis, SlopeOfYAxis;
Pt OPlan;                             // centre of the view from above
double Circumradius, RadiusOfHole;    // circumradius and the hole's radius
Pt V[6];                              // the view's vertices, V0 at the right, V1 and V2 at the top
double CentreLineX, HalfAcrossFlats;  // the view's vertical centre line and half the size across flats
Pt Point1, Point2, Point1Plan, Point2Plan;
Pt O, O1;          // the isometric hexagon's centre and that of the hole's lower rim
Pt H[6];           // the isometric hexagon 20 ... 25, the images of V0 ... V5
double Thickness;  // the plate's thickness, device pixels

double HoleSemiMajorAxis() { return 1.22 * RadiusOfHole; }
double HoleSemiMinorAxis() { return 0.71 * RadiusOfHole; }
Pt BelowByThickness(const Pt& p) { return {p.x, p.y + Thickness}; }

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
    ZAxisEnd = {Origin.x, Origin.y - l};
    XAxisEnd = {Origin.x - l * sin60, Origin.y + l * cos60};
    YAxisEnd = {Origin.x + l * sin60, Origin.y + l * cos60};
    SlopeOfYAxis = (YAxisEnd.y - Origin.y) / (YAxisEnd.x - Origin.x);
    SlopeOfXAxis = (XAxisEnd.y - Origin.y) / (XAxisEnd.x - Origin.x);
    OPlan = {200 * ScaleX, 430 * ScaleY};
    Circumradius = 120 * ScaleX;
    RadiusOfHole = 35 * ScaleX;
    for (int k = 0; k < 6; ++k)
        V[k] = {double(Trunc(OPlan.x + Circumradius * std::cos(k * Pi / 3))),
                double(Trunc(OPlan.y - Circumradius * std::sin(k * Pi / 3)))};
    CentreLineX = (V[1].x + V[2].x) / 2;
    HalfAcrossFlats = (V[5].y - V[1].y) / 2;
    Point1Plan = {CentreLineX, V[1].y};
    Point2Plan = {CentreLineX, V[5].y};
    O = {172 * ScaleX, 140 * ScaleY};
    SegmentOfLength(O, SlopeOfYAxis, HalfAcrossFlats, Point1, Point2);
    Thickness = 30 * ScaleY;
    O1 = BelowByThickness(O);
}

void AxesXYZ() {
    Select(ThinPen(Black));
    Line(Origin, ZAxisEnd);
    Line(Origin, XAxisEnd);
    Line(Origin, YAxisEnd);
}
void AxisLettersXYZ() {
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{XAxisEnd.x, XAxisEnd.y, 5, 3, "X"},
            {YAxisEnd.x, YAxisEnd.y, 5, 3, "Y"},
            {ZAxisEnd.x, ZAxisEnd.y, 5, 0, "Z"}});
}
void ViewOutline() {
    POINT pts[6];
    for (int k = 0; k < 6; ++k) pts[k] = {Trunc(V[k].x), Trunc(V[k].y)};
    DrawPolygon(pts, 6);
    DrawCircle(OPlan.x, OPlan.y, RadiusOfHole);
}
void UpperRim() { EllipseOutline({O.x, O.y}, HoleSemiMajorAxis(), HoleSemiMinorAxis()); }
void LowerRimVisible() {
    DrawEllipseArcBetweenSlopes(O1.x, O1.y, HoleSemiMajorAxis(), HoleSemiMinorAxis(), -0.44, 0.44, FirstToFirst);
}

// Equal-part ticks at the quarter points of a segment: a stroke from
// (dx0, dy0) to (dx1, dy1) about each.
void TicksOnSide(const Pt& a, const Pt& b, double dx0, double dy0, double dx1, double dy1) {
    Select(ThinPen(Black));
    for (double t : {0.25, 0.75}) {
        const Pt q = {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y};
        DrawLine(q.x + dx0 * ScaleX, q.y + dy0 * ScaleY, q.x + dx1 * ScaleX, q.y + dy1 * ScaleY);
    }
}

void Given() {
    SetCaption("    12.5  Многоугольники");
    SetPolygons();
    AxesXYZ();
    Select(ThickPen(Teal));
    ViewOutline();
    Select(AxisPen);
    Line(Point1Plan, Point2Plan);
    Line(V[0], V[3]);
    AxisLettersXYZ();
    Text12_5Page1();
}

void CentreAndAxisLine() {
    Dots(ThinPen(Red), ColorBrush(Red), {OPlan, O}, FloatScaled{3});
    Line(Point1Plan, Point2Plan);
    Line(Point1, Point2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Plan, Point2Plan, Point1, Point2}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{OPlan.x, OPlan.y, 5, 3, "O'"}, {O.x, O.y, -3, -20, "O"}});
    Labels(16, Times, Regular,
           {{Point1Plan.x, Point1Plan.y, -5, -20, "1'"},
            {Point1.x, Point1.y, -15, -12, "1"},
            {Point2Plan.x, Point2Plan.y, -3, 3, "2'"},
            {Point2.x, Point2.y, 7, -3, "2"}});
}

void SideTwoOne() {
    const double h = (V[1].x - V[2].x) / 2;
    SegmentOfLength(Point1, SlopeOfXAxis, h, H[2], H[1]);
    Select(ThickPen(DarkBlue));
    Line(V[1], V[2]);
    Line(H[1], H[2]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Plan, Point1}, FloatScaled{3});
    TicksOnSide(V[1], V[2], -3, 6, 3, -6);
    TicksOnSide(H[1], H[2], 0, 7, 0, -7);
}

void SideFourFive() {
    const double h = (V[1].x - V[2].x) / 2;
    SegmentOfLength(Point2, SlopeOfXAxis, h, H[4], H[5]);
    Select(ThickPen(DarkBlue));
    Line(V[4], V[5]);
    Line(H[4], H[5]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2Plan, Point2}, FloatScaled{3});
}

void DiagonalThroughO() {
    SegmentOfLength(O, SlopeOfXAxis, (V[0].x - V[3].x) / 2, H[3], H[0]);
    Select(ThinPen(Red));
    Line(V[0], V[3]);
    Line(H[3], H[0]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[0], V[3], H[3], H[0]}, FloatScaled{3});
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

void Prism() {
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
    DrawLine(CentreLineX, V[1].y - 10 * ScaleY, CentreLineX, V[5].y + 10 * ScaleY);
    DrawLine(V[0].x + 10 * ScaleX, V[0].y, V[3].x - 10 * ScaleX, V[0].y);
    AxisLettersXYZ();
}

// The points, truncated to whole pixels, into the corners from `into` on.
void PutCorners(POINT* into, std::initializer_list<Pt> pts) {
    for (const Pt& p : pts) *into++ = {Trunc(p.x), Trunc(p.y)};
}

// The shaded plate: the hole's inner wall from light at the right to dark
// at the left, the top face around the hole, the three side faces.
void ShadedPrism() {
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
    DrawRectangle(0, 0, Trunc(400 * ScaleX), Trunc(YAxisEnd.y + 20 * ScaleY));
    for (int j = 0; j < 180; ++j) {
        const int shade = Trunc(0.425 * j);
        SelectTempPen(SecondTemporaryPen, PS_SOLID, 2, RGB(232 - shade, 228 - shade, 231 - shade));
        const double a = Radians(j);
        const double x = O.x + HoleSemiMajorAxis() * std::cos(a), y = O.y - HoleSemiMinorAxis() * std::sin(a);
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

void SidesAtVertex0() {
    Select(ThickPen(DarkBlue));
    Path({V[1], V[0], V[5]});
    Path({H[1], H[0], H[5]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[0], H[0]}, FloatScaled{3});
}

void SidesAtVertex3() {
    Select(ThickPen(DarkBlue));
    Path({V[2], V[3], V[4]});
    Path({H[2], H[3], H[4]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[3], H[3]}, FloatScaled{3});
}

void HoleInBothViews() {
    Select(ThickPen(DarkBlue));
    UpperRim();
    EllipseOutline({OPlan.x, OPlan.y}, RadiusOfHole);
}

void VerticalEdges() {
    Verticals();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H[0], H[3]}, FloatScaled{3});
}

void LowerOutline() {
    Select(ThickPen(DarkBlue));
    LowerPath();
}

void HoleCentreBelow() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(O, O1);
    DrawCircle(O1.x, O1.y, 3 * ScaleY);
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{O.x, O.y, -19, 25, "O"}});
    Labels(14, Times, Regular, {{O.x, O.y, -9, 35, "1"}});
}

void LowerRimOfHole() {
    Select(ThickPen(DarkBlue));
    LowerRimVisible();
    Select(DottedPen(Blue));
    DrawEllipseArcBetweenSlopes(O1.x, O1.y, HoleSemiMajorAxis(), HoleSemiMinorAxis(), 0.44, -0.44, FirstToFirst);
}

const StepRoutine Steps[] = {
    Given,           CentreAndAxisLine, SideTwoOne,   SideFourFive,    DiagonalThroughO, SidesAtVertex0, SidesAtVertex3,
    HoleInBothViews, VerticalEdges,     LowerOutline, HoleCentreBelow, LowerRimOfHole,   Prism,          ShadedPrism,
};

}  // namespace

void Illustration12_5() { RunStep(Steps); }
