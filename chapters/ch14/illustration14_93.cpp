// 14.93: the plane Σ at the distance d from the surface of a sphere (O, R)
// and perpendicular to the line n.  Σ touches the concentric sphere
// Φ(O, R + d) at a point of the line m through O parallel to n; a new frontal
// plane parallel to m (axis X1 parallel to m') shows m in true shape meeting
// Φ's outline in A, and A1 symmetric about O gives the second plane Σ1.  Each
// plane is drawn by its horizontal h (h' ⊥ n') and frontal f (f'' ⊥ n'').
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units; points of the new view use tx and ty.
//   0 O  1, 2 the drawn ends of n   3 Ō   4 point 1 of m   5 1̄   6 the foot
//   of 1's link on X1   7 the far end of m̄   8 Ā   9 A   10 A1   11 the end
//   of Φ̄'s centre line   12, 13 the ends of the half circle Φ̄   14, 15 the
//   ends of X1   16, 17 and 18, 19 the ends of m'' and m'   20, 21 f''
//   22, 23 h'   24, 25 f1''   26, 27 h1'
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double R;       // R, the sphere
double DistantR;  // R + d, the concentric sphere
double FrontN;  // n'' and m''
double PlanN;   // n' and m'
double NewM;    // m̄

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

constexpr Pen SpherePen = ThickPen(6);     // Φ, m
constexpr Pen RedFrontalPen = ThickPen(9);    // f

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {470, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить  плоскость", BlackText},
                          {RunFont::Symbol, " S"}, {RunFont::Body, ",  уда-", BlackText}}},
    {480, 30, BlackText, {{RunFont::Body, "лённую от поверхности  сферы  на"}, {RunFont::Italic, " d", GivenBlue}}},
    {480, 50, BlackText, {{RunFont::Body, "и перпендикулярную прямой"}, {RunFont::Italic, " n.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(470, 77),
                               .flow = Page1Runs};
MORLIN_PAGE("14.93", Page1);

// Φ and its parentheses in the Symbol face.
const RunLine Page2Runs[] = {
    {495, 80, BlackText, {{RunFont::Body, "Искомая плоскость касается сферы"}}},
    {470, 100, BlackText, {{RunFont::Symbol, "F ("}, {RunFont::Italic, "O, R + d"}, {RunFont::Symbol, ")"},
                           {RunFont::Body, ".  Пересечение прямой"}, {RunFont::Italic, " m ,"}}},
    {470, 120, BlackText, {{RunFont::Body, "параллельной"}, {RunFont::Italic, " n"},
                           {RunFont::Body, " и проходящей  через"}}},
    {470, 140, BlackText, {{RunFont::Body, "точку"}, {RunFont::Italic, " O"},
                           {RunFont::Body, ",  со  сферой  Ф,  даёт  два  ва-"}}},
    {470, 160, BlackText, {{RunFont::Body, "рианта  точки"}, {RunFont::Italic, " A"},
                           {RunFont::Body, ",  в  которой  искомая"}}},
    {470, 180, BlackText, {{RunFont::Body, "плоскость  касается  сферы."}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.93", Page2);

// ------------------------------------------------------------- figures
// The square corner (side 9, no dot) at the design point v between the
// line of slope s and its normal, in the current pen.
void SquareCorner(Pt v, double s, bool alongLarger, bool acrossLarger) {
    const Pt p1 = PointAlong(v, s, 9, alongLarger), p2 = PointAlong(v, -1 / s, 9, acrossLarger);
    const Pt p3 = PointAlong(p2, s, 9, alongLarger);
    Path({Dev(p1), Dev(p3), Dev(p2)});
}

void GivenSphere() {
    Select(EdgePen);
    front.Circle(0, R);
    plan.Circle(0, R);
}
void LineN() {
    front.Line(EdgePen, 1, 2);
    plan.Line(1, 2);
}
void GivenLinkAndMarks() {
    Line(LinkPen, front.At(1), plan.At(1));
    Dots(MarkPen, ColorBrush(14), {front.At(1), plan.At(1)});
}

// The lines h and f of both planes in their pens (or all in one pen).
void PlaneLines(Pen fPen, Pen hPen, bool final) {
    Select(fPen);
    front.Line(20, 21);
    Line(Dev(tx[20], ty[9]), Dev(tx[21], ty[9]));
    Select(hPen);
    plan.Line(22, 23);
    Line(Dev(tx[22], tz[9]), Dev(tx[23], tz[9]));
    Select(fPen);
    front.Line(24, 25);
    Line(Dev(tx[24], ty[10]), Dev(tx[25] - (final ? 0 : 5), ty[10]));
    Select(hPen);
    plan.Line(26, 27);
    Line(Dev(tx[26], tz[10]), Dev(tx[27], tz[10]));
}
// The names of h and f of the second plane, through the point 1.
void SecondPlaneLabels() {
    Labels(20, 3,
           {{Sx(tx[26] - 19), Sy(tz[10] - 12), 0, 0, "h''"},
            {plan.X(26), plan.Y(26), -19, -12, "h'"},
            {front.X(25), front.Y(25), 10, -14, "f ''"},
            {Sx(tx[24] - 19), Sy(ty[10] - 12), 0, 0, "f '"}});
    Labels(14, 0,
           {{Sx(tx[26] - 9), Sy(tz[10] - 3), 0, 0, "1"},
            {plan.X(26), plan.Y(26), -9, -3, "1"},
            {front.X(25), front.Y(25), 18, -4, "1"},
            {Sx(tx[24] - 9), Sy(ty[10] - 2), 0, 0, "1"}});
}
void LabelsOfPlanesHF() {
    Labels(20, 3,
           {{Sx(tx[22] + 5), Sy(tz[9] - 21), 0, 0, "h''"},
            {plan.X(22), plan.Y(22), -18, -12, "h'"},
            {front.X(20), front.Y(20), -17, -14, "f ''"},
            {Sx(tx[21] - 5), Sy(ty[9] - 25), 0, 0, "f '"}});
    SecondPlaneLabels();
}

void Step0() {
    SetCaption("    14.93  Дистантная  плоскость");
    const double u = 8.5;
    OriginX = -160;
    OriginY = 155;
    R = 5 * u;
    const double r = R;
    tx[0] = OriginX + 50 * u;
    tz[0] = OriginY;
    ty[0] = OriginY + 30 * u;
    tx[1] = tx[0] - 5 * r;
    tz[1] = tz[0] - r - 2 * u;
    ty[1] = ty[0] + r - 2 * u;
    tx[2] = tx[1] + 1.3 * r;
    tz[2] = tz[1] - 2 * r;
    ty[2] = ty[1] - 3.1 * r;
    DistantR = 2.25 * r;
    GivenSphere();
    LineN();
    SphereCentreLines(0, R, AxisPen);
    GivenLinkAndMarks();
    SelectTextColour(BlackText);
    front.Labels(19, 0, 3, {{0, -24, -18, "O''"}});
    plan.Labels(19, 0, 3, {{0, -20, -18, "O'"}});
    front.Labels(20, 0, 3, {{2, -16, 30, "n''"}});
    plan.Labels(20, 0, 3, {{2, -7, 30, "n'"}});
    Text14_93Page1();
}

// The sphere Φ of radius R + d, with its radius marked.
void Step1() {
    const double a = Radians(25);
    const Pt d1 = {tx[0] + DistantR * std::cos(a), tz[0] + DistantR * std::sin(a)};
    const Pt d2 = {tx[0] + (DistantR + 20) * std::cos(a), tz[0] + (DistantR + 20) * std::sin(a)};
    Select(SignPen);
    Select(ColorBrush(0));
    Path({front.At(0), Dev(d2), Dev(d2.x + 50, d2.y)});
    DrawArrowHead(Sx(d1.x), Sy(d1.y), std::tan(a), 10 * Sy(), 0, 2);
    Select(SpherePen);
    front.Circle(0, DistantR);
    plan.Circle(0, DistantR);
    Labels(20, 0,
           {{Sx(tx[0] - DistantR - 10), Sy(tz[2] + 80), 0, 0, "Ф''"},
            {Sx(tx[0] - DistantR - 5), Sy(ty[2] + 40), 0, 0, "Ф'"}});
    Labels(20, 3, {{Sx(d2.x + 5), Sy(d2.y - 20), 0, 0, "R + d"}});
    Text14_93Page2();
}

// m through O parallel to n.
void Step2() {
    FrontN = front.Slope(1, 2);
    PlanN = plan.Slope(1, 2);
    front.Set(16, PointAlong(front.Stored(0), FrontN, DistantR + 25, SmallerX));
    front.Set(17, PointAlong(front.Stored(0), FrontN, DistantR + 25, LargerX));
    plan.Set(18, PointAlong(plan.Stored(0), PlanN, DistantR + 25, SmallerX));
    plan.Set(19, PointAlong(plan.Stored(0), PlanN, DistantR + 25, LargerX));
    front.Line(SpherePen, 16, 17);
    plan.Line(18, 19);
    front.Labels(20, 0, 3, {{17, -5, -24, "m''"}});
    plan.Labels(20, 0, 3, {{18, -5, 2, "m'"}});
}

// The new axis X1 parallel to m'; X through O'' puts Ō on X1.
void Step3() {
    const Pt o = plan.Stored(0);
    plan.Set(3, PointAlong(o, -1 / PlanN, 120, LargerX));
    plan.Set(14, PointAlong(plan.Stored(3), PlanN, DistantR + 10, SmallerX));
    plan.Set(15, PointAlong(plan.Stored(3), PlanN, DistantR + 70, LargerX));
    plan.Set(11, PointAlong(plan.Stored(3), -1 / PlanN, DistantR + 10, LargerX));
    plan.Set(12, PointAlong(plan.Stored(3), PlanN, DistantR, SmallerX));
    plan.Set(13, PointAlong(plan.Stored(3), PlanN, DistantR, LargerX));
    Line(ThinPen(14), Dev(tx[0] - R - 5, tz[0]), Dev(tx[0] + R + 5, tz[0]));
    plan.Line(LinkPen, 0, 3);
    Select(AxisPen);
    plan.Line(14, 15);
    Line(Dev(tx[2], tz[0]), Dev(tx[0] + DistantR + 15, tz[0]));
    plan.Line(3, 11);
    Select(SpherePen);
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(3)), Sx(DistantR), Sy(DistantR)), Dev(plan.Stored(12)), Dev(plan.Stored(13)));
    LabelBar(plan.At(3), DistantR - 10, DistantR + 8, 50);
    LabelBar(plan.At(3), -2, 16, 11);
    Labels(20, 0, {{Sx(tx[2] + 5), Sy(tz[0] - 20), 0, 0, "X"}, {plan.X(15), plan.Y(15), -5, -23, "X"}});
    plan.Labels(20, 0, 0, {{3, DistantR - 10, 50, "Ф''"}});
    plan.Labels(15, 0, 0, {{15, 8, -13, "1"}});
    plan.Labels(19, 0, 3, {{3, -3, 11, "O''"}});
}

// Point 1 of m carried to the new view: m̄.
void Step4() {
    const Pt one = PointAlong(front.Stored(0), FrontN, R, LargerX);
    tx[4] = one.x;
    tz[4] = one.y;
    ty[4] = ty[0] + (tx[4] - tx[0]) * PlanN;
    plan.Meet(6, 4, -1 / PlanN, 3, PlanN);
    plan.Set(5, PointAlong(plan.Stored(6), -1 / PlanN, tz[0] - tz[4], LargerX));
    plan.Set(7, tx[3] + 3 * (tx[5] - tx[3]), ty[3] + 3 * (ty[5] - ty[3]));
    Path(LinkPen, {Dev(tx[4], tz[0]), plan.At(4), plan.At(6)});
    Select(ThickPen(2));
    plan.Line(6, 5);
    Line(front.At(4), Dev(tx[4], tz[0]));
    plan.Line(SpherePen, 3, 7);
    Dots(MarkPen, ColorBrush(14), {front.At(4), plan.At(4), plan.At(5)});
    LabelBar(plan.At(5), -2, 10, 7);
    LabelBar(plan.At(7), -4, 17, -22);
    front.Labels(16, 0, 0, {{4, -20, -2, "1''"}});
    plan.Labels(16, 0, 0, {{4, -18, -8, "1'"}, {5, -2, 7, "1''"}});
    plan.Labels(20, 0, 3, {{7, -5, -22, "m''"}});
}

// Ā where m̄ meets the outline of Φ̄.
void Step5() {
    NewM = plan.Slope(3, 5);
    plan.Set(8, PointAlong(plan.Stored(3), NewM, DistantR, LargerX));
    Dots(ThinPen(9), NoBrush, {plan.At(8)});
    LabelBar(plan.At(8), 15, 33, -6);
    plan.Labels(19, 0, 3, {{8, 14, -6, "A''"}});
}

// A' back on m', A1' symmetric about O'.
void Step6() {
    plan.Meet(9, 8, -1 / PlanN, 0, PlanN);
    plan.Line(LinkPen, 8, 9);
    LeaderShelf(plan.At(9), 30, -30, 50, -30, SignPen);
    Dots(ThinPen(9), NoBrush, {plan.At(8), plan.At(9)});
    plan.Labels(19, 0, 3, {{9, 35, -49, "A'"}});
}

void Step7() {
    plan.Set(10, 2 * tx[0] - tx[9], 2 * ty[0] - ty[9]);
    LeaderShelf(plan.At(10), -30, 30, -50, 30, SignPen);
    Dots(ThinPen(9), NoBrush, {plan.At(10)});
    plan.Labels(19, 0, 3, {{10, -45, 8, "A'"}});
    plan.Labels(14, 0, 0, {{10, -35, 17, "1"}});
}

void Step8() {
    tz[9] = tz[0] + (tx[9] - tx[0]) * FrontN;
    tz[10] = tz[0] + (tx[10] - tx[0]) * FrontN;
    Select(LinkPen);
    Line(plan.At(9), front.At(9));
    Line(plan.At(10), front.At(10));
    LeaderShelf(front.At(9), 30, -30, 50, -30, SignPen);
    LeaderShelf(front.At(10), -50, 50, -70, 50, SignPen);
    Dots(ThinPen(9), NoBrush, {plan.At(10), plan.At(9), front.At(10), front.At(9)});
    front.Labels(19, 0, 3, {{9, 35, -49, "A''"}, {10, -65, 28, "A''"}});
    front.Labels(14, 0, 0, {{10, -55, 37, "1"}});
}

// The plane Σ through A: f'' ⊥ n'', h' ⊥ n'.
void Step9() {
    front.Set(20, PointAlong(front.Stored(9), -1 / FrontN, 90, SmallerX));
    front.Set(21, PointAlong(front.Stored(9), -1 / FrontN, 90, LargerX));
    plan.Set(22, PointAlong(plan.Stored(9), -1 / PlanN, 90, SmallerX));
    plan.Set(23, PointAlong(plan.Stored(9), -1 / PlanN, 90, LargerX));
    Select(SignPen);
    SquareCorner(front.Stored(9), FrontN, LargerX, SmallerX);
    SquareCorner(plan.Stored(9), PlanN, SmallerX, LargerX);
    Select(RedFrontalPen);
    front.Line(20, 21);
    Line(Dev(tx[20], ty[9]), Dev(tx[21], ty[9]));
    Select(HorizontalPen);
    plan.Line(22, 23);
    Line(Dev(tx[22], tz[9]), Dev(tx[23], tz[9]));
    Dots(ThinPen(9), NoBrush, {front.At(9), plan.At(9)});
    Labels(20, 3,
           {{Sx(tx[22] + 5), Sy(tz[9] - 21), 0, 0, "h''"},
            {plan.X(22), plan.Y(22), -18, -12, "h'"},
            {front.X(20), front.Y(20), -17, -14, "f ''"},
            {Sx(tx[21] - 5), Sy(ty[9] - 25), 0, 0, "f '"}});
}

// The plane Σ1 through A1.
void Step10() {
    front.Set(24, PointAlong(front.Stored(10), -1 / FrontN, 100, SmallerX));
    front.Set(25, PointAlong(front.Stored(10), -1 / FrontN, 100, LargerX));
    plan.Set(26, PointAlong(plan.Stored(10), -1 / PlanN, 95, SmallerX));
    plan.Set(27, PointAlong(plan.Stored(10), -1 / PlanN, 95, LargerX));
    Select(SignPen);
    SquareCorner(front.Stored(10), FrontN, LargerX, SmallerX);
    SquareCorner(plan.Stored(10), PlanN, SmallerX, LargerX);
    Select(RedFrontalPen);
    front.Line(24, 25);
    Line(Dev(tx[24], ty[10]), Dev(tx[25] - 5, ty[10]));
    Select(HorizontalPen);
    plan.Line(26, 27);
    Line(Dev(tx[26], tz[10]), Dev(tx[27], tz[10]));
    Dots(ThinPen(9), NoBrush, {front.At(10), plan.At(10)});
    SecondPlaneLabels();
}

// The result: the sphere, n and both planes.
void Step11() {
    ClearScreen();
    GivenSphere();
    LineN();
    PlaneLines(EdgePen, EdgePen, true);
    SphereCentreLines(0, R, AxisPen);
    GivenLinkAndMarks();
    Dots(ThinPen(9), NoBrush, {front.At(9), plan.At(9), front.At(10), plan.At(10)});
    front.Labels(19, 0, 3, {{0, -24, -18, "O''"}, {9, -2, -23, "A''"}, {10, -14, 4, "A''"}});
    plan.Labels(19, 0, 3, {{0, -20, -18, "O'"}, {9, -2, -23, "A'"}, {10, -10, 4, "A'"}});
    front.Labels(20, 0, 3, {{2, -15, 30, "n''"}});
    plan.Labels(20, 0, 3, {{2, -10, 30, "n'"}});
    LabelsOfPlanesHF();
    front.Labels(14, 0, 0, {{10, -4, 14, "1"}});
    plan.Labels(14, 0, 0, {{10, 0, 14, "1"}});
    Text14_93Page1();
    Text14_93Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11};

}  // namespace

const double& DistantRadius14_93 = DistantR;

void Text14_93Page1() { PrintPage(Page1); }
void Text14_93Page2() { PrintPage(Page2); }

void Illustration14_93() { RunStep(Steps); }
