// 14.94: the frontal projection of the segment AB that touches the sphere
// Φ, makes 30 degrees with the frontal plane and rises from A to B.  AB is
// parallel to a generator k of the cone with apex angle 120 degrees whose
// axis is perpendicular to that plane; on a new plane Π4 parallel to AB the
// section m of the sphere through AB shows as a circle, and the tangent to
// m̄ parallel to k̄ is the new projection of AB.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units; points of the new view use tx and ty.
//   0 O  1 A  2 B  3 S   4 G, the end of the outline generator   5 K
//   6 Ō   7, 8 the ends of X1   9 S̄   10 the foot of K's link on X1
//   11 K̄   12 Q, where A'B' meets the sphere's plan   13, 14 the ends of m̄
//   15 T̄   16 where the radius to T̄ crosses k̄   17 B̄   18 the far end of
//   the tangent   19 the foot of B̄'s link on X1   20 T
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

double R;      // R, the sphere Φ
double Reach;  // 1.3 R
double OffsetA;  // A from O
double CircleM;  // the section m by the vertical plane through AB
double HeightB;  // B'' at B̄'s height above X1
double PlanAB; // A'B'
double NewK;   // k̄, to which m̄'s tangent is parallel
double FrontK; // k''

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);


// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти  фронтальную  проекцию", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "отрезка"}, {RunFont::Italic, " AB", GivenBlue}, {RunFont::Body, ",  если"},
                          {RunFont::Italic, " AB", GivenBlue}, {RunFont::Body, " касается сферы"}}},
    {470, 50, GivenBlue, {{RunFont::Symbol, "F ,  Р ("}, {RunFont::Italic, "AB"}, {RunFont::Symbol, ", P"},
                          {RunFont::Index, "2"}, {RunFont::Symbol, ")"}, {RunFont::Body, " =  30"}, {RunFont::Degree},
                          {RunFont::Body, " и точка", BlackText}, {RunFont::Italic, " B"},
                          {RunFont::Body, " рас-", BlackText}}},
    {470, 70, BlackText, {{RunFont::Body, "положена  выше  точки"}, {RunFont::Italic, " A.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 97),
                               .flow = Page1Runs};
MORLIN_PAGE("14.94", Page1);

// Π with its indices in the Symbol face; the bars mark the new view.
const RunLine Page2Runs[] = {
    {497, 100, BlackText, {{RunFont::Body, "Отрезок"}, {RunFont::Italic, " AB"},
                           {RunFont::Body, " параллелен  образую-"}}},
    {473, 120, BlackText, {{RunFont::Body, "щей прямого  кругового  конуса  с  уг-"}}},
    {473, 140, BlackText, {{RunFont::Body, "лом  при  вершине  120"}, {RunFont::Degree},
                           {RunFont::Body, " и  осью,  пер-"}}},
    {473, 160, BlackText, {{RunFont::Body, "пендикулярной"}, {RunFont::Symbol, " P"}, {RunFont::Index, "2"},
                           {RunFont::Symbol, "."}}},
    {480, 185, BlackText, {{RunFont::Body, "1) строим  конус,  выбрав  вершину"}, {RunFont::Italic, " S"}}},
    {501, 205, BlackText, {{RunFont::Body, "произвольно"}}},
    {480, 230, BlackText, {{RunFont::Body, "2) проводим  образующую"}, {RunFont::Italic, " k"},
                           {RunFont::Body, ",  парал-"}}},
    {501, 250, BlackText, {{RunFont::Body, "лельную"}, {RunFont::Italic, " AB"}}},
    {480, 275, BlackText, {{RunFont::Body, "3)"}, {RunFont::Symbol, " P"}, {RunFont::Index, "4"},
                           {RunFont::Italic, " || AB  =>"}, {RunFont::Italic, " k''"}, {RunFont::Bar},
                           {RunFont::Italic, " ,"}, {RunFont::Italic, " m''"}, {RunFont::Bar}, {RunFont::Italic, " =>"},
                           {RunFont::Italic, " B''"}, {RunFont::Bar}}},
    {680, 295, BlackText, {{RunFont::Italic, "=>  A''B''"}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.94", Page2);

// ------------------------------------------------------------- figures
void SphereOutlines() {
    Select(EdgePen);
    front.Circle(0, R);
    plan.Circle(0, R);
}
void SphereNames() {
    Labels(20, 0,
           {{Sx(tx[0] - R), Sy(tz[0] - R + 18), 0, 0, "Ф''"},
            {Sx(tx[0] - R), Sy(ty[0] - R + 18), 0, 0, "Ф'"}});
}

void Step0() {
    SetCaption("    14.94  Касательный  отрезок");
    const double u = 9.35;
    OriginX = 170;
    OriginY = 235;
    R = 10 * u;
    const double r = R;
    tx[0] = OriginX;
    tz[0] = OriginY - r - 5;
    ty[0] = OriginY + r + 15;
    tx[1] = tx[0] - r - 2 * u;
    ty[1] = ty[0] + 1.5 * r;
    tx[2] = tx[0] + 0.55 * r;
    ty[2] = ty[0] + 0.25 * r;
    SphereOutlines();
    plan.Line(1, 2);
    SphereCentreLines(0, R, AxisPen);
    Dots(MarkPen, ColorBrush(14), {plan.At(1), plan.At(2)});
    SelectTextColour(BlackText);
    plan.Labels(20, 0, 3, {{1, -5, 3, "A'"}, {2, 10, -8, "B'"}});
    SphereNames();
    Text14_94Page1();
}

// The cone: vertex S, axis perpendicular to the frontal plane, generators
// at 30 degrees to it.
void Step1() {
    Reach = 1.3 * R;
    tx[3] = tx[0];
    ty[3] = ty[0] + Reach;
    tz[3] = tz[0];
    plan.Set(4, IntersectLineCircle(tx[3], ty[3], 2 * Reach, 0, ty[0], 0).b);
    OffsetA = tx[4] - tx[0];
    PlanAB = plan.Slope(1, 2);
    const double w = Radians(15);
    const Pt mid = {tx[4] - 25 * std::cos(w), ty[0] + 25 * std::sin(w)};
    const double r = R, x = tx[0], y = ty[0];
    Select(ThinPen(14));
    Line(Dev(x - r - 5, y), Dev(x + r + 5, y));
    Line(Dev(x, y - r - 5), Dev(x, y + r + 5));
    Select(AxisPen);
    Line(Dev(x - r - 5, y), Dev(tx[4] + 5, y));
    Line(Dev(x, y - r - 5), Dev(x, ty[3] + 5));
    Select(SignPen);
    DrawCircleArcBetweenSlopes(plan.At(4).x, plan.At(4).y, 25 * Sy(), 0, -std::tan(Radians(30)), SecondToSecond);
    Path({Dev(mid), Dev(mid.x + 40, mid.y - 40), Dev(mid.x + 70, mid.y - 40)});
    DegreeSign(mid.x + 67, mid.y - 55);
    plan.Line(ConePen, 3, 4);
    Dots(MarkPen, ColorBrush(14), {plan.At(3)});
    plan.Labels(19, 0, 3, {{3, 12, -6, "S'"}});
    Labels(19, 0, {{Sx(mid.x + 45), Sy(mid.y - 60), 0, 0, "30"}});
    Text14_94Page2();
}

// The cone's base in the frontal view.
void Step2() {
    const Pt o = front.Stored(0);
    const Pt g1 = IntersectLineCircle(o.x, o.y, OffsetA, 0, 5, 0).b;
    const Pt g2 = IntersectLineCircle(o.x, o.y, OffsetA, 0, tz[0] + 70, 0).b;
    Line(ThinPen(14), Dev(tx[0] - R - 5, tz[0]), Dev(tx[0] + R + 5, tz[0]));
    Line(AxisPen, Dev(10, tz[0]), Dev(tx[4] + 15, tz[0]));
    Line(LinkPen, plan.At(4), Dev(tx[4], tz[0]));
    Select(ConePen);
    DrawArc(CurveBox::AboutDevice(Dev(o), Sx(OffsetA), Sy(OffsetA)), Dev(g2), Dev(g1));
    Dots(MarkPen, ColorBrush(14), {front.At(3)});
    front.Labels(19, 0, 3, {{3, -23, -20, "S''"}});
}

// The generator k parallel to AB: K' on the base's trace, K'' above it.
void Step3() {
    plan.Set(5, IntersectLines(tx[3], ty[3], PlanAB, 0, ty[0], 0));
    plan.Line(ConePen, 3, 5);
    Dots(MarkPen, ColorBrush(14), {plan.At(3)});
    plan.Labels(19, 0, 3, {{5, -56, 15, "k'"}});
}

void Step4() {
    tz[5] = tz[0] - ClampedRoot(OffsetA * OffsetA - (tx[0] - tx[5]) * (tx[0] - tx[5]));
    Line(LinkPen, plan.At(5), front.At(5));
    front.Line(ConePen, 3, 5);
    Dots(MarkPen, ColorBrush(14), {front.At(3)});
    front.Labels(19, 0, 3, {{5, -60, 18, "k''"}});
}

// The new plane Π4 parallel to AB: S̄ and K̄.
void Step5() {
    plan.Set(6, PointAlong(plan.Stored(0), -1 / PlanAB, 150, LargerX));
    plan.Set(7, PointAlong(plan.Stored(6), PlanAB, 150, SmallerX));
    plan.Set(8, PointAlong(plan.Stored(6), PlanAB, 210, LargerX));
    plan.Set(9, Meet(plan.Stored(3), -1 / PlanAB, plan.Stored(6), PlanAB));
    plan.Set(10, Meet(plan.Stored(5), -1 / PlanAB, plan.Stored(6), PlanAB));
    plan.Set(11, PointAlong(plan.Stored(10), -1 / PlanAB, tz[0] - tz[5], LargerX));
    plan.Line(AxisPen, 7, 8);
    Select(LinkPen);
    plan.Line(3, 9);
    plan.Line(5, 10);
    Select(HeightPen);
    plan.Line(11, 10);
    Line(Dev(tx[5], tz[0]), front.At(5));
    plan.Line(ConePen, 9, 11);
    Dots(MarkPen, ColorBrush(14), {plan.At(3), plan.At(9)});
    LabelBar(plan.At(11), -35, -17, 12);
    LabelBar(plan.At(9), -2, 17, -22);
    Labels(20, 0, {{Sx(15), Sy(tz[0] - 20), 0, 0, "X"}, {plan.At(8).x, plan.At(8).y, -6, -18, "X"}});
    plan.Labels(15, 0, 0, {{8, 7, -8, "1"}});
    plan.Labels(20, 0, 3, {{11, -35, 12, "k''"}});
    plan.Labels(19, 0, 3, {{9, -3, -22, "S''"}});
}

// The section m of the sphere by the vertical plane through AB.
void Step6() {
    plan.Set(12, IntersectLineCircle(tx[0], ty[0], R, tx[1], ty[1], PlanAB).a);
    plan.Set(13, Meet(plan.Stored(12), -1 / PlanAB, plan.Stored(6), PlanAB));
    CircleM = std::hypot(tx[6] - tx[13], ty[6] - ty[13]);
    plan.Set(14, 2 * tx[6] - tx[13], 2 * ty[6] - ty[13]);
    Select(LinkPen);
    plan.Line(12, 13);
    plan.Line(0, 6);
    Select(EdgePen);
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(6)), Sx(CircleM), Sy(CircleM)), Dev(plan.Stored(13)), Dev(plan.Stored(14)));
    LabelBar(plan.At(14), 22, 42, 20);
    plan.Labels(20, 0, 3, {{14, 22, 20, "m''"}});
}

// T̄: the tangent point of m̄ parallel to k̄.
void Step7() {
    NewK = plan.Slope(9, 11);
    plan.Set(15, PointAlong(plan.Stored(6), -1 / NewK, CircleM, LargerX));
    plan.Meet(16, 6, -1 / NewK, 9, NewK);
    RightAngleSign(CornersOnRoots(plan.At(16), -1 / NewK, NewK, 11, LargerX, LargerX, LargerX), Sy(2));
    LabelBar(plan.At(15), 6, 25, -21);
    plan.Line(ThickPen(9), 6, 15);
    Dots(ThinPen(9), ColorBrush(14), {plan.At(15)});
    plan.Labels(19, 0, 3, {{15, 5, -21, "T''"}});
}

// B̄ on the tangent, below B'.
void Step8() {
    plan.Meet(17, 15, NewK, 2, -1 / PlanAB);
    plan.Set(18, PointAlong(plan.Stored(15), NewK, 70, SmallerX));
    plan.Line(LinkPen, 2, 17);
    plan.Line(EdgePen, 18, 17);
    Dots(MarkPen, ColorBrush(14), {plan.At(2), plan.At(17)});
    LabelBar(plan.At(17), 10, 29, -12);
    Dots(ThinPen(9), ColorBrush(14), {plan.At(15)});
    plan.Labels(19, 0, 3, {{17, 10, -12, "B''"}});
}

// B'' at the height of B̄ above X1.
void Step9() {
    plan.Set(19, Meet(plan.Stored(17), -1 / PlanAB, plan.Stored(6), PlanAB));
    HeightB = std::hypot(tx[19] - tx[17], ty[19] - ty[17]);
    tz[2] = tz[0] - HeightB;
    Line(LinkPen, plan.At(2), Dev(tx[2], tz[0]));
    Select(HeightPen);
    plan.Line(17, 19);
    Line(Dev(tx[2], tz[0]), front.At(2));
    Dots(MarkPen, ColorBrush(14), {plan.At(17), plan.At(2), front.At(2)});
    front.Labels(19, 0, 3, {{2, 10, -12, "B''"}});
}

// A'' on the line through B'' parallel to k''.
void Step10() {
    FrontK = (tz[5] - tz[0]) / (tx[5] - tx[0]);
    tz[1] = tz[2] + (tx[1] - tx[2]) * FrontK;
    Line(LinkPen, plan.At(1), front.At(1));
    front.Line(EdgePen, 1, 2);
    Dots(MarkPen, ColorBrush(14), {plan.At(1), front.At(1), front.At(2)});
    front.Labels(19, 0, 3, {{1, -23, -6, "A''"}});
}

// The point of contact T in both views.
void Step11() {
    plan.Meet(20, 1, PlanAB, 15, -1 / PlanAB);
    tz[20] = tz[1] + (tx[20] - tx[1]) * FrontK;
    Path(LinkPen, {plan.At(15), plan.At(20), front.At(20)});
    Dots(ThinPen(9), ColorBrush(14), {plan.At(15), plan.At(20), front.At(20)});
    plan.Labels(19, 0, 3, {{20, -20, -11, "T'"}});
    front.Labels(19, 0, 3, {{20, -20, -15, "T''"}});
}

// The result: the sphere and the segment AB with its point of contact.
void Step12() {
    ClearScreen();
    Select(EdgePen);
    front.Line(1, 2);
    plan.Line(1, 2);
    SphereOutlines();
    SphereCentreLines(0, R, AxisPen);
    Dots(MarkPen, ColorBrush(14), {plan.At(1), front.At(1), plan.At(2), front.At(2), plan.At(20), front.At(20)});
    plan.Labels(19, 0, 3, {{1, -5, 3, "A'"}, {2, 10, -8, "B'"}, {20, -20, -11, "T'"}});
    front.Labels(19, 0, 3, {{2, 10, -12, "B''"}, {1, -23, -6, "A''"}, {20, -20, -15, "T''"}});
    SphereNames();
    Text14_94Page1();
    Text14_94Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5, Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12};

}  // namespace

const double& SphereRadius14_94 = R;

void Text14_94Page1() { PrintPage(Page1); }
void Text14_94Page2() { PrintPage(Page2); }

void Illustration14_94() { RunStep(Steps); }
