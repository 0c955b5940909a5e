// Illustration 5.24: the dihedral angle of two planes given by triangles
// ABC and ABD with the common edge AB, by two changes of projection planes:
// the first new frontal plane parallel to AB, the second new horizontal
// plane perpendicular to it, where both planes are projecting and the angle
// between their traces is the dihedral angle.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans and the new views drawn over the plan in tx/ty,
// front views in tx/tz.  The corners A, B, C, D (step 0 keeps where B''C''
// crosses A''D'' in the first entry after them, steps 1-8 the start of the
// first new axis X1 there); the end of X1; the feet of A-D on X1 and their
// new views A1-D1; where X2 crosses the line A1B1 (step 4 keeps there
// where B1C1 meets A1D1); the ends of X2; the feet of C1 and D1 on X2; the
// second new views A2 (= B2), C2, D2; the corners of the right-angle signs
// on X1 and on X2 (four entries each); the middles of the equal distances
// for their "~" marks (step 3 keeps the middles of the heights of A-D,
// with their strokes' positions in the new view, in the first four).
// clang-format off
enum : int {
    A = 1, B, C, D, X1Start, X1End, AOnX1 = 11, BOnX1, COnX1, DOnX1, A1, B1, C1, D1, X2OnAB = 20, X2Start, X2End,
    COnX2, DOnX2, A2, C2, D2, SignOnX1 = 30, SignOnX2 = 34, TildesOfD2 = 40, TildesOfC2, TildesOfA2, TildesOfD,
    TildesOfC, TildesOfA, CrossBCAD = X1Start, CrossB1C1A1D1 = X2OnAB, StrokesOfA = TildesOfD2,
};
// clang-format on

// Point i = (x, y) + the vector of length r along the slope k (to +x).
// The slopes of A'B' (the first new axis runs parallel to it) and of AB in
// the first new view (the second new axis runs perpendicular to it).
double SlopeABPlan, SlopeAB1;

void Offset(int i, double x, double y, double k, double r, double sign = 1) {
    const Pt step = SlopeVector(k, r);
    tx[i] = x + sign * step.x;
    ty[i] = y + sign * step.y;
}
// The right-angle sign at entry `vertex` on an axis of slope k: Q1 along the
// axis, Q2 across it, Q3 = Q1 moved across, 13 units each, the crossings
// `picks` names (Q1 the sign's first end, Q3 its corner, Q2 its other end);
// corners and the dot's centre into entries first..first + 3.
void RightSign(int vertex, double k, SignCornerPicks picks, int first) {
    const double r = 13 * ScaleY;
    PointAlong(plan, first, vertex, k, r, picks.from);
    PointAlong(plan, first + 1, vertex, -1 / k, r, picks.to);
    PointAlong(plan, first + 2, first, -1 / k, r, picks.corner);
    SetMidpoint(plan, first + 3, first, first + 1);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path({first, first + 2, first + 1});
    plan.Dot(first + 3, 2);
}

// Equal-length strokes on the heights of A, B, C, D (i = 0..3): in the
// frontal view from
// (x - 8, y + startDy) to (x + 8, y + endDy), on the transferred height from
// (x + startDx, y + startDy) to (x + endDx, y + endDy).
struct FrontStroke {
    double startDy, endDy;
};
struct NewStroke {
    double startDx, startDy, endDx, endDy;
};
const FrontStroke FrontA[] = {{-3, 0}, {-9, -6}, {3, 6}, {9, 12}};
const FrontStroke FrontB[] = {{-3, 3}};
const FrontStroke FrontC[] = {{2, 8}, {-4, 2}, {8, 14}};
const FrontStroke FrontD[] = {{-6, 0}, {0, 6}};
const NewStroke NewA[] = {{-8, 3, 8, -3}, {-4, 8, 12, 2}, {-12, -2, 4, -8}, {-16, -7, 0, -13}};
const NewStroke NewB[] = {{-8, 3, 8, -3}};
const NewStroke NewC[] = {{-8, 3, 8, -3}, {-4, 8, 12, 2}, {-12, -2, 4, -8}};
const NewStroke NewD[] = {{-6, 5, 10, -1}, {-10, 0, 6, -6}};
struct HeightStrokes {
    const FrontStroke* front;
    int frontCount;
    const NewStroke* fresh;
    int newCount;
};
const HeightStrokes Strokes[] = {{FrontA, 4, NewA, 4},
                                 {FrontB, 1, NewB, 1},
                                 {FrontC, 3, NewC, 3},
                                 {FrontD, 2, NewD, 2}};

void FrontStrokes(int i) {
    const HeightStrokes& s = Strokes[i];
    const double x = tx[A + i], y = tz[StrokesOfA + i];
    Select(ThinPen(Red));
    for (int i = 0; i < s.frontCount; ++i)
        DrawLine(x - Sx(8), y + Sy(s.front[i].startDy), x + Sx(8), y + Sy(s.front[i].endDy));
}
void NewStrokes(int i) {
    const HeightStrokes& s = Strokes[i];
    const double x = tx[StrokesOfA + i], y = ty[StrokesOfA + i];
    Select(ThinPen(Red));
    for (int i = 0; i < s.newCount; ++i)
        DrawLine(x + Sx(s.fresh[i].startDx), y + Sy(s.fresh[i].startDy), x + Sx(s.fresh[i].endDx),
                 y + Sy(s.fresh[i].endDy));
}

// n "~" marks from (x, y) + (dx, dy) design units, each further one 4
// pixels left and 7 lower; escapement esc.
void Tildes(double x, double y, int esc, std::initializer_list<OffsetLabel> at) {
    SelectTextColour(GreenText);
    SelectFont(esc, Trunc(32 * ScaleY), Times, Italic);
    for (const OffsetLabel& l : at) TextAt(Trunc(x + l.dx * ScaleX + l.x), Trunc(y + l.dy * ScaleY + l.y), "~");
    ReleaseFont();
}

// ------------------------------------------------------------- text page
// clang-format off
const TextLine Page1Lines[] = {
    {490, 270, "Если  известна  линия  пересечения"},
    {450, 293, "двух  плоскостей,  то  двумя  заменами"},
    {450, 316, "плоскостей  проекций  эту  линию  можно"},
    {450, 339, "перевести  в  проецирующее  положение."},
    {450, 362, "Тогда  обе  плоскости  станут  проеци-"},
    {451, 385, "рующими,  и  двугранный  угол  между"},
    {450, 408, "ними  спроецируется  без  искажения"},
    {450, 431, "как  линейный  угол  между  следами"},
    {451, 454, "этих  проецирующих  плоскостей."},
    {450, 479, "Здесь  первая  новая  фронтальная"},
    {450, 502, "плоскость  параллельна  AB,  а  вторая"},
    {450, 525, "горизонтальная  ей  перпендикулярна."},
};
// clang-format on

const PageDescription Page1 = {.height = TwoLevelHeight(22, 21), .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("5.24", Page1);

}  // namespace

void Text5_24Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.24  Угол  между  плоскостями");
    OriginY = Sy(180);
    StoreAxisPoint(A, 40, 105, 180);
    StoreAxisPoint(B, 215, 30, 25);
    StoreAxisPoint(C, 180, 155, 105);
    StoreAxisPoint(D, 294, 65, 80);
    const double slopeBCFront = front.Slope(B, C);
    const double slopeADFront = front.Slope(A, D);
    front.Meet(CrossBCAD, B, slopeBCFront, A, slopeADFront);
    Line(ThinPen(Black), Sx(5), OriginY, Sx(330), OriginY);
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    PolygonOf({{tx[A], tz[A]}, {tx[B], tz[B]}, {tx[C], tz[C]}});
    PolygonOf({{tx[A], ty[A]}, {tx[B], ty[B]}, {tx[C], ty[C]}});
    Select(CreamBrush);
    PolygonOf({{tx[A], ty[A]}, {tx[C], ty[C]}, {tx[B], ty[B]}, {tx[D], ty[D]}});
    PolygonOf({{tx[A], tz[A]}, {tx[B], tz[B]}, {tx[D], tz[D]}});
    front.Line(DashedPen(Blue), CrossBCAD, B);
    for (int i = 0; i < 4; ++i) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i}, 2);
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i}, 2);
    }
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{tx[A], ty[A], -10, -24, "A'"},
            {tx[B], ty[B], 7, -17, "B'"},
            {tx[C], ty[C], -23, -16, "C '"},
            {tx[D], ty[D], 8, -18, "D '"},
            {tx[A], tz[A], -12, -24, "A''"},
            {tx[B], tz[B], 10, -3, "B''"},
            {tx[C], tz[C], 10, -14, "C ''"},
            {tx[D], tz[D], 9, -16, "D ''"}});
    Labels(21, Times, Regular, {{0, OriginY, 12, 5, "X"}});
    Text5_24Page1();
}

void FirstNewAxis() {
    SlopeABPlan = plan.Slope(A, B);
    tx[X1Start] = tx[A] + Sx(25);
    ty[X1Start] = ty[A] + Sy(140);
    ty[X1End] = ty[B] + Sy(55);
    tx[X1End] = tx[X1Start] + (ty[X1End] - ty[X1Start]) / SlopeABPlan;
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -10, 5, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 6, 14, "1"}});
}

void LinksToFirstAxis() {
    for (int i = 0; i < 4; ++i) plan.Meet(AOnX1 + i, A + i, -1 / SlopeABPlan, X1Start, SlopeABPlan);
    Select(ThinPen(DarkGreen));
    for (int i = 0; i < 4; ++i) plan.Line(A + i, AOnX1 + i);
    RightSign(AOnX1, SlopeABPlan, {LargerX, SmallerX, SmallerX}, SignOnX1);
    for (int i = 0; i < 4; ++i) plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i}, 2);
}

void NewFrontalView() {
    for (int i = 0; i < 4; ++i) {
        const Crossings ends = PointsAlong({tx[AOnX1 + i], ty[AOnX1 + i]}, -1 / SlopeABPlan, OriginY - tz[A + i]);
        plan.Set(A1 + i, ends.b);
        tz[StrokesOfA + i] = (tz[A + i] + OriginY) / 2;
        SetMidpoint(plan, StrokesOfA + i, A1 + i, AOnX1 + i);
    }
    Select(ThickPen(Red));
    for (int i = 0; i < 4; ++i) {
        DrawLine(tx[A + i], tz[A + i], tx[A + i], OriginY);
        plan.Line(A1 + i, AOnX1 + i);
    }
    for (int i = 0; i < 4; ++i) {
        FrontStrokes(i);
        NewStrokes(i);
    }
    for (int i = 0; i < 4; ++i) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i}, 2);
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1 + i}, 2);
    }
    plan.Labels(20, Times, Italic,
                {{A1, 10, -5, "A''"}, {B1, -32, -6, "B''"}, {C1, 7, -7, "C ''"}, {D1, 7, -7, "D ''"}});
    plan.Labels(15, Times, Regular, {{A1, 22, 5, "1"}, {B1, -20, 4, "1"}, {C1, 21, 3, "1"}, {D1, 21, 3, "1"}});
}

void NewFrontalFaces() {
    const double slopeFirst = plan.Slope(B1, C1);
    const double slopeSecond = plan.Slope(A1, D1);
    plan.Meet(CrossB1C1A1D1, B1, slopeFirst, A1, slopeSecond);
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    PolygonOf({{tx[A1], ty[A1]}, {tx[B1], ty[B1]}, {tx[C1], ty[C1]}});
    Select(CreamBrush);
    PolygonOf({{tx[B1], ty[B1]}, {tx[D1], ty[D1]}, {tx[CrossB1C1A1D1], ty[CrossB1C1A1D1]}});
    plan.Line(DashedPen(Blue), A1, CrossB1C1A1D1);
    plan.Line(ThickPen(Red), C1, COnX1);
    NewStrokes(C - A);
}

void SecondNewAxis() {
    SlopeAB1 = plan.Slope(A1, B1);
    // The vectors are in pixels already: they are added as they are, so
    // that X2 stays perpendicular to A1''B1'' on every window.
    Offset(X2OnAB, tx[B1], ty[B1], SlopeAB1, 190 * ScaleY);
    Offset(X2End, tx[X2OnAB], ty[X2OnAB], -1 / SlopeAB1, 150 * ScaleY);
    Offset(X2Start, tx[X2OnAB], ty[X2OnAB], -1 / SlopeAB1, 40 * ScaleY, -1);
    plan.Line(ThinPen(Black), X2Start, X2End);
    plan.Labels(21, Times, Regular, {{X2Start, -5, -23, "X"}});
    plan.Labels(15, Times, Regular, {{X2Start, 11, -14, "2"}});
}

void LinksToSecondAxis() {
    plan.Meet(COnX2, X2OnAB, -1 / SlopeAB1, C1, SlopeAB1);
    plan.Meet(DOnX2, X2OnAB, -1 / SlopeAB1, D1, SlopeAB1);
    Select(ThinPen(Green));
    plan.Line(C1, COnX2);
    plan.Line(D1, DOnX2);
    plan.Line(B1, X2OnAB);
    RightSign(X2OnAB, SlopeAB1, {SmallerX, SmallerX, SmallerX}, SignOnX2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B1, C1, D1}, 2);
}

void EdgeViewsOfFaces() {
    const double depthA = std::hypot(tx[A] - tx[AOnX1], ty[A] - ty[AOnX1]);
    const double depthC = std::hypot(tx[C] - tx[COnX1], ty[C] - ty[COnX1]);
    const double depthD = std::hypot(tx[D] - tx[DOnX1], ty[D] - ty[DOnX1]);
    Offset(A2, tx[X2OnAB], ty[X2OnAB], SlopeAB1, depthA);
    Offset(C2, tx[COnX2], ty[COnX2], SlopeAB1, depthC);
    Offset(D2, tx[DOnX2], ty[DOnX2], SlopeAB1, depthD);
    SetMidpoint(plan, TildesOfD2, D2, DOnX2);
    SetMidpoint(plan, TildesOfC2, C2, COnX2);
    SetMidpoint(plan, TildesOfA2, A2, X2OnAB);
    SetMidpoint(plan, TildesOfD, D, DOnX1);
    SetMidpoint(plan, TildesOfC, C, COnX1);
    SetMidpoint(plan, TildesOfA, A, AOnX1);
    Select(ThickPen(DarkGreen));
    plan.Line(C2, COnX2);
    plan.Line(D2, DOnX2);
    plan.Line(A2, X2OnAB);
    plan.Line(A, AOnX1);
    plan.Line(C, COnX1);
    plan.Line(D, DOnX1);
    Select(ThickPen(DarkBlue));
    plan.Line(C2, A2);
    plan.Line(D2, A2);
    for (int i = 0; i < 4; ++i) plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A2, C2, D2}, 2);
    // The equal distances: one, two and three marks for D, C and A.
    Tildes(tx[TildesOfD2], ty[TildesOfD2], 0, {{0, 0, -7, -17, ""}});
    Tildes(tx[TildesOfC2], ty[TildesOfC2], 0, {{0, 0, -7, -17, ""}, {-4, 7, -7, -17, ""}});
    Tildes(tx[TildesOfA2], ty[TildesOfA2], 0, {{0, 0, -7, -17, ""}, {-4, 7, -7, -17, ""}, {-8, 14, -7, -17, ""}});
    Tildes(tx[TildesOfD], ty[TildesOfD], 600, {{0, 0, -23, -4, ""}});
    Tildes(tx[TildesOfC], ty[TildesOfC], 600, {{0, 0, -20, 0, ""}, {0, 0, -25, -7, ""}});
    Tildes(tx[TildesOfA], ty[TildesOfA], 600, {{0, 0, -20, 0, ""}, {0, 0, -25, -7, ""}, {0, 0, -15, 7, ""}});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{A2, -12, -25, "A'  = B'"}, {D2, 7, -7, "D '"}, {C2, 7, -7, "C '"}});
    plan.Labels(15, Times, Regular, {{A2, -1, -16, "2"}, {A2, 41, -16, "2"}, {D2, 21, 3, "2"}, {C2, 21, 3, "2"}});
}

void DihedralAngle() {
    const double slopeFaceD = plan.Slope(A2, D2);
    const double slopeFaceC = plan.Slope(A2, C2);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(tx[A2], ty[A2], 25 * ScaleY, slopeFaceD, slopeFaceC, SecondToFirst);
    plan.Labels(22, Symbol, Regular, {{A2, 3, 17, "a"}});
}

const StepRoutine Steps[] = {Given,         FirstNewAxis,      LinksToFirstAxis, NewFrontalView, NewFrontalFaces,
                             SecondNewAxis, LinksToSecondAxis, EdgeViewsOfFaces, DihedralAngle};

}  // namespace

void Illustration5_24() { RunStep(Steps); }
