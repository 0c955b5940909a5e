// 14.90: the centres of the spheres of radius R that touch the plane Γ(h, f)
// and two spheres lying on the plane Σ about A and B.  They are where the
// common circle of the spheres of radii R_A + R and R_B + R meets the planes
// Γ1, Γ2 parallel to Γ at the distance R.  A view on a plane parallel to AB
// (axis X1) shows Γ and the circle's plane edge-on, a view on X2 the circle
// in true size with C1-C4, which are carried back to the plan and the front.
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, in design units; points of the two new views use PointX and PointY.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

double R;                 // R, the spheres sought
double RadiusA;           // the sphere about A, its height above Σ
double RadiusB;           // the sphere about B
double DrawnR;            // three quarters of R
double HeightO;           // O above X2: A' from X1
double HalfChord;         // half the common circle's chord in the first new view
double DistanceThree;     // 3̄ from the circle's centre
double DistanceFour;      // 4̄ from the circle's centre; in step 14, 3̄ from X1
double DistanceFourFoot;  // 4̄ from X1
double PlanSlopeAB;       // A'B'
double GammaNew;          // Γ̄1 and Γ̄2
double CirclePlane;       // the common circle's plane
double Unit;              // design units per unit of the construction


using namespace points_at_distances;
constexpr double LeftX = 80;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);

constexpr Pen DarkGreenHeightPen = ThickPen(DarkGreen);  // radii and heights carried between views

constexpr double SigmaY = 130;  // Σ'' and the axis X
constexpr double X2Y = 530;
constexpr double OX = 650;  // the common circle's centre on X2

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Найти центры сфер радиуса", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " R"), {RunFont::Body, 1, ",", 0, BlackText}}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "касающихся  плоскости"},
                               WithinBlanks(RunFont::Symbol, " G (", -2, GivenBlue),
                               {RunFont::Italic, 1, "h,  f", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                               WithinBlanks(RunFont::Body, " и")}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "двух сфер,  лежащих на плоскости"},
                               WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue),
                               {RunFont::Italic, 1, "''", 0, GivenBlue}}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "и имеющих центры в точках"},
                               WithinBlanks(RunFont::Italic, " A", 0, GivenBlue), WithinBlanks(RunFont::Body, " и"),
                               WithinBlanks(RunFont::Italic, " B.", 0, GivenBlue)}},
    {490, 490, 90, BlackText, {{RunFont::Body, 0, "Сколько возможно решений ?"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 117),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.90", Page1);

// Γ, Σ and ± in the Symbol face; the radii with their indices, italic
// letters of 15.
// clang-format off
const SetLine Page2Runs[] = {
    {495, 495, 125, BlackText, {{RunFont::Body, 0, "Искомые центры определяются как"}}},
    {470, 470, 145, BlackText, {{RunFont::Body, 0, "точки пересечения общей окружности"}}},
    {470, 470, 165, BlackText, {{RunFont::Body, 0, "двух сфер радиусами"}, WithinBlanks(RunFont::Italic, " R"),
                                {RunFont::IndexItalic, 1, "A", 10}, WithinBlanks(RunFont::Italic, " + R,  R"),
                                {RunFont::IndexItalic, 1, "B", 10}, WithinBlanks(RunFont::Italic, " + R")}},
    {470, 470, 185, BlackText, {{RunFont::Body, 0, "c плоскостями"}, WithinBlanks(RunFont::Symbol, " G", -2),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " и"),
                                WithinBlanks(RunFont::Symbol, " G", -2), {RunFont::Index, 1, "2", 10},
                                {RunFont::Body, 1, ",  удалёнными"}}},
    {470, 470, 205, BlackText, {{RunFont::Body, 0, "от плоскости"}, WithinBlanks(RunFont::Symbol, " S", -2),
                                WithinBlanks(RunFont::Body, " на расстояние"), WithinBlanks(RunFont::Symbol, " ±", -2),
                                WithinBlanks(RunFont::Italic, " R.")}},
    {495, 495, 225, BlackText, {{RunFont::Body, 0, "В  общем  случае  задача  имеет  че-"}}},
    {470, 470, 245, BlackText, {{RunFont::Body, 0, "тыре  решения."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.90", Page2);

// ------------------------------------------------------------- figures
Pt OnSigma(double x) { return plan.At(Pt{x, SigmaY}); }
Pt OnX2(double x) { return plan.At(Pt{x, X2Y}); }

void Given() {
    SetCaption("    14.90  Касательные  сферы");
    Unit = 7.0;
    R = 10 * Unit;
    const double l = R;
    PointX[A] = LeftX;
    PointY[A] = SigmaY + 2.6 * l;
    PointZ[A] = SigmaY - 1.25 * l;
    PointX[B] = PointX[A] + 0.9 * l;
    PointY[B] = PointY[A] - 0.5 * l;
    PointZ[B] = SigmaY - 0.75 * l;
    PointX[One] = PointX[A] + 1.6 * l;
    PointY[One] = SigmaY + 0.5 * l;
    PointZ[One] = SigmaY - 0.9 * l;
    PlanSlopeAB = (PointY[B] - PointY[A]) / (PointX[B] - PointX[A]);
    PointX[HEnd] = PointX[One] + 1.5 * l;
    PointY[HEnd] = PointY[One] - 1.5 * l / PlanSlopeAB;
    PointX[Two] = PointX[One] + 2 * l;
    PointY[Two] = PointY[One];
    PointZ[Two] = PointZ[One] - 0.5 * l;
    PointX[HFEnd] = PointX[Two] + 10 * Unit;
    PointZ[HFEnd] = SigmaY;
    Select(LinkPen);
    for (int i : {One, A, B}) Line(front.At(i), plan.At(i));
    plan.Line(EdgePen, Pt{10, SigmaY}, Pt{PointX[HFEnd] + 20, SigmaY});
    front.Line(front.Stored(One), Pt{PointX[HFEnd], PointZ[One]});
    plan.Line(plan.Stored(One), Pt{PointX[HFEnd], PointY[One]});
    Line(front.At(One), front.At(Two));
    Line(plan.At(One), plan.At(HEnd));
    Dots(MarkPen, ColorBrush(White), {front.At(A), plan.At(A), front.At(B), plan.At(B)});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{{PointX[A], PointZ[A]}, -25, -12, "A''"},
                  {{PointX[B], PointZ[B]}, 8, -12, "B''"},
                  {{PointX[Two], PointZ[Two]}, 10, -12, "f''"},
                  {{PointX[HFEnd] + 10, PointZ[One] - 12}, 0, 0, "h''"}});
    plan.Labels(20, Times, Italic,
                {{{PointX[A], PointY[A]}, -23, -10, "A'"},
                 {{PointX[B], PointY[B]}, -20, -15, "B'"},
                 {{PointX[HFEnd] - 5, PointY[One] + 4}, 0, 0, "f'"},
                 {{PointX[HEnd], PointY[HEnd]}, -15, -60, "h'"},
                 {{PointX[HFEnd] + 23, SigmaY + 4}, 0, 0, "''"}});
    plan.Labels(20, Symbol, Regular, {{{PointX[HFEnd] + 10, SigmaY + 4}, 0, 0, "S"}});
    Text14_90Page1();
}

// The radii of the given spheres: their heights above Σ.
void RadiiOfGivenSpheres() {
    RadiusA = SigmaY - PointZ[A];
    RadiusB = SigmaY - PointZ[B];
    DrawnR = 0.75 * R;
    RadiusA += DrawnR;
    RadiusB += DrawnR;
    Select(DarkGreenHeightPen);
    Line(front.At(A), OnSigma(PointX[A]));
    Line(front.At(B), OnSigma(PointX[B]));
    front.Dots(MarkPen, ColorBrush(White), {A, B});
    Labels(19, Italic, {{front.X(A), front.Y(A), -25, 30, "R"}, {front.X(B), front.Y(B), 8, 12, "R"}});
    Labels(14, Italic, {{front.X(A), front.Y(A), -13, 40, "A"}, {front.X(B), front.Y(B), 20, 22, "B"}});
    Text14_90Page2();
}

// The radius R added below Σ''.
void RadiusBelowSigma() {
    Select(ThickPen(Red));
    for (int i : {A, B}) Line(plan.At(Pt{PointX[i], SigmaY + DrawnR}), OnSigma(PointX[i]));
    plan.Labels(19, Times, Italic, {{{PointX[A] - 19, SigmaY + 10}, 0, 0, "R"}});
}

// A'B' perpendicular to h'.
void SegmentABPlan() {
    plan.Meet(RightAngle, A, PlanSlopeAB, One, -1 / PlanSlopeAB);
    RightAngleSign(
        CornersOnRoots(plan.At(RightAngle), -1 / PlanSlopeAB, PlanSlopeAB, 11, {LargerX, SmallerX, SmallerX}),
        plan.Length(2));
    plan.Line(EdgePen, A, B);
    Select(MarkPen);
    Select(ColorBrush(White));
    plan.Line(B, RightAngle);
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
}

// The axis X1 parallel to A'B'.
void NewAxisX1() {
    plan.Set(X1Start, PointAlong(plan.Stored(HEnd), PlanSlopeAB, 220, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(HEnd), PlanSlopeAB, 150, LargerX));
    plan.Line(SignPen, X1Start, X1End);
    plan.Labels(20, Times, Regular,
                {{{15, SigmaY + 3}, 0, 0, "X"}, {{PointX[X1Start], PointY[X1Start]}, -26, -10, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, -12, 0, "1"}});
}

// Ā and B̄ at the heights of A and B above X1.
void ImagesOfAB() {
    plan.Set(AFoot, Meet(plan.Stored(A), -1 / PlanSlopeAB, plan.Stored(X1Start), PlanSlopeAB));
    plan.Set(BFoot, Meet(plan.Stored(B), -1 / PlanSlopeAB, plan.Stored(X1Start), PlanSlopeAB));
    plan.Set(ANew, PointAlong(plan.Stored(AFoot), -1 / PlanSlopeAB, SigmaY - PointZ[A], LargerX));
    plan.Set(BNew, PointAlong(plan.Stored(BFoot), -1 / PlanSlopeAB, SigmaY - PointZ[B], LargerX));
    Select(LinkPen);
    plan.Line(A, AFoot);
    plan.Line(B, BFoot);
    Select(DarkGreenHeightPen);
    plan.Line(ANew, AFoot);
    plan.Line(BNew, BFoot);
    plan.Line(EdgePen, ANew, BNew);
    plan.Dots(MarkPen, ColorBrush(White), {ANew, BNew});
    LabelBar(plan.At(ANew), -5, 14, 6);
    LabelBar(plan.At(BNew), 3, 22, 5);
    plan.Labels(20, Times, Italic, {{ANew, -5, 5, "A''"}, {BNew, 3, 5, "B''"}});
}

// The spheres of radii R_A + R and R_B + R meet in a circle seen edge-on.
void CommonCircleEdgeOn() {
    const Crossings common2 = IntersectCircles({PointX[ANew], PointY[ANew]}, RadiusA, {PointX[BNew], PointY[BNew]},
                                               RadiusB);
    plan.Set(CircleStart, common2.a);
    plan.Set(CircleEnd, common2.b);
    Select(ThickPen(Red));
    plan.Circle(ANew, RadiusA);
    plan.Circle(BNew, RadiusB);
    plan.Line(ThickPen(Purple), CircleStart, CircleEnd);
    plan.Dots(MarkPen, ColorBrush(White), {CircleStart, CircleEnd});
}

// Γ seen edge-on: 1̄2̄.
void PlaneGammaEdgeOn() {
    plan.Set(TwoFoot, Meet({PointX[Two], PointY[One]}, -1 / PlanSlopeAB, plan.Stored(X1Start), PlanSlopeAB));
    plan.Set(OneNew, PointAlong(plan.Stored(HEnd), -1 / PlanSlopeAB, SigmaY - PointZ[One], LargerX));
    plan.Set(TwoNew, PointAlong(plan.Stored(TwoFoot), -1 / PlanSlopeAB, SigmaY - PointZ[Two], LargerX));
    const Pt two = plan.At(Pt{PointX[Two], PointY[One]});
    Path(LinkPen, {OnSigma(PointX[Two]), two, plan.At(TwoFoot)});
    Select(DarkGreenHeightPen);
    Line(front.At(Two), OnSigma(PointX[Two]));
    plan.Line(TwoFoot, TwoNew);
    plan.Line(HEnd, OneNew);
    Line(front.At(One), OnSigma(PointX[One]));
    plan.Line(EdgePen, OneNew, TwoNew);
    LabelBar(plan.At(OneNew), -6, 6, 7);
    LabelBar(plan.At(TwoNew), -5, 8, 7);
    LabelBar(plan.At(OneNew), 59, 78, -35);
    Dots(MarkPen, ColorBrush(White),
         {front.At(Two), two, plan.At(OneNew), plan.At(TwoNew), front.At(One), plan.At(One)});
    Labels(16, Regular,
           {{front.X(One), front.Y(One), -5, -20, "1''"},
            {front.X(Two), front.Y(Two), -8, -20, "2''"},
            {plan.X(One), plan.Y(One), 7, -17, "1'"},
            {two.x, two.y, 7, -17, "2'"},
            {plan.X(OneNew), plan.Y(OneNew), -6, 7, "1''"},
            {plan.X(TwoNew), plan.Y(TwoNew), -5, 7, "2''"}});
    plan.Labels(20, Symbol, Regular, {{OneNew, 60, -36, "G"}});
    plan.Labels(20, Times, Italic, {{OneNew, 70, -36, "''"}});
}

// Γ̄1 and Γ̄2 at the distance R from Γ̄.
void ParallelPlanes() {
    GammaNew = plan.Slope(OneNew, TwoNew);
    plan.Set(Gamma1Start, PointAlong(plan.Stored(OneNew), -1 / GammaNew, DrawnR, SmallerX));
    plan.Set(Gamma2Start, PointAlong(plan.Stored(OneNew), -1 / GammaNew, DrawnR, LargerX));
    plan.Set(Gamma1End, PointAlong(plan.Stored(TwoNew), -1 / GammaNew, DrawnR, SmallerX));
    plan.Set(Gamma2End, PointAlong(plan.Stored(TwoNew), -1 / GammaNew, DrawnR, LargerX));
    plan.Set(DimStart, 0.4 * PointX[OneNew] + 0.6 * PointX[TwoNew], 0.4 * PointY[OneNew] + 0.6 * PointY[TwoNew]);
    plan.Set(DimEnd, 0.4 * PointX[Gamma2Start] + 0.6 * PointX[Gamma2End],
             0.4 * PointY[Gamma2Start] + 0.6 * PointY[Gamma2End]);
    Select(ThickPen(Purple));
    plan.Line(Gamma1Start, Gamma1End);
    plan.Line(Gamma2Start, Gamma2End);
    Select(ColorBrush(Black));
    LabelBar(plan.At(Gamma1End), -51, -32, -15);
    LabelBar(plan.At(Gamma2End), -51, -32, 18);
    plan.Line(DimEnd, DimStart);
    plan.ArrowHead(plan.Stored(DimStart), -1 / GammaNew, 8, 1, 2);
    plan.ArrowHead(plan.Stored(DimEnd), -1 / GammaNew, 8, 0, 2);
    plan.Labels(20, Symbol, Regular, {{Gamma1End, -50, -15, "G"}, {Gamma2End, -50, 18, "G"}});
    plan.Labels(20, Times, Italic, {{Gamma1End, -40, -15, "''"}, {Gamma2End, -40, 18, "''"}});
    plan.Labels(19, Times, Italic, {{DimStart, 15, 14, "R"}});
    plan.Labels(14, Times, Regular, {{Gamma1End, -41, -5, "1"}, {Gamma2End, -41, 28, "2"}});
}

// 3̄ and 4̄: the circle's plane meets Γ̄1 and Γ̄2.
void PointsThreeFour() {
    plan.Set(CircleCentre, (PointX[CircleStart] + PointX[CircleEnd]) / 2,
             (PointY[CircleStart] + PointY[CircleEnd]) / 2);
    CirclePlane = plan.Slope(CircleStart, CircleEnd);
    plan.Meet(ThreeNew, CircleStart, CirclePlane, Gamma1Start, GammaNew);
    plan.Meet(FourNew, CircleStart, CirclePlane, Gamma2Start, GammaNew);
    Select(ThickPen(Purple));
    plan.Line(Gamma1Start, ThreeNew);
    plan.Line(Gamma2Start, FourNew);
    Select(MarkPen);
    Select(ColorBrush(White));
    plan.Line(BNew, CircleCentre);
    plan.Dots(MarkPen, ColorBrush(White), {ThreeNew, FourNew, BNew});
    plan.Dots(MarkPen, ColorBrush(White), {CircleCentre}, 2);
    LabelBar(plan.At(ThreeNew), -8, 4, 7);
    LabelBar(plan.At(FourNew), -8, 4, 7);
    plan.Labels(16, Times, Regular, {{ThreeNew, -8, 7, "3''"}, {FourNew, -8, 7, "4''"}});
}

// The common circle in true size on X2.
void CommonCircleInTrueSize() {
    plan.Set(X2Start, 500, X2Y);
    HeightO = Distance(plan, A, AFoot);
    plan.Set(O, OX, X2Y - HeightO);
    HalfChord = Distance(plan, CircleStart, CircleEnd) / 2;
    DistanceThree = Distance(plan, CircleCentre, ThreeNew);
    DistanceFour = Distance(plan, CircleCentre, FourNew);
    const double s1 = ClampedRoot(HalfChord * HalfChord - DistanceThree * DistanceThree);
    const double s3 = ClampedRoot(HalfChord * HalfChord - DistanceFour * DistanceFour);
    PointX[C1True] = PointX[C2True] = OX - DistanceThree;
    PointY[C1True] = PointY[O] - s1;
    PointY[C2True] = PointY[O] + s1;
    PointX[C3True] = PointX[C4True] = OX + DistanceFour;
    PointY[C3True] = PointY[O] - s3;
    PointY[C4True] = PointY[O] + s3;
    LineToRightEdge(SignPen, plan.At(X2Start));
    Line(ThickPen(Purple), OnX2(OX - HalfChord), OnX2(OX + HalfChord));
    Dots(MarkPen, ColorBrush(White), {OnX2(OX)}, 2);
    Dots(MarkPen, ColorBrush(White), {OnX2(PointX[C1True]), OnX2(PointX[C3True])});
    LabelBar(plan.At(Pt{PointX[C1True] - 10, 537}), 0, 12, 0);
    LabelBar(plan.At(Pt{PointX[C3True] - 5, 537}), 0, 12, 0);
    plan.Labels(20, Times, Regular, {{{505, 533}, 0, 0, "X"}});
    plan.Labels(14, Times, Regular, {{{519, 543}, 0, 0, "2"}});
    plan.Labels(16, Times, Regular,
                {{{PointX[C1True] - 10, 537}, 0, 0, "3''"}, {{PointX[C3True] - 5, 537}, 0, 0, "4''"}});
}

void CircleOnX2() {
    Line(ThickPen(Green), OnX2(OX), plan.At(O));
    Select(ThickPen(Purple));
    plan.Circle(O, HalfChord);
    plan.Dots(MarkPen, ColorBrush(White), {O});
    Dots(MarkPen, ColorBrush(White), {OnX2(OX)}, 2);
}

// C1-C4 where Γ1 and Γ2 cross the circle.
void CentresOnX2() {
    Select(ThickPen(Purple));
    Line(OnX2(PointX[C1True]), plan.At(C1True));
    Line(OnX2(PointX[C3True]), plan.At(C3True));
    Dots(MarkPen, ColorBrush(White),
         {plan.At(C1True), plan.At(C2True), plan.At(C3True), plan.At(C4True), OnX2(PointX[C1True]),
          OnX2(PointX[C3True])});
    const double c1y = PointY[C1True];
    LabelBar(plan.At(Pt{PointX[C1True] + 7, c1y + 50}), 0, 17, 0);
    LabelBar(plan.At(Pt{PointX[C3True] + 7, c1y + 50}), 0, 17, 0);
    LabelBar(plan.At(C1True), 9, 24, -4);
    LabelBar(plan.At(C2True), 8, 24, -12);
    LabelBar(plan.At(C3True), 8, 24, -15);
    LabelBar(plan.At(C4True), 8, 24, -4);
    plan.Labels(20, Symbol, Regular,
                {{{PointX[C1True] + 8, c1y + 50}, 0, 0, "G"}, {{PointX[C3True] + 8, c1y + 50}, 0, 0, "G"}});
    plan.Labels(14, Times, Regular,
                {{{PointX[C1True] + 17, c1y + 60}, 0, 0, "1"},
                 {{PointX[C3True] + 17, c1y + 60}, 0, 0, "2"},
                 {{PointX[C1True], PointY[C1True]}, 19, 5, "1"},
                 {{PointX[C2True], PointY[C2True]}, 19, -2, "2"},
                 {{PointX[C3True], PointY[C3True]}, 19, -5, "3"},
                 {{PointX[C4True], PointY[C4True]}, 19, 6, "4"}});
    plan.Labels(20, Times, Italic,
                {{{PointX[C1True] + 18, c1y + 50}, 0, 0, "'"},
                 {{PointX[C3True] + 18, c1y + 50}, 0, 0, "'"},
                 {{PointX[C1True], PointY[C1True]}, 8, -4, "C'"},
                 {{PointX[C2True], PointY[C2True]}, 8, -12, "C'"},
                 {{PointX[C3True], PointY[C3True]}, 8, -15, "C'"},
                 {{PointX[C4True], PointY[C4True]}, 8, -4, "C'"}});
}

// The centres in the plan: as far from X1 as they lie from X2.
void CentresPlan() {
    plan.Set(ThreeFoot, Meet(plan.Stored(ThreeNew), -1 / PlanSlopeAB, plan.Stored(X1Start), PlanSlopeAB));
    plan.Set(C1, PointAlong(plan.Stored(ThreeFoot), -1 / PlanSlopeAB, X2Y - PointY[C1True], SmallerX));
    plan.Set(C2, PointAlong(plan.Stored(ThreeFoot), -1 / PlanSlopeAB, X2Y - PointY[C2True], SmallerX));
    plan.Set(FourFoot, Meet(plan.Stored(FourNew), -1 / PlanSlopeAB, plan.Stored(X1Start), PlanSlopeAB));
    plan.Set(C3, PointAlong(plan.Stored(FourFoot), -1 / PlanSlopeAB, X2Y - PointY[C3True], SmallerX));
    plan.Set(C4, PointAlong(plan.Stored(FourFoot), -1 / PlanSlopeAB, X2Y - PointY[C4True], SmallerX));
    plan.Line(LinkPen, FourNew, FourFoot);
    Select(ThickPen(Green));
    plan.Line(ThreeFoot, C1);
    plan.Line(FourFoot, C3);
    plan.Dots(MarkPen, ColorBrush(White), {ThreeNew, C2, C1, FourNew, C3, C4});
    plan.Labels(20, Times, Italic, {{C2, -25, -8, "C'"}, {C1, 8, -12, "C'"}, {C3, -23, -2, "C'"}, {C4, 8, -15, "C'"}});
    plan.Labels(14, Times, Regular, {{C1, 19, -2, "1"}, {C2, -14, 2, "2"}, {C3, -12, 8, "3"}, {C4, 19, -5, "4"}});
}

// The centres in the frontal view: C1, C2 below Σ, C3, C4 above it.
void CentresFront() {
    DistanceFour = Distance(plan, ThreeFoot, ThreeNew);
    PointZ[C2] = PointZ[C1] = SigmaY + DistanceFour;
    DistanceFourFoot = Distance(plan, FourFoot, FourNew);
    PointZ[C3] = PointZ[C4] = SigmaY - DistanceFourFoot;
    Select(LinkPen);
    Line(plan.At(C2), front.At(C2));
    Line(plan.At(C1), front.At(C1));
    Line(plan.At(C3), OnSigma(PointX[C3]));
    Line(plan.At(C4), OnSigma(PointX[C4]));
    Select(DarkGreenHeightPen);
    Line(front.At(C2), OnSigma(PointX[C2]));
    Line(front.At(C1), OnSigma(PointX[C1]));
    plan.Line(ThreeNew, ThreeFoot);
    plan.Line(FourNew, FourFoot);
    Line(OnSigma(PointX[C3]), front.At(C3));
    Line(OnSigma(PointX[C4]), front.At(C4));
    Dots(MarkPen, ColorBrush(White),
         {plan.At(ThreeNew), plan.At(C2), plan.At(C1), front.At(C2), front.At(C1), plan.At(FourNew), plan.At(C3),
          plan.At(C4), front.At(C3), front.At(C4)});
    front.Labels(20, Times, Italic, {{C1, 8, -6, "C''"}, {C2, 7, -6, "C''"}, {C3, 8, -12, "C''"}, {C4, 8, -12, "C''"}});
    front.Labels(14, Times, Regular, {{C1, 19, 4, "1"}, {C2, 18, 4, "2"}, {C3, 19, -2, "3"}, {C4, 19, -2, "4"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, RadiiOfGivenSpheres,  RadiusBelowSigma,  SegmentABPlan,  NewAxisX1,  ImagesOfAB,  CommonCircleEdgeOn, PlaneGammaEdgeOn,
                             ParallelPlanes, PointsThreeFour, CommonCircleInTrueSize, CircleOnX2, CentresOnX2, CentresPlan, CentresFront, nullptr};
// clang-format on

}  // namespace

void Text14_90Page1() { PrintPage(Page1); }
void Text14_90Page2() { PrintPage(Page2); }

void Illustration14_90() { RunStep(Steps); }

ProblemPoints points_at_distances::Points() { return {PointX, PointY, PointZ}; }
