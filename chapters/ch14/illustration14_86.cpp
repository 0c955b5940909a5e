// 14.86: the frontal-projecting plane Σ that cuts the cone in an ellipse
// whose minor axis equals the base radius R and lies at height 15.  The
// minor axis AB is a chord of length R of the section circle m at that
// height; the major axis CD bisected by O follows from the rule that a
// point bisecting one segment between two parallel lines bisects every
// segment through it between them (2'' with |1''O''| = |O''2''|, l'' || k'').
//
// Point j of the frontal view: (tx[j], tz[j]), in design units; the plan
// lies on the centre line Y0 = ty[0] unless said otherwise.
//   0, 1 the ends of the base   2 S   5 O (tz: the height of m'')
//   6, 7 the ends of m'' (6: point 1)   6, 7 (ty) the plan y of B' and A'
//   8 point 2   9 C   10 the foot of l''   11 D   20, 21 the ticks
//   30, 31 the ends of the trace Σ''
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

double Radius;       // R, the base radius
double SectionHeight;  // the section at height 15
double SectionRadius;  // the cone's circle at that height
double MajorHalf;    // C'D' in the plan
double MinorHalf;    // A'B' in the plan
double Generator;    // the cone's generator 0-2
double FrontSigma;   // C''D'', Σ''
double Unit;         // design units per unit of the construction

const Drawing front(DesignUnits, tx, tz);

constexpr Brush SectionBrush = PaleLavenderBrush;

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить фронтально проеци-", BlackText}}},
    {480, 30, BlackText, {{RunFont::Body, "рующую  плоскость,  пересекающую"}}},
    {480, 50, BlackText, {{RunFont::Body, "конус по эллипсу,  малая ось которо-"}}},
    {480, 70, BlackText, {{RunFont::Body, "го равна  радиусу основания и распо-"}}},
    {480, 90, BlackText, {{RunFont::Body, "ложена  на  высоте"}, {RunFont::Body, " 15.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(470, 117),
                               .flow = Page1Runs};
MORLIN_PAGE("14.86", Page1);

const RunLine Page2Runs[] = {
    {485, 120, BlackText, {{RunFont::Body, "Найдя по заданным условиям малую"}}},
    {470, 140, BlackText, {{RunFont::Body, "ось эллипса,  большую ось определим,"}}},
    {470, 160, BlackText, {{RunFont::Body, "исходя из положения,  что общая  точ-"}}},
    {470, 180, BlackText, {{RunFont::Body, "ка  пересекающихся  отрезков,  концы"}}},
    {470, 200, BlackText, {{RunFont::Body, "которых  находятся  на  параллельных"}}},
    {470, 220, BlackText, {{RunFont::Body, "прямых,  делит отрезки в равных  про-"}}},
    {470, 240, BlackText, {{RunFont::Body, "порциях."}}},
    {470, 265, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " | m n | ="}, {RunFont::Body, " 15"},
                           {RunFont::Italic, " =>  m''  =>  m'"}}},
    {470, 290, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " | AB | = R  =>  A', B', O'  =>  O''"}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.86", Page2);

// ∈, ∩ and Σ in the Symbol face; "1''" and "2''" are a digit and primes.
const RunLine Page3Runs[] = {
    {470, 315, BlackText, {{RunFont::Body, "3)  2"}, {RunFont::Italic, "''"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " m'', |"}, {RunFont::Body, "1"}, {RunFont::Italic, "''O'' | = |"},
                           {RunFont::Body, " 2"}, {RunFont::Italic, "''O'' |  =>"}}},
    {550, 338, BlackText, {{RunFont::Italic, "=>  l'' || k'',"}, {RunFont::Body, " 2"}, {RunFont::Italic, "''"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " l''  =>  C''"}}},
    {470, 363, BlackText, {{RunFont::Body, "4)"}, {RunFont::Italic, " C''O''"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " k'' = D''  =>  C', D'"}}},
    {495, 390, BlackText, {{RunFont::Body, "Искомая секущая плоскость -"}}},
    {670, 410, BlackText, {{RunFont::Symbol, "S"}, {RunFont::Italic, "''  =  C''D''"}}},
};
const PageDescription Page3 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3Runs};
MORLIN_PAGE("14.86", Page3);

// ------------------------------------------------------------- figures

void ConeInBothViews() {
    front.Path(EdgePen, {0, 1, 2, 0});
    EllipseOutline(Dev(tx[2], ty[0]), Sx(Radius), Sy(Radius));
    Line(AxisPen, Dev(tx[2], tz[2] - 2), Dev(tx[2], ty[0] + Radius + 2));
    Line(Dev(tx[0] - 10, ty[0]), Dev(tx[1] + 10, ty[0]));
}

void Step0() {
    SetCaption("    14.86  Построить  эллиптическое  сечение");
    OriginX = 100;
    OriginY = 273;
    Unit = 6.6;
    const double k = Unit;
    Radius = 18.5 * k;
    ty[0] = OriginY + Radius + 4 * k;
    front.Set(0, OriginX, OriginY);
    front.Set(1, tx[0] + 2 * Radius, OriginY);
    front.Set(2, tx[0] + Radius, OriginY - 2 * Radius);
    ConeInBothViews();
    Dots(MarkPen, ColorBrush(4), {Dev(tx[2], ty[0])});
    SelectTextColour(BlackText);
    Labels(20, 3,
           {{front.X(2), front.Y(2), -7, -21, "S''"},
            {Sx(tx[2] + 7), Sy(ty[0] - 22), 0, 0, "S'"},
            {Sx(tx[1] - 30), Sy(tz[0] + 3), 0, 0, "n''"},
            {Sx(tx[1] - 50), Sy(ty[0] + Radius - 24), 0, 0, "n'"}});
    Text14_86Page1();
}

// The section m'' at height 15, with its dimension.
void Step1() {
    SectionHeight = 15 * Unit;
    tz[5] = tz[0] - SectionHeight;
    Generator = front.Slope(0, 2);
    tx[6] = IntersectLines(0, tz[5], 0, tx[0], tz[0], Generator).x;
    tx[7] = 2 * tx[2] - tx[6];
    SectionRadius = tx[2] - tx[6];
    const double z = tz[5], x1 = tx[1], y0 = tz[0];
    Line(AuxPen, Dev(tx[6], z), Dev(tx[7], z));
    Select(SignPen);
    Select(ColorBrush(0));
    Line(Dev(tx[7], z), Dev(x1 + 40, z));
    Line(front.At(1), Dev(x1 + 40, y0));
    Line(Dev(x1 + 35, y0), Dev(x1 + 35, z));
    DrawArrowHead(Sx(x1 + 35), Sy(y0), 200.0, 11 * Sy(), 0, 2);
    DrawArrowHead(Sx(x1 + 35), Sy(z), 200.0, 11 * Sy(), 1, 2);
    Path({Dev(tx[7] - 20, z), Dev(tx[7] + 30, z - 40), Dev(tx[7] + 50, z - 40)});
    SelectFont(900, Trunc(18 * Sy()), 0, 0);
    Label(Sx(x1 + 15), Sy(y0 - 40), 0, 0, "15");
    ReleaseFont();
    Labels(20, 3, {{Sx(tx[7] + 35), Sy(z - 60), 0, 0, "m''"}});
    Text14_86Page2();
}

// The plan m' of the section circle.
void Step2() {
    const Pt one = Dev(tx[6], tz[5]);
    Line(LinkPen, one, Dev(tx[6], ty[0]));
    Select(AuxPen);
    EllipseOutline(Dev(tx[2], ty[0]), Sx(SectionRadius), Sy(SectionRadius));
    Dots(MarkPen, ColorBrush(14), {one, Dev(tx[6], ty[0])});
    Labels(20, 3, {{Sx(tx[2] + 35), Sy(ty[0] + SectionRadius - 13), 0, 0, "m'"}});
    Labels(16, 0, {{one.x, one.y, -16, -16, "1''"}, {Sx(tx[6] - 16), Sy(ty[0] - 18), 0, 0, "1'"}});
}

// The minor axis A'B': the chord of m' of length R.
void Step3() {
    tx[5] = tx[2] - ClampedRoot(SectionRadius * SectionRadius - 0.25 * Radius * Radius);
    ty[6] = ty[0] - Radius / 2;
    ty[7] = ty[0] + Radius / 2;
    const double ox = tx[5];
    const Pt b = Dev(ox, ty[6]), a = Dev(ox, ty[7]);
    Line(ThickPen(9), b, a);
    Select(SignPen);
    Select(ColorBrush(0));
    Line(b, Dev(ox - 120, ty[6]));
    Line(a, Dev(ox - 120, ty[7]));
    Line(Dev(ox - 115, ty[6]), Dev(ox - 115, ty[7]));
    DrawArrowHead(Sx(ox - 115), Sy(ty[6]), 200.0, 11 * Sy(), 1, 2);
    DrawArrowHead(Sx(ox - 115), Sy(ty[7]), 200.0, 11 * Sy(), 0, 2);
    Dots(MarkPen, ColorBrush(14), {Dev(ox, ty[0]), b, a});
    SelectFont(900, Trunc(20 * Sy()), 0, 3);
    Label(Sx(ox - 138), Sy(ty[7] - 55), 0, 0, "R");
    ReleaseFont();
    Labels(19, 3,
           {{a.x, a.y, 7, -21, "A'"}, {b.x, b.y, 6, 3, "B'"}, {Dev(ox, ty[0]).x, Dev(ox, ty[0]).y, 6, 2, "O'"}});
}

void Step4() {
    Line(LinkPen, Dev(tx[5], ty[6]), front.At(5));
    Dots(MarkPen, NoBrush, {front.At(5), Dev(tx[5], ty[6])});
    front.Labels(19, 0, 3, {{5, -10, -21, "O''"}});
    Text14_86Page3();
}

// Point 2'' with |1''O''| = |O''2''|.
void Step5() {
    const double z = tz[5];
    tx[8] = 2 * tx[5] - tx[6];
    front.Set(9, IntersectLines(tx[8], z, Generator, tx[2], tz[2], -Generator));
    tx[10] = (tz[0] - tz[9]) / Generator + tx[9];
    tx[20] = (tx[6] + tx[5]) / 2;
    tx[21] = (tx[8] + tx[5]) / 2;
    const Pt two = Dev(tx[8], z);
    Dots(MarkPen, NoBrush, {two});
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(Sx(tx[8] + 2)), Trunc(Sy(z + 2)), Trunc(Sx(tx[8] + 21)), Trunc(Sy(z + 19)));
    Select(SignPen);
    for (int i : {20, 21}) Line(Dev(tx[i] + 1, z + 5), Dev(tx[i] - 1, z - 5));
    Labels(16, 0, {{two.x, two.y, 3, 3, "2''"}});
}

// l'' through 2'' parallel to k'' meets the right generator in C''.
void Step6() {
    Line(AuxPen, front.At(9), Dev(tx[10], tz[0]));
    Dots(MarkPen, NoBrush, {Dev(tx[8], tz[5]), front.At(9)});
    front.Labels(19, 0, 3, {{9, 3, -19, "C''"}});
    Labels(20, 3,
           {{front.X(2), front.Y(2), -50, 45, "k''"}, {front.X(9), front.Y(9), -20, 45, "l''"}});
}

// The major axis C''D'' through O''.
void Step7() {
    FrontSigma = (tz[9] - tz[5]) / (tx[9] - tx[5]);
    front.Meet(11, 0, Generator, 9, FrontSigma);
    front.Line(ThickPen(9), 9, 11);
    Dots(MarkPen, NoBrush, {front.At(5), front.At(9), front.At(11)});
    front.Labels(19, 0, 3, {{11, -20, -18, "D''"}});
}

void Step8() {
    const Pt d = Dev(tx[11], ty[0]), c = Dev(tx[9], ty[0]);
    Select(LinkPen);
    Line(front.At(11), d);
    Line(front.At(9), c);
    Line(ThickPen(9), c, d);
    Path(SignPen, {d, Dev(tx[11] - 30, ty[6] - 15), Dev(tx[11] - 50, ty[6] - 15)});
    Dots(MarkPen, NoBrush, {front.At(9), front.At(11), c, d, Dev(tx[5], ty[0]), Dev(tx[6], ty[0])});
    Dots(MarkPen, ColorBrush(4), {Dev(tx[2], ty[0])});
    Labels(19, 3, {{c.x, c.y, 8, -19, "C'"}, {Sx(tx[11] - 45), Sy(ty[6] - 34), 0, 0, "D'"}});
}

// The plan of the section: the ellipse on the axes C'D' and A'B'.
void Step9() {
    MajorHalf = tx[9] - tx[5];
    MinorHalf = ty[0] - ty[6];
    Select(ThickPen(9));
    EllipseOutline(Dev(tx[5], ty[0]), Sx(MajorHalf), Sy(MinorHalf));
    Dots(MarkPen, ColorBrush(14), {Dev(tx[9], ty[0]), Dev(tx[11], ty[0]), Dev(tx[5], ty[6]), Dev(tx[5], ty[7])});
}

// The finished drawing: the cone, the trace Σ'' and the section in plan.
void Step10() {
    front.Set(31, 1.4 * tx[9] - 0.4 * tx[11], 1.4 * tz[9] - 0.4 * tz[11]);
    front.Set(30, 1.2 * tx[11] - 0.2 * tx[9], 1.2 * tz[11] - 0.2 * tz[9]);
    ClearScreen();
    const double ox = tx[5];
    front.Path(EdgePen, {0, 1, 2, 0});
    front.Line(30, 31);
    EllipseOutline(Dev(tx[2], ty[0]), Sx(Radius), Sy(Radius));
    Select(SectionBrush);
    DrawEllipse(CurveBox::AboutDesign({ox, ty[0]}, MajorHalf, MinorHalf));
    Line(AxisPen, Dev(tx[2], tz[2] - 2), Dev(tx[2], ty[0] + Radius + 2));
    Line(Dev(tx[0] - 10, ty[0]), Dev(tx[1] + 10, ty[0]));
    Line(Dev(ox, ty[6]), Dev(ox, ty[7]));
    Dots(MarkPen, ColorBrush(14),
         {Dev(tx[9], ty[0]), Dev(tx[11], ty[0]), Dev(ox, ty[6]), Dev(ox, ty[7]), Dev(ox, ty[0]), front.At(9), front.At(11),
          front.At(5)});
    Dots(MarkPen, ColorBrush(4), {Dev(tx[2], ty[0])}, 1);
    Labels(19, 3,
           {{front.X(2), front.Y(2), -7, -21, "S''"},
            {Sx(tx[2] + 7), Sy(ty[0] - 22), 0, 0, "S'"},
            {Sx(tx[9] + 8), Sy(ty[0] - 19), 0, 0, "C'"},
            {Sx(tx[11] + 8), Sy(ty[0] - 19), 0, 0, "D'"},
            {front.X(11), front.Y(11), -21, -15, "D''"},
            {front.X(9), front.Y(9), 10, -10, "C''"},
            {front.X(5), front.Y(5), -10, -21, "O''"},
            {Sx(ox + 7), Sy(ty[7] - 21), 0, 0, "A'"},
            {Sx(ox + 6), Sy(ty[6] + 3), 0, 0, "B'"},
            {Sx(ox + 6), Sy(ty[0] + 2), 0, 0, "O'"},
            {front.X(31), front.Y(31), 20, -12, "''"}});
    front.Labels(20, 1, 0, {{31, 10, -12, "S"}});
    Text14_86Page1();
    Text14_86Page2();
    Text14_86Page3();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

const double& Unit14_86 = Unit;
const double& BaseRadius14_86 = Radius;

void Text14_86Page1() { PrintPage(Page1); }
void Text14_86Page2() { PrintPage(Page2); }
void Text14_86Page3() { PrintPage(Page3); }

void Illustration14_86() { RunStep(Steps); }
