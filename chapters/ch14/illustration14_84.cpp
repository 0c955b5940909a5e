// 14.84: the cylinder of revolution Φ, leaning to the right, that carries
// the ellipse m of axes AC (a frontal) and BD (perpendicular to the frontal
// plane).  Its diameter is the minor axis BD, so its generators touch the
// sphere Σ about O = AC ∩ BD of diameter |BD|: the frontal outline is the
// pair of tangents to Σ'' through A'' and C''.
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <array>

namespace {

double Radius;          // the base radius
double HalfAxis;        // the ellipse's half-axis in the plan
double FrontSlopeAxis;  // the cylinder's axis, parallel to its outline generators


constexpr Pen BlueAxisPen = DashDotPen(Blue);

using namespace cylinder_through_ellipse;
constexpr double AxisY = 220;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 80;   // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {453, 453, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить цилиндр вращения", 0, BlackText),
                               WithinBlanks(RunFont::Body, " Ф,")}},
    {465, 465, 30, BlackText, {{RunFont::Body, 0, "если он  наклонён вправо,  а"},
                               WithinBlanks(RunFont::Italic, " AC", 0, GivenBlue), WithinBlanks(RunFont::Body, " и"),
                               WithinBlanks(RunFont::Italic, " BD", 0, GivenBlue)}},
    {465, 465, 50, BlackText, {{RunFont::Body, 0, "–  оси эллипса"}, WithinBlanks(RunFont::Italic, " m", 0, GivenBlue),
                               {RunFont::Body, 1, ", принадлежащего по-"}}},
    {465, 465, 70, BlackText, {{RunFont::Body, 0, "верхности цилиндра"},
                               WithinBlanks(RunFont::Body, " Ф.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(453, 97),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.84", Page1);

// Σ and ∩ in the Symbol face.
// clang-format off
const SetLine Page2Runs[] = {
    {490, 490, 100, BlackText, {{RunFont::Body, 0, "Диаметр  цилиндра  Ф  равен  малой"}}},
    {465, 465, 120, BlackText, {{RunFont::Body, 0, "оси эллипса"}, WithinBlanks(RunFont::Italic, " m"),
                                {RunFont::Body, 1, ".  Следовательно,  обра-"}}},
    {465, 465, 140, BlackText, {{RunFont::Body, 0, "зующие  цилиндра  Ф  касаются  сферы"}}},
    {465, 465, 160, BlackText, {{RunFont::Symbol, 0, "S", -2}, WithinBlanks(RunFont::Body, " с центром"),
                                WithinBlanks(RunFont::Italic, " O  =  AC"), WithinBlanks(RunFont::Symbol, " З", -2),
                                WithinBlanks(RunFont::Italic, " BD"), WithinBlanks(RunFont::Body, " и диамет-")}},
    {465, 465, 180, BlackText, {{RunFont::Body, 0, "ром"},
                                WithinBlanks(RunFont::Italic, " d  =  |BD|  =  |B'D'|.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.84", Page2);

// ------------------------------------------------------------- figures

// The upper (frontal) or lower (plan) stub of the link line of entry i,
// 25 units long.
void StubDown(int i) { front.Line(front.Stored(i), Pt{PointX[i], PointZ[i] + 25}); }
void StubUp(int i) { plan.Line(Pt{PointX[i], PointY[i] - 25}, plan.Stored(i)); }

void Given() {
    SetCaption("    14.84  Построить  цилиндр  вращения");
    const double k = 5.0;  // design units per unit of the construction
    Radius = 15 * k;
    PointX[A] = LeftX;
    PointY[A] = AxisY + 45 * k;
    PointZ[A] = AxisY;
    PointX[C] = PointX[A] + 50 * k;
    PointY[C] = PointY[A];
    PointZ[C] = AxisY - 20 * k;
    PointX[B] = (PointX[A] + PointX[C]) / 2;
    PointY[B] = PointY[A] + Radius;
    PointZ[B] = (PointZ[A] + PointZ[C]) / 2;
    front.Set(O, front.Stored(B));
    PointX[D] = PointX[B];
    PointY[D] = PointY[A] - Radius;
    PointZ[D] = PointZ[B];
    Select(ThickPen(Green));
    for (int i : {A, C, B}) StubDown(i);
    for (int i : {A, C, D}) StubUp(i);
    front.Line(BlueAxisPen, A, C);
    plan.Line(A, C);
    plan.Line(B, D);
    front.Dots(MarkPen, ColorBrush(White), {A, C, B});
    plan.Dots(MarkPen, ColorBrush(White), {A, C, B, D});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{A, -25, -12, "A''"}, {C, 10, -12, "C''"}, {B, -38, -25, "B'' = D''"}});
    plan.Labels(19, Times, Italic, {{A, -20, -12, "A'"}, {C, 8, -12, "C'"}, {B, -5, 3, "B'"}, {D, 6, -22, "D'"}});
    Text14_84Page1();
}

// The sphere Σ about O, in the plan and in the frontal view.
void SpherePlan() {
    Select(ThickPen(Red));
    plan.EllipseOutline(Pt{PointX[B], PointY[A]}, Radius, Radius);
    plan.Labels(20, Symbol, Regular, {{{PointX[B] + 45, PointY[A] - 35}, 0, 0, "S"}});
    plan.Labels(20, Times, Italic, {{{PointX[B] + 55, PointY[A] - 35}, 0, 0, "'"}});
    Text14_84Page2();
}

void SphereFront() {
    Select(ThickPen(Red));
    front.Circle(O, Radius);
    front.Labels(20, Symbol, Regular, {{O, 15, -63, "S"}});
    front.Labels(20, Times, Italic, {{O, 25, -63, "''"}});
}

// The outline: the tangents to Σ'' through A'' and C'', broken off at
// both ends.
void Outline() {
    front.Set(T1, EllipseTangentsFromPoint(PointX[O], PointZ[O], Radius, Radius, PointX[A], PointZ[A]).b);
    front.Set(Gen1Start, 1.2 * PointX[A] - 0.2 * PointX[T1], 1.2 * PointZ[A] - 0.2 * PointZ[T1]);
    front.Set(Gen1End, 2 * PointX[T1] - PointX[Gen1Start], 2 * PointZ[T1] - PointZ[Gen1Start]);
    front.Set(T2, EllipseTangentsFromPoint(PointX[O], PointZ[O], Radius, Radius, PointX[C], PointZ[C]).a);
    front.Set(Gen2Start, 1.2 * PointX[C] - 0.2 * PointX[T2], 1.2 * PointZ[C] - 0.2 * PointZ[T2]);
    front.Set(Gen2End, 2 * PointX[T2] - PointX[Gen2Start], 2 * PointZ[T2] - PointZ[Gen2Start]);
    const double a = PointX[A], c = PointX[C], d = PointY[D], m = PointY[A], b = PointY[B];
    const Pt e1 = front.Stored(Gen1Start), e2 = front.Stored(Gen1End), e3 = front.Stored(Gen2Start),
             e4 = front.Stored(Gen2End);
    // The four break curves, seven corners each.
    std::array<POINT, 28> curves;
    StoreDevicePoints(&curves[0], {{a - 40, d},
                                   {a - 10, d + 20},
                                   {a - 20, d + 30},
                                   {a - 35, m},
                                   {a - 45, m + 20},
                                   {a - 20, m + 30},
                                   {a - 40, b}});
    StoreDevicePoints(&curves[7], {{c + 40, d},
                                   {c + 15, d + 20},
                                   {c + 10, d + 30},
                                   {c + 35, m},
                                   {c + 45, m + 20},
                                   {c + 20, m + 30},
                                   {c + 40, b}});
    StoreDevicePoints(&curves[14], {e1,
                                    {e1.x + 10, e1.y + 20},
                                    {e1.x + 25, e1.y + 30},
                                    {e1.x + 45, e1.y + 48},
                                    {e4.x - 25, e4.y - 15},
                                    {e4.x - 5, e4.y - 10},
                                    e4});
    StoreDevicePoints(&curves[21], {e2,
                                    {e2.x + 10, e2.y + 20},
                                    {e2.x + 25, e2.y + 30},
                                    {e2.x + 45, e2.y + 48},
                                    {e3.x - 25, e3.y - 15},
                                    {e3.x - 5, e3.y - 10},
                                    e3});
    plan.Line(EdgePen, Pt{a - 40, d}, Pt{c + 40, d});
    plan.Line(Pt{a - 40, b}, Pt{c + 40, b});
    front.Line(Gen1Start, Gen1End);
    front.Line(Gen2Start, Gen2End);
    Select(MarkPen);
    for (int first : {0, 7, 14, 21}) DrawBezier(&curves[first], 7);
    front.Dots(MarkPen, ColorBrush(White), {A, C});
    plan.Dots(MarkPen, ColorBrush(White), {B, D});
    front.Labels(20, Times, Regular, {{{PointX[Gen1End], PointZ[Gen1End]}, -35, 5, "Ф"}});
    plan.Labels(20, Times, Regular, {{{c, d - 22}, 0, 0, "Ф"}});
    front.Labels(20, Times, Italic, {{{PointX[Gen1End], PointZ[Gen1End]}, -23, 5, "''"}});
    plan.Labels(20, Times, Italic, {{{c + 12, d - 22}, 0, 0, "'"}});
}

// The plan of the ellipse, its visible half solid, and the axis.
void EllipseAndAxis() {
    HalfAxis = PointX[B] - PointX[A];
    const Pt centre = {PointX[B], PointY[A]};
    Select(EdgePen);
    plan.Arc(centre, HalfAxis, Radius, plan.Stored(D), plan.Stored(B));
    front.Line(A, C);
    Select(DashedPen(Blue));
    plan.Arc(centre, HalfAxis, Radius, plan.Stored(B), plan.Stored(D));
    FrontSlopeAxis = front.Slope(Gen1Start, Gen1End);
    front.Set(K1, PointAlong(front.Stored(O), FrontSlopeAxis, 155, SmallerX));
    front.Set(K2, PointAlong(front.Stored(O), FrontSlopeAxis, 155, LargerX));
    front.Set(K3, PointAlong(front.Stored(O), FrontSlopeAxis, 35, LargerX));
    front.Line(BlueAxisPen, K1, O);
    front.Line(K2, K3);
    front.Dots(MarkPen, ColorBrush(White), {A, C, B});
    plan.Dots(MarkPen, ColorBrush(White), {A, C});
    plan.Dots(MarkPen, ColorBrush(White), {B, D});
    front.Labels(20, Times, Italic, {{{PointX[A] + 25, PointZ[A] - 10}, 0, 0, "m''"}});
    plan.Labels(20, Times, Italic, {{{PointX[A] + 8, PointY[D] + 10}, 0, 0, "m'"}});
}

const StepRoutine Steps[] = {Given, SpherePlan, SphereFront, Outline, EllipseAndAxis};

}  // namespace

void Text14_84Page1() { PrintPage(Page1); }
void Text14_84Page2() { PrintPage(Page2); }

void Illustration14_84() { RunStep(Steps); }

ProblemPoints cylinder_through_ellipse::Points() { return {PointX, PointY, PointZ}; }
