// Illustration 12.5: a regular hexagon with a round hole, given by its view
// from above, built in isometry around a freely chosen centre O: the
// across-flats size along Y, the edges through its ends along X, the
// circumscribed diameter along X, the closing edges, then the plate's
// thickness with the hole's rims, a clean picture and a shaded one.
// Design units.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The axes' origin and ends; the centre of the view from above and its
// vertices (V0 at the right, V1 and V2 at the top); the ends 1', 2' of the
// size across flats in the view and 1, 2 in the isometry; the isometric
// hexagon's centre O, that of the hole's lower rim O1, and the isometric
// hexagon H0 ... H5, the images of V0 ... V5.
// clang-format off
enum : int {
    Origin, XAxisEnd, YAxisEnd, ZAxisEnd, OPlan, V0, V1, V2, V3, V4, V5, Point1Plan, Point2Plan, Point1, Point2, O,
    O1, H0, H1, H2, H3, H4, H5, PointCount,
};
// clang-format on
PointTable<PointCount> Points;
const View d(DesignUnits, Points, Projection::Plan);

// The circumradius, the hole's radius and the plate's thickness; the
// axes' origin and length; the centres of the view from above and of the
// isometric hexagon.
constexpr double Circumradius = 120, RadiusOfHole = 35, Thickness = 30;
constexpr Pt OriginGiven = {200, 170}, OPlanGiven = {200, 430}, OGiven = {172, 140};
constexpr double AxisLength = 160;
// The hexagon's sides; the view's centre lines run past the hexagon by
// CentreLineRunOut; the picture is cleared up to PictureRight, short of the
// page.
constexpr int Sides = 6;
constexpr double CentreLineRunOut = 10, PictureRight = 400;
// The hole's rim in isometry: the ellipse of semi-axes 1.22 and 0.71 of its
// radius; the lower rim is seen between the slopes -RimSeenSlope and
// RimSeenSlope from its centre.
constexpr double HoleSemiMajorAxis = 1.22 * RadiusOfHole, HoleSemiMinorAxis = 0.71 * RadiusOfHole;
constexpr double RimSeenSlope = 0.44;
// The shaded plate: the hole's wall in WallStrokes strokes a degree apart,
// from WallLight at the right darker by WallShadeStep a stroke, each
// WallStrokeWidth wide; the top face in TopFace; the side faces, to
// SideFaceDepth below the top, in lighter to darker greys; the picture
// cleared to ShadedClearBelowY below the Y axis's end.
constexpr int WallStrokes = 180, WallStrokeWidth = 2;
constexpr double WallShadeStep = 0.425;
constexpr int WallLight[] = {232, 228, 231};
constexpr FillColour TopFace = {213, 208, 212};
constexpr FillColour SideFaces[] = {{232, 229, 231}, {211, 206, 210}, {194, 189, 193}};
constexpr double SideFaceDepth = 32, ShadedClearBelowY = 20;
Pt P(int i) { return d.Stored(i); }

// The names: the axes' letters; the centres O' and O; the ends of the size
// across flats in the view and in the isometry; those of the circumscribed
// diameter; O1 below O, its index after the letter.
const TableLabel AxisLetters[] = {{XAxisEnd, 5, 3, "X"}, {YAxisEnd, 5, 3, "Y"}, {ZAxisEnd, 5, 0, "Z"}};
const TableLabel CentreNames[] = {{OPlan, 5, 3, "O'"}, {O, -3, -20, "O"}};
const TableLabel AcrossFlatsNumbers[] = {{Point1Plan, -5, -20, "1'"},
                                         {Point1, -15, -12, "1"},
                                         {Point2Plan, -3, 3, "2'"},
                                         {Point2, 7, -3, "2"}};
const TableLabel DiameterNumbers[] = {{V0, 7, -10, "3'"}, {H3, 4, 3, "4"}, {V3, -16, -10, "4'"}, {H0, 8, -12, "3"}};
const TableLabel LowerCentreName[] = {{O, -19, 25, "O"}};
const TableLabel LowerCentreIndex[] = {{O, -9, 35, "1"}};
Pt BelowByThickness(int i) { return P(i) + Pt{0, Thickness}; }

// Entries left and right := the ends of the segment through entry `middle`
// along slope k of half-length s: the end of smaller x first.
void SegmentOfLength(int middle, double k, double s, int left, int right) {
    const Crossings leftAndRight = PointsAlong(P(middle), k, s);
    d.Set(left, leftAndRight.a);
    d.Set(right, leftAndRight.b);
}

double SlopeOfXAxis() { return d.Slope(Origin, XAxisEnd); }
double SlopeOfYAxis() { return d.Slope(Origin, YAxisEnd); }
// The view's vertical centre line and half the size across flats.
double CentreLineX() { return (Points[V1].x + Points[V2].x) / 2; }
double HalfAcrossFlats() { return (Points[V5].y - Points[V1].y) / 2; }

// The isometric axes; the hexagon's view from above about O'; the size
// across flats 1'2' laid along Y through O as 12; the edges through 1 and 2
// and the circumscribed diameter through O along X, each as long as in the
// view; O1 a thickness below O.
void Construct() {
    d.Set(Origin, OriginGiven);
    const double sin60 = std::sin(2 * Pi / Sides), cos60 = std::cos(2 * Pi / Sides), l = AxisLength;
    d.Set(ZAxisEnd, P(Origin) + Pt{0, -l});
    d.Set(XAxisEnd, P(Origin) + Pt{-l * sin60, l * cos60});
    d.Set(YAxisEnd, P(Origin) + Pt{l * sin60, l * cos60});
    d.Set(OPlan, OPlanGiven);
    for (int k = 0; k < Sides; ++k)
        d.Set(V0 + k, Points[OPlan].x + Circumradius * std::cos(k * 2 * Pi / Sides),
              Points[OPlan].y - Circumradius * std::sin(k * 2 * Pi / Sides));
    d.Set(Point1Plan, CentreLineX(), Points[V1].y);
    d.Set(Point2Plan, CentreLineX(), Points[V5].y);
    d.Set(O, OGiven);
    SegmentOfLength(O, SlopeOfYAxis(), HalfAcrossFlats(), Point1, Point2);
    d.Set(O1, BelowByThickness(O));
    SegmentOfLength(Point1, SlopeOfXAxis(), (Points[V1].x - Points[V2].x) / 2, H2, H1);
    SegmentOfLength(Point2, SlopeOfXAxis(), (Points[V1].x - Points[V2].x) / 2, H4, H5);
    SegmentOfLength(O, SlopeOfXAxis(), (Points[V0].x - Points[V3].x) / 2, H3, H0);
}

void AxesXYZ() {
    Select(ThinPen(Black));
    d.Line(Origin, ZAxisEnd);
    d.Line(Origin, XAxisEnd);
    d.Line(Origin, YAxisEnd);
}
void AxisLettersXYZ() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, AxisLetters);
}
void ViewOutline() {
    d.Polygon({V0, V1, V2, V3, V4, V5});
    d.Dot(OPlan, RadiusOfHole);
}
void UpperRim() { d.Ellipse(P(O), HoleSemiMajorAxis, HoleSemiMinorAxis); }
void LowerRimVisible() {
    d.Arc(P(O1), HoleSemiMajorAxis, HoleSemiMinorAxis, -RimSeenSlope, RimSeenSlope, FirstToFirst);
}

// Equal-part ticks at the quarter points of the segment between entries a
// and b: a stroke from (dx0, dy0) to (dx1, dy1) about each.
void TicksOnSide(int a, int b, double dx0, double dy0, double dx1, double dy1) {
    Select(ThinPen(Black));
    for (double t : {0.25, 0.75}) d.Tick(PointAt(P(a), P(b), t), dx0, dy0, dx1, dy1);
}

void Given() {
    SetCaption("    12.5  Многоугольники");
    Construct();
    AxesXYZ();
    Select(ThickPen(Teal));
    ViewOutline();
    Select(AxisPen);
    d.Line(Point1Plan, Point2Plan);
    d.Line(V0, V3);
    AxisLettersXYZ();
    Text12_5Page1();
}

void CentreAndAxisLine() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {OPlan, O}, 3);
    d.Line(Point1Plan, Point2Plan);
    d.Line(Point1, Point2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Plan, Point2Plan, Point1, Point2}, 3);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, CentreNames);
    d.Labels(16, Times, Regular, AcrossFlatsNumbers);
}

void SideTwoOne() {
    Select(ThickPen(DarkBlue));
    d.Line(V1, V2);
    d.Line(H1, H2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Plan, Point1}, 3);
    TicksOnSide(V1, V2, -3, 6, 3, -6);
    TicksOnSide(H1, H2, 0, 7, 0, -7);
}

void SideFourFive() {
    Select(ThickPen(DarkBlue));
    d.Line(V4, V5);
    d.Line(H4, H5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2Plan, Point2}, 3);
}

void DiagonalThroughO() {
    Select(ThinPen(Red));
    d.Line(V0, V3);
    d.Line(H3, H0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V0, V3, H3, H0}, 3);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, DiameterNumbers);
}

void Verticals() {
    for (int i : {H2, H3, H4, H5}) d.Line(P(i), BelowByThickness(i));
}
void LowerPath() { d.Path({BelowByThickness(H2), BelowByThickness(H3), BelowByThickness(H4), BelowByThickness(H5)}); }

void Prism() {
    ClearUpToPage(PictureRight, 0);
    AxesXYZ();
    Select(ThickPen(DarkBlue));
    ViewOutline();
    d.Line(H1, H2);
    d.Line(H4, H5);
    d.Path({H1, H0, H5});
    d.Path({H2, H3, H4});
    UpperRim();
    Verticals();
    LowerPath();
    LowerRimVisible();
    Select(AxisPen);
    d.Line(Pt{CentreLineX(), Points[V1].y - CentreLineRunOut}, Pt{CentreLineX(), Points[V5].y + CentreLineRunOut});
    d.Line(Pt{Points[V0].x + CentreLineRunOut, Points[V0].y}, Pt{Points[V3].x - CentreLineRunOut, Points[V0].y});
    AxisLettersXYZ();
}

// The shaded plate: the hole's inner wall from light at the right to dark
// at the left, the top face around the hole, the three side faces.
void ShadedPrism() {
    const auto low = [](int i) { return P(i) + Pt{0, SideFaceDepth}; };
    WhiteRect(0, 0, PictureRight, Points[YAxisEnd].y + ShadedClearBelowY);
    for (int j = 0; j < WallStrokes; ++j) {
        const int shade = static_cast<int>(WallShadeStep * j);
        SelectTempPen(SecondTemporaryPen, WallStrokeWidth,
                      FillColour(WallLight[0] - shade, WallLight[1] - shade, WallLight[2] - shade));
        const double a = Radians(j);
        const Pt wall = P(O) + Pt{HoleSemiMajorAxis * std::cos(a), -HoleSemiMinorAxis * std::sin(a)};
        d.Line(wall, wall + Pt{0, Thickness});
        ReleaseTempPen(SecondTemporaryPen, ThinPen(Grey));
    }
    Select(ThinPen(Grey));
    BeginClipPath();
    d.Polygon({P(H1), P(H2), P(H3), P(H4), P(H5), P(H0)});
    UpperRim();
    ClipToPath();
    SelectTempBrush(TopFace);
    FillClipRegion();
    ReleaseTempBrush(ColorBrush(White));
    RemoveClip();
    // The three visible side faces.
    d.FilledFace(SideFaces[0], {P(H2), low(H2), low(H3), P(H3)});
    d.FilledFace(SideFaces[1], {P(H3), low(H3), low(H4), P(H4)});
    d.FilledFace(SideFaces[2], {P(H4), low(H4), low(H5), P(H5)});
    Select(ThinPen(Grey));
    LowerRimVisible();
    UpperRim();
    d.Path({H2, H1, H0, H5});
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
const PageDescription Page = {HeightAbove165(20.5, 20), BlackText, PageLines};
MORLIN_PAGE("12.5", Page);

}  // namespace

void Text12_5Page1() { PrintPage(Page); }

namespace {

void SidesAtVertex0() {
    Select(ThickPen(DarkBlue));
    d.Path({V1, V0, V5});
    d.Path({H1, H0, H5});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V0, H0}, 3);
}

void SidesAtVertex3() {
    Select(ThickPen(DarkBlue));
    d.Path({V2, V3, V4});
    d.Path({H2, H3, H4});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V3, H3}, 3);
}

void HoleInBothViews() {
    Select(ThickPen(DarkBlue));
    UpperRim();
    d.Circle(P(OPlan), RadiusOfHole);
}

void VerticalEdges() {
    Verticals();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {H0, H3}, 3);
}

void LowerOutline() {
    Select(ThickPen(DarkBlue));
    LowerPath();
}

void HoleCentreBelow() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line(O, O1);
    d.Dot(O1, 3);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, LowerCentreName);
    d.Labels(14, Times, Regular, LowerCentreIndex);
}

void LowerRimOfHole() {
    Select(ThickPen(DarkBlue));
    LowerRimVisible();
    Select(DottedPen(Blue));
    d.Arc(P(O1), HoleSemiMajorAxis, HoleSemiMinorAxis, RimSeenSlope, -RimSeenSlope, FirstToFirst);
}

const StepRoutine Steps[] = {
    Given,           CentreAndAxisLine, SideTwoOne,   SideFourFive,    DiagonalThroughO, SidesAtVertex0, SidesAtVertex3,
    HoleInBothViews, VerticalEdges,     LowerOutline, HoleCentreBelow, LowerRimOfHole,   Prism,          ShadedPrism,
};

}  // namespace

void Illustration12_5() { RunStep(Steps); }
