// 14.84: the cylinder of revolution Φ, leaning to the right, that carries
// the ellipse m of axes AC (a frontal) and BD (perpendicular to the frontal
// plane).  Its diameter is the minor axis BD, so its generators touch the
// sphere Σ about O = AC ∩ BD of diameter |BD|: the frontal outline is the
// pair of tangents to Σ'' through A'' and C''.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.
//   0 A  1 C  2 B  3 D   5, 8 the points of contact T1, T2 of the
//   generators through A'' and C''   6, 7 and 9, 10 the ends of the two
//   generators   15, 16, 17 points K1, K2, K3 of the axis
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <array>

namespace {

double Radius;   // the base radius
double HalfAxis; // the ellipse's half-axis in the plan
double FrontAxis;  // the cylinder's axis 6''7''

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

constexpr Pen BlueAxisPen = DashDotPen(12);

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {453, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить цилиндр вращения", BlackText},
                          {RunFont::Body, " Ф,"}}},
    {465, 30, BlackText, {{RunFont::Body, "если он  наклонён вправо,  а"}, {RunFont::Italic, " AC", GivenBlue},
                          {RunFont::Body, " и"}, {RunFont::Italic, " BD", GivenBlue}}},
    {465, 50, BlackText, {{RunFont::Body, "-  оси эллипса"}, {RunFont::Italic, " m", GivenBlue},
                          {RunFont::Body, ", принадлежащего по-"}}},
    {465, 70, BlackText, {{RunFont::Body, "верхности цилиндра"}, {RunFont::Body, " Ф.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(453, 97),
                               .flow = Page1Runs};
MORLIN_PAGE("14.84", Page1);

// Σ and ∩ in the Symbol face.
const RunLine Page2Runs[] = {
    {490, 100, BlackText, {{RunFont::Body, "Диаметр  цилиндра  Ф  равен  малой"}}},
    {465, 120, BlackText, {{RunFont::Body, "оси эллипса"}, {RunFont::Italic, " m"},
                           {RunFont::Body, ".  Следовательно,  обра-"}}},
    {465, 140, BlackText, {{RunFont::Body, "зующие  цилиндра  Ф  касаются  сферы"}}},
    {465, 160, BlackText, {{RunFont::Symbol, "S"}, {RunFont::Body, " с центром"}, {RunFont::Italic, " O  =  AC"},
                           {RunFont::Symbol, " З"}, {RunFont::Italic, " BD"}, {RunFont::Body, " и диамет-"}}},
    {465, 180, BlackText, {{RunFont::Body, "ром"}, {RunFont::Italic, " d  =  | BD |  =  | B'D' |."}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.84", Page2);

// ------------------------------------------------------------- figures

// The upper (frontal) or lower (plan) stub of the link line of entry i,
// 25 units long.
void StubDown(int i) { Line(front.At(i), Dev(tx[i], tz[i] + 25)); }
void StubUp(int i) { Line(Dev(tx[i], ty[i] - 25), plan.At(i)); }

void Step0() {
    SetCaption("    14.84  Построить  цилиндр  вращения");
    OriginX = 80;
    OriginY = 220;
    const double k = 5.0;    // design units per unit of the construction
    Radius = 15 * k;
    tx[0] = OriginX;
    ty[0] = OriginY + 45 * k;
    tz[0] = OriginY;
    tx[1] = tx[0] + 50 * k;
    ty[1] = ty[0];
    tz[1] = OriginY - 20 * k;
    tx[2] = (tx[0] + tx[1]) / 2;
    ty[2] = ty[0] + Radius;
    tz[2] = (tz[0] + tz[1]) / 2;
    tx[3] = tx[2];
    ty[3] = ty[0] - Radius;
    tz[3] = tz[2];
    Select(ThickPen(10));
    for (int i : {0, 1, 2}) StubDown(i);
    for (int i : {0, 1, 3}) StubUp(i);
    front.Line(BlueAxisPen, 0, 1);
    plan.Line(0, 1);
    plan.Line(2, 3);
    front.Dots(MarkPen, ColorBrush(14), {0, 1, 2});
    plan.Dots(MarkPen, ColorBrush(14), {0, 1, 2, 3});
    SelectTextColour(BlackText);
    front.Labels(19, 0, 3, {{0, -25, -12, "A''"}, {1, 10, -12, "C''"}, {2, -38, -25, "B'' = D''"}});
    plan.Labels(19, 0, 3, {{0, -20, -12, "A'"}, {1, 8, -12, "C'"}, {2, -5, 3, "B'"}, {3, 6, -22, "D'"}});
    Text14_84Page1();
}

// The sphere Σ about O, in the plan and in the frontal view.
void Step1() {
    Select(ThickPen(9));
    EllipseOutline(Dev(tx[2], ty[0]), Sx(Radius), Sy(Radius));
    Labels(20, 1, 0, {{Sx(tx[2] + 45), Sy(ty[0] - 35), 0, 0, "S"}});
    Labels(20, 3, {{Sx(tx[2] + 55), Sy(ty[0] - 35), 0, 0, "'"}});
    Text14_84Page2();
}

void Step2() {
    Select(ThickPen(9));
    front.Circle(2, Radius);
    front.Labels(20, 1, 0, {{2, 15, -63, "S"}});
    front.Labels(20, 0, 3, {{2, 25, -63, "''"}});
}

// The outline: the tangents to Σ'' through A'' and C'', broken off at
// both ends.
void Step3() {
    front.Set(5, EllipseTangentsFromPoint(tx[2], tz[2], Radius, Radius, tx[0], tz[0]).b);
    front.Set(6, 1.2 * tx[0] - 0.2 * tx[5], 1.2 * tz[0] - 0.2 * tz[5]);
    front.Set(7, 2 * tx[5] - tx[6], 2 * tz[5] - tz[6]);
    front.Set(8, EllipseTangentsFromPoint(tx[2], tz[2], Radius, Radius, tx[1], tz[1]).a);
    front.Set(9, 1.2 * tx[1] - 0.2 * tx[8], 1.2 * tz[1] - 0.2 * tz[8]);
    front.Set(10, 2 * tx[8] - tx[9], 2 * tz[8] - tz[9]);
    const double a = tx[0], c = tx[1], d = ty[3], m = ty[0], b = ty[2];
    const Pt e1 = front.Stored(6), e2 = front.Stored(7), e3 = front.Stored(9), e4 = front.Stored(10);
    // The four break curves, seven corners each.
    std::array<POINT, 28> curves;
    StoreDevicePoints(&curves[0], {{a - 40, d}, {a - 10, d + 20}, {a - 20, d + 30}, {a - 35, m}, {a - 45, m + 20}, {a - 20, m + 30},
                          {a - 40, b}});
    StoreDevicePoints(&curves[7], {{c + 40, d}, {c + 15, d + 20}, {c + 10, d + 30}, {c + 35, m}, {c + 45, m + 20}, {c + 20, m + 30},
                          {c + 40, b}});
    StoreDevicePoints(&curves[14], {e1, {e1.x + 10, e1.y + 20}, {e1.x + 25, e1.y + 30}, {e1.x + 45, e1.y + 48},
                           {e4.x - 25, e4.y - 15}, {e4.x - 5, e4.y - 10}, e4});
    StoreDevicePoints(&curves[21], {e2, {e2.x + 10, e2.y + 20}, {e2.x + 25, e2.y + 30}, {e2.x + 45, e2.y + 48},
                           {e3.x - 25, e3.y - 15}, {e3.x - 5, e3.y - 10}, e3});
    Line(EdgePen, Dev(a - 40, d), Dev(c + 40, d));
    Line(Dev(a - 40, b), Dev(c + 40, b));
    front.Line(6, 7);
    front.Line(9, 10);
    Select(MarkPen);
    for (int first : {0, 7, 14, 21}) DrawBezier(&curves[first], 7);
    front.Dots(MarkPen, ColorBrush(14), {0, 1});
    plan.Dots(MarkPen, ColorBrush(14), {2, 3});
    Labels(20, 1, 0, {{front.X(7), front.Y(7), -35, 5, "F"}, {Sx(c), Sy(d - 22), 0, 0, "F"}});
    Labels(20, 3, {{front.X(7), front.Y(7), -23, 5, "''"}, {Sx(c + 12), Sy(d - 22), 0, 0, "'"}});
}

// The plan of the ellipse, its visible half solid, and the axis.
void Step4() {
    HalfAxis = tx[2] - tx[0];
    const Pt o = Dev(tx[2], ty[0]);
    Select(EdgePen);
    DrawArc(CurveBox::AboutDevice({o.x, o.y}, Sx(HalfAxis), Sy(Radius)), {plan.X(3), plan.Y(3)}, {plan.X(2), plan.Y(2)});
    front.Line(0, 1);
    Select(DashedPen(12));
    DrawArc(CurveBox::AboutDevice({o.x, o.y}, Sx(HalfAxis), Sy(Radius)), {plan.X(2), plan.Y(2)}, {plan.X(3), plan.Y(3)});
    FrontAxis = front.Slope(6, 7);
    front.Set(15, PointAlong(front.Stored(2), FrontAxis, 155, SmallerX));
    front.Set(16, PointAlong(front.Stored(2), FrontAxis, 155, LargerX));
    front.Set(17, PointAlong(front.Stored(2), FrontAxis, 35, LargerX));
    front.Line(BlueAxisPen, 15, 2);
    front.Line(16, 17);
    front.Dots(MarkPen, ColorBrush(14), {0, 1, 2});
    plan.Dots(MarkPen, ColorBrush(14), {0, 1});
    plan.Dots(MarkPen, ColorBrush(14), {2, 3});
    Labels(20, 3, {{Sx(tx[0] + 25), Sy(tz[0] - 10), 0, 0, "m''"}, {Sx(tx[0] + 8), Sy(ty[3] + 10), 0, 0, "m'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4};

}  // namespace

void Text14_84Page1() { PrintPage(Page1); }
void Text14_84Page2() { PrintPage(Page2); }

void Illustration14_84() { RunStep(Steps); }
