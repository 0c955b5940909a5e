// 14.95: the points of the sphere Ф and of the line a nearest to each other.
// They lie on the perpendicular from the centre O to a: its foot A is found
// where a meets the plane through O perpendicular to a (by its horizontal h
// and frontal f, with the frontal-projecting plane through a), and B where
// OA pierces the sphere, on the great circle m of the vertical plane OA.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.
//   0 O   1 the left end of a''   2 the right end of a'' and a'   3 the
//   lower end of a'   4 the far end of f''   5 the far end of h'   6 point 2
//   7 point 1   8 A   9 K, the contour point of m   10 B
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double R;         // R, the sphere Ф
double HalfAxis;  // m'' as an ellipse, its half-axis
double FrontA;    // a''
double PlanA;     // a'
double PlanLine12;  // 1'2'
double PlanOA;    // O'A', the vertical plane of m
double FrontOA;   // O''A''

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);


// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " На сфере", BlackText}, {RunFont::Body, " Ф"},
                          {RunFont::Body, " и прямой", BlackText}, {RunFont::Italic, " a"},
                          {RunFont::Body, " найти", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "точки,  наиболее  близко  расположен-"}}},
    {470, 50, BlackText, {{RunFont::Body, "ные  друг  к  другу."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 77),
                               .flow = Page1Runs};
MORLIN_PAGE("14.95", Page1);

const RunLine Page2Runs[] = {
    {502, 80, BlackText, {{RunFont::Body, "Искомые точки  принадлежат  пер-"}}},
    {470, 100, BlackText, {{RunFont::Body, "пендикуляру  к  прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Body, ",  проведён-"}}},
    {470, 120, BlackText, {{RunFont::Body, "ному  из  центра  сферы."}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.95", Page2);

// ------------------------------------------------------------- figures

void GivenSphereAndLineA() {
    Select(EdgePen);
    front.Circle(0, R);
    plan.Circle(0, R);
    front.Line(1, 2);
    plan.Line(3, 2);
    SphereCentreLines(0, R, AxisPen);
}
void LabelsOfSphereAndA() {
    front.Labels(20, 0, 3, {{0, -24, -20, "O''"}, {2, 7, -5, "a''"}});
    plan.Labels(20, 0, 3, {{0, -21, -20, "O'"}, {2, -21, 25, "a'"}});
    Labels(20, 0,
           {{Sx(tx[0] - R), Sy(tz[0] - R + 18), 0, 0, "Ф''"},
            {Sx(tx[0] - R), Sy(ty[0] - R + 18), 0, 0, "Ф'"}});
}

void Step0() {
    SetCaption("    14.95  Сфера  и  прямая");
    const double u = 4.9;
    OriginX = 170;
    OriginY = 230;
    R = 20 * u;
    const double r = R;
    tx[0] = OriginX;
    tz[0] = OriginY - r - 25;
    ty[0] = OriginY + r + 20;
    tx[1] = tx[0] - 8 * u;
    tz[1] = tz[0] + r + 8 * u;
    tx[2] = tx[0] + 1.6 * r;
    tz[2] = tz[0] + 8 * u;
    ty[2] = ty[0] - 2 * u;
    tx[3] = tx[0];
    ty[3] = ty[0] + 1.8 * r;
    FrontA = front.Slope(1, 2);
    PlanA = plan.Slope(3, 2);
    GivenSphereAndLineA();
    SelectTextColour(BlackText);
    LabelsOfSphereAndA();
    Text14_95Page1();
}

// The plane through O perpendicular to a: h' ⊥ a', f'' ⊥ a''.
void Step1() {
    front.Set(4, PointAlong(front.Stored(0), -1 / FrontA, 150, LargerX));
    plan.Set(5, PointAlong(plan.Stored(0), -1 / PlanA, 180, LargerX));
    front.Meet(6, 0, 0, 1, FrontA);
    ty[6] = ty[0] - (tx[6] - tx[0]) / PlanA;
    front.Meet(7, 0, -1 / FrontA, 1, FrontA);
    ty[7] = ty[0];
    RightAngleSign(CornersOnRoots(front.At(7), -1 / FrontA, FrontA, 11, LargerX, LargerX, LargerX), Sy(2));
    const Pt foot = Meet(plan.Stored(0), -1 / PlanA, plan.Stored(2), PlanA);
    RightAngleSign(CornersOnRoots(Dev(foot), -1 / PlanA, PlanA, 11, LargerX, SmallerX, SmallerX), Sy(2));
    Select(TealFrontalPen);
    front.Line(0, 4);
    Line(plan.At(0), Dev(tx[4] + 150, ty[0]));
    Select(HorizontalPen);
    plan.Line(0, 5);
    Line(front.At(0), Dev(tx[5] + 130, tz[0]));
    Labels(20, 3,
           {{Sx(tx[5] + 50), Sy(tz[0] - 21), 0, 0, "h''"},
            {plan.X(5), plan.Y(5), -30, -10, "h'"},
            {front.X(0), front.Y(0), 8, 60, "f ''"},
            {Sx(tx[4] + 130), Sy(ty[0] + 3), 0, 0, "f '"}});
    Text14_95Page2();
}

// Points 1 and 2 where the frontal-projecting plane through a cuts f and h.
void Step2() {
    front.Line(EdgePen, 2, 6);
    Dots(MarkPen, ColorBrush(14), {front.At(6), front.At(7)});
    front.Labels(16, 0, 0, {{6, -5, -20, "2''"}, {7, -15, 7, "1''"}});
}

void Step3() {
    Select(LinkPen);
    Line(front.At(6), plan.At(6));
    Line(front.At(7), plan.At(7));
    plan.Line(HorizontalPen, 5, 6);
    Dots(MarkPen, NoBrush, {front.At(6), front.At(7), plan.At(6), plan.At(7)});
    plan.Labels(16, 0, 0, {{6, 8, -10, "2'"}, {7, -18, -18, "1'"}});
}

// A' where 1'2' meets a'.
void Step4() {
    PlanLine12 = plan.Slope(7, 6);
    plan.Meet(8, 6, PlanLine12, 3, PlanA);
    tz[8] = tz[1] + FrontA * (tx[8] - tx[1]);
    plan.Line(ThickPen(9), 6, 7);
    Dots(MarkPen, NoBrush, {plan.At(6), plan.At(7), plan.At(8)});
    plan.Labels(20, 0, 3, {{8, 9, -14, "A'"}});
}

void Step5() {
    Line(LinkPen, plan.At(8), front.At(8));
    Dots(MarkPen, NoBrush, {plan.At(8), front.At(8)});
    front.Labels(20, 0, 3, {{8, 9, -6, "A''"}});
}

void Step6() {
    Select(EdgePen);
    front.Line(0, 8);
    plan.Line(0, 8);
    Dots(MarkPen, NoBrush, {plan.At(8), front.At(8)});
}

// K: the contour point of the great circle m of the vertical plane OA.
void Step7() {
    PlanOA = plan.Slope(0, 8);
    plan.Set(9, PointAlong(plan.Stored(0), PlanOA, R, LargerX));
    tz[9] = tz[0];
    Dots(ThinPen(9), NoBrush, {plan.At(9)});
}

void Step8() {
    Line(LinkPen, plan.At(9), front.At(9));
    Dots(ThinPen(9), NoBrush, {front.At(9), plan.At(9)});
}

// m'' as an ellipse: the half in front solid, the other dashed.
void Step9() {
    HalfAxis = tx[9] - tx[0] + 1;
    const Pt o = front.At(0), top = Dev(tx[0], tz[0] - R), bottom = Dev(tx[0], tz[0] + R);
    Select(EdgePen);
    DrawArc(CurveBox::AboutDevice({o.x, o.y}, Sx(HalfAxis), Sy(R)), {bottom.x, bottom.y}, {top.x, top.y});
    Select(DashedPen(12));
    DrawArc(CurveBox::AboutDevice({o.x, o.y}, Sx(HalfAxis), Sy(R)), {top.x, top.y}, {bottom.x, bottom.y});
    Dots(ThinPen(9), NoBrush, {front.At(9)});
    Labels(20, 3, {{Sx(tx[0] - HalfAxis + 9), Sy(tz[0] - 30), 0, 0, "m''"}});
}

// B'' where O''A'' meets m''.
void Step10() {
    FrontOA = front.Slope(0, 8);
    front.Set(10, IntersectLineEllipse(tx[0], tz[0], HalfAxis, R, tx[0], tz[0], FrontOA).b);
    ty[10] = ty[0] + PlanOA * (tx[10] - tx[0]);
    Dots(MarkPen, NoBrush, {front.At(10)});
    front.Labels(20, 0, 3, {{10, -26, -4, "B''"}});
}

void Step11() {
    Line(LinkPen, plan.At(10), front.At(10));
    const Pt b = plan.At(10);
    Path(SignPen, {b, {b.x + Sx(-30), b.y + Sy(38)}, {b.x + Sx(-50), b.y + Sy(38)}});
    Dots(MarkPen, NoBrush, {front.At(10), plan.At(10)});
    plan.Labels(20, 0, 3, {{10, -45, 18, "B'"}});
}

// The answer: the sphere, the line and the points A and B.
void Step12() {
    ClearScreen();
    GivenSphereAndLineA();
    Dots(MarkPen, NoBrush, {front.At(10), plan.At(10), plan.At(8), front.At(8)});
    LabelsOfSphereAndA();
    plan.Labels(20, 0, 3, {{8, 9, -14, "A'"}, {10, -20, -12, "B'"}});
    front.Labels(20, 0, 3, {{8, 9, -6, "A''"}, {10, -26, -12, "B''"}});
    Text14_95Page1();
    Text14_95Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12};

}  // namespace

const double& SlopeA14_95 = FrontA;
const double& SphereRadius14_95 = R;

void Text14_95Page1() { PrintPage(Page1); }
void Text14_95Page2() { PrintPage(Page2); }

void Illustration14_95() { RunStep(Steps); }
