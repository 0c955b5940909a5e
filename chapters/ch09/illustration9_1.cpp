// Illustration 9.1: a line meets a sphere.  The line m is enclosed in its
// horizontally projecting plane, which cuts the sphere in a circle; a new
// frontal plane parallel to it (axis X1 parallel to m') shows that circle in
// true size, where it meets the line's new projection in M and N; the points
// are carried back to m' and m'', and the visibility of the line is settled
// in each view.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The point table, device pixels (tx, ty the horizontal view, tz the
// frontal one): the sphere's centre C, the ends of m, their feet on the
// axis X1 and the axis's ends; in the new frontal view the ends of m, the
// foot of C on X1 and C itself; the ends 1, 2 of the section circle's
// diameter on m'; M and N in the new view and in the given ones; a point of
// the section circle for the leader of R; and two vectors: the reach along
// the normal n and along the axis of the circle's centre line.
// clang-format off
enum : int {
    C = 0, End1 = 2, End2 = 3, Foot1 = 5, Foot2 = 6, X1Left = 7, X1Right = 8,
    NewEnd1 = 11, NewEnd2 = 12, CFoot = 13, NewC = 14, Chord1 = 15, Chord2 = 16,
    NewM = 20, NewN = 21, M = 22, N = 23, RLeader = 25, NormalReach = 30, AxisReach = 31,
};
// clang-format on

// The sphere's radius; the slopes of m'' and m'; the radius of the circle
// the horizontally projecting plane through m cuts from the sphere.
double SphereRadius, MFrontSlope, MPlanSlope, SectionRadius;

// The unit normal of m' (positive x).
double NormalOfMPlanX, NormalOfMPlanY;

const TextLine PageLines[] = {
    {448, 20, "Чтобы  найти  точки  пересечения"},
    {418, 40, "прямой  со  сферой,  заключим  пря-"},
    {418, 60, "мую  в  проецирующую  плоскость,"},
    {418, 80, "которая  пересечёт  сферу  по  окруж-"},
    {418, 100, "ности.  Выбрав  плоскость  проекций,"},
    {418, 120, "параллельную  этой  вспомогательной"},
    {418, 140, "секущей  плоскости,  получим  иско-"},
    {418, 160, "мые  точки  пересечения  M  и  N."},
    {448, 180, "Видимость  прямой  определяют  по"},
    {418, 200, "конкурирующим  точкам  относительно"},
    {418, 220, "линий  видимости  сферы."},
};

// The two views of the given figure: axis, both outlines with their centre
// dots, m'' and m' (pen 205, brush 75), and their labels.
void SphereAndLineViews(double xHeight) {
    ProjectionAxis(330 * ScaleX);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    EllipseOutline({tx[C], tz[C]}, SphereRadius);
    EllipseOutline({tx[C], ty[C]}, SphereRadius);
    DrawCircle(tx[C], tz[C], 2 * ScaleY);
    DrawCircle(tx[C], ty[C], 2 * ScaleY);
    DrawLine(tx[End1], tz[End1], tx[End2], tz[End2]);
    DrawLine(tx[End1], ty[End1], tx[End2], ty[End2]);
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[End1], tz[End1], 0, -20, "m''"},
              {tx[End1], ty[End1], 20, -40, "m'"},
              {tx[C], tz[C], 0, -22, "C ''"},
              {tx[C], ty[C], 10, -10, "C '"}});
    Labels(xHeight, Times, Regular, {{0, 0, 10, 163, "X"}});
}

void ShiftedRedDot(int i, bool frontal) {
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[i] + ScaleX, (frontal ? tz[i] : ty[i]) + ScaleY}}, FloatScaled{3});
}

const PageDescription Page1 = {.height = BandedHeight(22, 22, 22, 21),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.1", Page1);

}  // namespace

void Text9_1Page1() { PrintPage(Page1); }

namespace {

void GivenSphereAndLine() {
    SetCaption("    9.1  Прямая  и  сфера");
    OriginY = 185 * ScaleY;
    OriginX = 400 * ScaleX;
    StoreViewPoint(C, 180, 285, 100);
    StoreViewPoint(End1, 65, 415, 105);
    StoreViewPoint(End2, 285, 295, 170);
    SphereRadius = 85 * ScaleY;
    SphereAndLineViews(22);
    Text9_1Page1();
}

void LinePlan() { Line(ThickPen(Magenta), tx[End1], ty[End1], tx[End2], ty[End2]); }

void NewAxisX1() {
    MFrontSlope = (tz[End2] - tz[End1]) / (tx[End2] - tx[End1]);
    MPlanSlope = (ty[End2] - ty[End1]) / (tx[End2] - tx[End1]);
    const Pt along = SlopeVector(-1 / MPlanSlope, 1);
    NormalOfMPlanX = along.x;
    NormalOfMPlanY = along.y;
    const double d = 0.7 * SphereRadius;
    tx[Foot1] = tx[End1] + d * NormalOfMPlanX;
    ty[Foot1] = ty[End1] + d * NormalOfMPlanY;
    tx[Foot2] = tx[End2] + d * NormalOfMPlanX;
    ty[Foot2] = ty[End2] + d * NormalOfMPlanY;
    const Pt along2 = SlopeVector(MPlanSlope, 40 * ScaleY);
    tx[X1Left] = tx[Foot1] - along2.x;
    ty[X1Left] = ty[Foot1] - along2.y;
    tx[X1Right] = tx[Foot2] + along2.x;
    ty[X1Right] = ty[Foot2] + along2.y;
    Line(ThinPen(Black), tx[X1Left], ty[X1Left], tx[X1Right], ty[X1Right]);
    Labels(22, Times, Regular, {{tx[X1Left], ty[X1Left], -15, -30, "X"}});
    Labels(16, Times, Regular, {{tx[X1Left], ty[X1Left], 0, -21, "1"}});
}

void NewViewOfLine() {
    const double hP = OriginY - tz[End1], hQ = OriginY - tz[End2];
    tx[NewEnd1] = tx[Foot1] + hP * NormalOfMPlanX;
    ty[NewEnd1] = ty[Foot1] + hP * NormalOfMPlanY;
    tx[NewEnd2] = tx[Foot2] + hQ * NormalOfMPlanX;
    ty[NewEnd2] = ty[Foot2] + hQ * NormalOfMPlanY;
    Select(ThinPen(Green));
    DrawLine(tx[End1], ty[End1], tx[Foot1], ty[Foot1]);
    DrawLine(tx[End2], ty[End2], tx[Foot2], ty[Foot2]);
    DrawLine(tx[End1], ty[End1], tx[End1], OriginY);
    DrawLine(tx[End2], ty[End2], tx[End2], OriginY);
    Select(ThinPen(Red));
    DrawLine(tx[Foot1], ty[Foot1], tx[NewEnd1], ty[NewEnd1]);
    DrawLine(tx[Foot2], ty[Foot2], tx[NewEnd2], ty[NewEnd2]);
    DrawLine(tx[End1], OriginY, tx[End1], tz[End1]);
    DrawLine(tx[End2], OriginY, tx[End2], tz[End2]);
    Line(ThickPen(DarkBlue), tx[NewEnd1], ty[NewEnd1], tx[NewEnd2], ty[NewEnd2]);
    LabelWithBar({tx[NewEnd1], ty[NewEnd1], 3, -40, "m''"}, 21, Italic);
}

void NewViewOfSphere() {
    const Pt cFoot = IntersectLines({tx[Foot1], ty[Foot1]}, MPlanSlope, {tx[C], ty[C]}, -1 / MPlanSlope);
    tx[CFoot] = cFoot.x;
    ty[CFoot] = cFoot.y;
    tx[NewC] = tx[CFoot] + SphereRadius * NormalOfMPlanX;
    ty[NewC] = ty[CFoot] + SphereRadius * NormalOfMPlanY;
    Select(ThinPen(Green));
    DrawLine(tx[C], ty[C], tx[CFoot], ty[CFoot]);
    DrawLine(tx[C], ty[C], tx[C], OriginY);
    Select(ThinPen(Red));
    DrawLine(tx[C], tz[C], tx[C], OriginY);
    DrawLine(tx[NewC], ty[NewC], tx[CFoot], ty[CFoot]);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    EllipseOutline({tx[NewC], ty[NewC]}, SphereRadius);
    DrawCircle(tx[NewC], ty[NewC], 2 * ScaleY);
    LabelWithBar({tx[NewC], ty[NewC], 5, 5, "C ''"}, 21, Italic);
}

void SectionChord() {
    const Crossings chord1And2 = IntersectLineCircle({tx[C], ty[C]}, SphereRadius - ScaleY, {tx[End1], ty[End1]},
                                                     MPlanSlope);
    tx[Chord1] = chord1And2.a.x;
    ty[Chord1] = chord1And2.a.y;
    tx[Chord2] = chord1And2.b.x;
    ty[Chord2] = chord1And2.b.y;
    SectionRadius = std::hypot(tx[Chord2] - tx[Chord1], ty[Chord2] - ty[Chord1]) / 2;
    tx[NormalReach] = 1.7 * SphereRadius * NormalOfMPlanX;
    ty[NormalReach] = 1.7 * SphereRadius * NormalOfMPlanY;
    const Pt along = SlopeVector(MPlanSlope, 1.2 * SphereRadius);
    tx[AxisReach] = along.x;
    ty[AxisReach] = along.y;
    ShiftedRedDot(Chord1, false);
    ShiftedRedDot(Chord2, false);
    LabelsIn(BlackText, 21, Times, Italic, {{tx[Chord1], ty[Chord1], 18, -37, "R"}});
    LabelsIn(BlackText, 17, Times, Regular,
             {{tx[Chord1], ty[Chord1], -7, 7, "1'"}, {tx[Chord2], ty[Chord2], 8, -4, "2'"}});
}

void SectionInNewView() {
    const double x1 = tx[Chord1] + tx[NormalReach], y1 = ty[Chord1] + ty[NormalReach];
    const double x2 = tx[Chord2] + tx[NormalReach], y2 = ty[Chord2] + ty[NormalReach];
    Select(ThinPen(Green));
    DrawLine(tx[Chord1], ty[Chord1], x1, y1);
    DrawLine(tx[Chord2], ty[Chord2], x2, y2);
    Select(ThinPen(Magenta));
    Select(BlushBrush);
    DrawCircle(tx[NewC], ty[NewC], SectionRadius);
    Line(ThinPen(Red), tx[NewC], ty[NewC], tx[CFoot], ty[CFoot]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DrawLine(tx[NewEnd1], ty[NewEnd1], tx[NewEnd2], ty[NewEnd2]);
    DrawCircle(tx[NewC], ty[NewC], 3 * ScaleY);
    Line(DashDotPen(Black), tx[NewC] - tx[AxisReach], ty[NewC] - ty[AxisReach], tx[NewC] + tx[AxisReach],
         ty[NewC] + ty[AxisReach]);
    Dots(ThinPen(Red), ColorBrush(Red), {{x1 + ScaleX, y1 + ScaleY}, {x2 + ScaleX, y2 + ScaleY}}, FloatScaled{3});
    ShiftedRedDot(Chord1, false);
    ShiftedRedDot(Chord2, false);
    tx[RLeader] = tx[NewC] + SectionRadius * std::cos(Pi / 6);
    ty[RLeader] = ty[NewC] + SectionRadius * std::sin(Pi / 6);
    Select(ThinPen(Black));
    Path({{tx[RLeader], ty[RLeader]},
          {tx[RLeader] + 12 * ScaleX, ty[RLeader] + 45 * ScaleY},
          {tx[RLeader] + 32 * ScaleX, ty[RLeader] + 45 * ScaleY}});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[RLeader], ty[RLeader], 17, 24, "R"}});
    LabelWithBar({tx[NewC], ty[NewC], 5, 5, "C ''"}, 21, Italic);
    LabelWithBar({x1, y1, -8, 10, "1''"}, 17, Regular);
    LabelWithBar({x2, y2, 8, 0, "2''"}, 17, Regular);
}

void NewMAndN() {
    const double newFrontSlope = (ty[NewEnd2] - ty[NewEnd1]) / (tx[NewEnd2] - tx[NewEnd1]);
    const Crossings newMAndN = IntersectLineCircle({tx[NewC], ty[NewC]}, SectionRadius, {tx[NewEnd1], ty[NewEnd1]},
                                                   newFrontSlope);
    tx[NewM] = newMAndN.a.x;
    ty[NewM] = newMAndN.a.y;
    tx[NewN] = newMAndN.b.x;
    ty[NewN] = newMAndN.b.y;
    for (int i = NewM; i <= NewN; ++i) {
        const Pt onMPlan = IntersectLines({tx[i], ty[i]}, -1 / MPlanSlope, {tx[End1], ty[End1]}, MPlanSlope);
        tx[i + 2] = onMPlan.x;
        ty[i + 2] = onMPlan.y;
    }
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[NewM], ty[NewM] + ScaleY}, {tx[NewN], ty[NewN]}}, FloatScaled{3});
    LabelWithBar({tx[NewM], ty[NewM], 5, 5, "M ''"}, 21, Italic);
    LabelWithBar({tx[NewN], ty[NewN], 2, 10, "N ''"}, 21, Italic);
}

void MAndNPlan() {
    Select(ThinPen(Green));
    DrawLine(tx[M], ty[M], tx[NewM], ty[NewM]);
    DrawLine(tx[N], ty[N], tx[NewN], ty[NewN]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}, {tx[N], ty[N]}}, FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[M], ty[M], -28, -23, "M '"}, {tx[N], ty[N], 4, -27, "N '"}});
}

void MAndNFront() {
    tz[M] = tz[End1] + (tx[M] - tx[End1]) * MFrontSlope;
    tz[N] = tz[End1] + (tx[N] - tx[End1]) * MFrontSlope;
    Select(ThinPen(Green));
    DrawLine(tx[M], ty[M], tx[M], tz[M]);
    DrawLine(tx[N], ty[N], tx[N], tz[N]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], tz[M]}, {tx[N], tz[N]}}, FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[M], tz[M], -18, -26, "M ''"}, {tx[N], tz[N], -7, -24, "N ''"}});
}

void CleanViews() {
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    SphereAndLineViews(21);
    for (int i = M; i <= N; ++i) {
        Dots(ThinPen(Blue), ColorBrush(White), {{tx[i], ty[i]}, {tx[i], tz[i]}}, FloatScaled{3});
    }
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[M], ty[M], -20, -23, "M '"},
              {tx[N], ty[N], -7, -24, "N '"},
              {tx[M], tz[M], -18, -26, "M ''"},
              {tx[N], tz[N], -7, -24, "N ''"}});
}

void VisibilityInPlan() {
    Line(ThickPen(White), tx[End1], ty[End1], tx[End2], ty[End2]);
    // The white line notched the outline where m' crosses it.
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[C], ty[C]}, SphereRadius);
    DrawLine(tx[End1], ty[End1], tx[Chord1], ty[Chord1]);
    DrawLine(tx[End2], ty[End2], tx[Chord2], ty[Chord2]);
    Line(DashedPen(Blue), tx[Chord1], ty[Chord1], tx[Chord2], ty[Chord2]);
    Dots(ThinPen(Blue), ColorBrush(White), {{tx[M], ty[M]}, {tx[N], ty[N]}}, FloatScaled{3});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DrawLine(60 * ScaleX, 20 * ScaleY, 60 * ScaleX, 50 * ScaleY);
    DrawLine(tx[C] - SphereRadius, tz[C], tx[C] + SphereRadius, tz[C]);
    DrawArrowHead(60 * ScaleX, 50 * ScaleY, 200, 11 * ScaleY, 0, 2);
}

void PlanVisibilitySettled() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawLine(tx[C] - SphereRadius, tz[C], tx[C] + SphereRadius, tz[C]);
    DrawRectangle(Trunc(50 * ScaleX), Trunc(18 * ScaleY), Trunc(70 * ScaleX), Trunc(60 * ScaleY));
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[C], tz[C]}, SphereRadius);
    Select(ColorBrush(Blue));
    DrawCircle(tx[C], tz[C], 2 * ScaleY);
}

void VisibilityInFront() {
    Line(ThickPen(White), tx[End1], tz[End1], tx[End2], tz[End2]);
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[C], tz[C]}, SphereRadius);
    DrawLine(tx[End1], tz[End1], tx[M], tz[M]);
    DrawLine(tx[End2], tz[End2], tx[N], tz[N]);
    Line(DashedPen(Blue), tx[M], tz[M], tx[N], tz[N]);
    Dots(ThinPen(Blue), ColorBrush(White), {{tx[M], tz[M]}, {tx[N], tz[N]}}, FloatScaled{3});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DrawLine(60 * ScaleX, 500 * ScaleY, 60 * ScaleX, 470 * ScaleY);
    DrawLine(tx[C] - SphereRadius, ty[C], tx[C] + SphereRadius, ty[C]);
    DrawArrowHead(60 * ScaleX, 470 * ScaleY, -200, 11 * ScaleY, 0, 2);
}

void FrontVisibilitySettled() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawLine(tx[C] - SphereRadius, ty[C], tx[C] + SphereRadius, ty[C]);
    DrawRectangle(Trunc(50 * ScaleX), Trunc(468 * ScaleY), Trunc(70 * ScaleX), Trunc(502 * ScaleY));
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[C], ty[C]}, SphereRadius);
    LabelsIn(BlackText, 21, Times, Italic, {{tx[C], ty[C], 10, -10, "C '"}});
    Select(ColorBrush(Blue));
    DrawCircle(tx[C], ty[C], 2 * ScaleY);
}

const StepRoutine Steps[] = {
    GivenSphereAndLine,
    LinePlan,
    NewAxisX1,
    NewViewOfLine,
    NewViewOfSphere,
    SectionChord,
    SectionInNewView,
    NewMAndN,
    MAndNPlan,
    MAndNFront,
    CleanViews,
    VisibilityInPlan,
    PlanVisibilitySettled,
    VisibilityInFront,
    FrontVisibilitySettled,
};

}  // namespace

void Illustration9_1() { RunStep(Steps); }
