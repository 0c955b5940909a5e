// 14.85: the cylinder of revolution Φ that cuts the cone Σ in ellipses, one
// of them m (m'' = A''B'').  The horizontal circle k of the cone through the
// centre O of m gives the minor axis C'D' of m' and R = |C'D'| / 2; the
// cylinder is described about the sphere of radius R about O, and where its
// generators meet the cone's lie the ends of the second ellipse n.  A last
// redraw shows both surfaces with their hidden parts and the sphere about
// which both are described (Monge's theorem on three quadrics).
//
// Point j of the frontal view: (tx[j], tz[j]), in design units; the plan
// lies on the centre line Y0 = ty[0] unless said otherwise.
//   0 A  1 the right end of the base  2 S  3 B  5 O  6, 7 the ends of k''
//   6, 7 (ty) the plan y of D' and C'   12, 15 the points of contact of the
//   cylinder's generators   13, 14 and 16, 17 their ends   18, 19 the ends
//   of n''   20 the centre of n   21 the end of the section through it
//   22, 23 (ty) the ends of n's minor axis   25, 26, 27 (tz) the cylinder's
//   axis at x 13, x 14 and x of S   30 the anchor of k's leader
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <array>
#include <cmath>
#include "kit/drawing.h"

namespace {

double Radius;    // the cone's base radius
double CircleK;   // the circle k of the cone
double MinorM;    // the minor semi-axis C'D' of m'
double BaseOffset;  // O'' from the base's left end
double CircleN;   // the cone's section through n's centre
double MinorN;    // the minor semi-axis of n'
double MajorN;    // the major semi-axis of n'
double FrontM;    // m'' = A''B''
double FrontN;    // n''
double Generator; // the cone's left generator

const Drawing front(DesignUnits, tx, tz);


// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {452, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить цилиндр вращения", BlackText},
                          {RunFont::Body, " Ф,"}}},
    {464, 30, BlackText, {{RunFont::Body, "пересекающий  конус"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Body, " по  эллипсам,"}}},
    {464, 50, BlackText, {{RunFont::Body, "один  из  которых"}, {RunFont::Italic, " m.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(452, 77),
                               .flow = Page1Runs};
MORLIN_PAGE("14.85", Page1);

const RunLine Page2Runs[] = {
    {492, 80, BlackText, {{RunFont::Body, "Следует предварительно  построить"}}},
    {465, 100, BlackText, {{RunFont::Body, "горизонтальную проекцию осей эллип-"}}},
    {465, 120, BlackText, {{RunFont::Body, "са"}, {RunFont::Italic, " m"},
                           {RunFont::Body, ",  исходя из  его  принадлежности"}}},
    {465, 140, BlackText, {{RunFont::Body, "поверхности  заданного  конуса."}}},
    {492, 160, BlackText, {{RunFont::Body, "Искомый  цилиндр  описан   вокруг"}}},
    {465, 180, BlackText, {{RunFont::Body, "сферы,  диаметр которой  равен  малой"}}},
    {465, 200, BlackText, {{RunFont::Body, "оси  эллипса."}}},
    {470, 225, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " A'', B''  =>  O''  =>  A', B', O'"}}},
    {470, 250, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " O''"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " k'' =>  k' =>  C'D', R = | C'D' |"}}},
    {470, 275, BlackText, {{RunFont::Body, "3)  Ф'', Ф'"}, {RunFont::Italic, " =>  n'', n'"}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.85", Page2);

const RunLine Page3Runs[] = {
    {490, 310, BlackText, {{RunFont::Body, "Построение  можно выполнить,  ис-"}}},
    {470, 330, BlackText, {{RunFont::Body, "пользуя  теорему Монжа  о трёх  квад-"}}},
    {470, 350, BlackText, {{RunFont::Body, "риках  (конус и цидиндр описаны вок-"}}},
    {470, 370, BlackText, {{RunFont::Body, "руг сферы радиуса"}, {RunFont::Italic, " R"},
                           {RunFont::Body, ",  центр которой"}}},
    {470, 390, BlackText, {{RunFont::Body, "расположен на оси  конуса  и  отстоит"}}},
    {470, 410, BlackText, {{RunFont::Body, "от его образующей на расстояние"}, {RunFont::Italic, " R."}}},
};
const PageDescription Page3 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3Runs};
MORLIN_PAGE("14.85", Page3);

// ------------------------------------------------------------- figures
// Half the ellipse about the design point (x, y) of radii a, b,
// counter-clockwise from the design point p to the point q.
void HalfEllipseArc(double x, double y, double a, double b, Pt p, Pt q) {
    DrawArc(CurveBox::AboutDevice({Sx(x), Sy(y)}, Sx(a), Sy(b)), {Sx(p.x), Sy(p.y)}, {Sx(q.x), Sy(q.y)});
}

// The labels of the cone: "Σ''" by its frontal view, "Σ'" by its plan.
void ConeNames() {
    Labels(20, 3, {{Sx(tx[2] - 25), Sy(tz[2] + 20), 0, 0, "''"}, {Sx(tx[1] + 8), Sy(ty[0] + 30), 0, 0, "'"}});
    Labels(20, 1, 0, {{Sx(tx[2] - 35), Sy(tz[2] + 20), 0, 0, "S"}, {Sx(tx[1] - 2), Sy(ty[0] + 30), 0, 0, "S"}});
}

void Step0() {
    SetCaption("    14.85  Построить  секущий  цилиндр");
    OriginX = 150;
    OriginY = 300;
    const double k = 5.5;    // design units per unit of the construction
    Radius = 20 * k;
    ty[0] = OriginY + Radius + 5 * k;
    front.Set(0, OriginX, OriginY);
    front.Set(1, tx[0] + 2 * Radius, OriginY);
    front.Set(2, tx[0] + Radius, OriginY - 2.4 * Radius);
    front.Set(3, 0.4 * tx[1] + 0.6 * tx[2], 0.4 * tz[1] + 0.6 * tz[2]);
    front.Path(EdgePen, {0, 1, 2, 0});
    front.Line(0, 3);
    EllipseOutline(Dev(tx[2], ty[0]), Sx(Radius), Sy(Radius));
    Line(AxisPen, Dev(tx[2], tz[2] - 3), Dev(tx[2], ty[0] + Radius + 10));
    Line(Dev(tx[0] - 10, ty[0]), Dev(tx[1] + 5, ty[0]));
    Dots(MarkPen, ColorBrush(4), {Dev(tx[2], ty[0])});
    SelectTextColour(BlackText);
    Labels(20, 3,
           {{front.X(2), front.Y(2), -7, -23, "S''"},
            {Dev(tx[2], ty[0]).x, Dev(tx[2], ty[0]).y, 7, -22, "S'"},
            {front.X(3), front.Y(3), -35, 2, "m''"}});
    ConeNames();
    Text14_85Page1();
}

void Step1() {
    FrontM = front.Slope(1, 2);
    Select(LinkPen);
    Line(front.At(3), Dev(tx[3], ty[0]));
    Line(front.At(0), Dev(tx[0], ty[0]));
    Dots(MarkPen, ColorBrush(14), {Dev(tx[0], ty[0])});
    front.Dots(MarkPen, NoBrush, {0});
    Dots(MarkPen, NoBrush, {Dev(tx[3], ty[0])});
    front.Dots(MarkPen, NoBrush, {3});
    front.Labels(20, 0, 3, {{0, -19, -20, "A''"}, {3, 6, -22, "B''"}});
    Labels(20, 3, {{Dev(tx[0], ty[0]).x, Dev(tx[0], ty[0]).y, -20, 3, "A'"}, {Dev(tx[3], ty[0]).x, Dev(tx[3], ty[0]).y, 5, 3, "B'"}});
    Text14_85Page2();
}

// The centre O of m.
void Step2() {
    front.Set(5, (tx[0] + tx[3]) / 2, (tz[0] + tz[3]) / 2);
    Line(LinkPen, front.At(5), Dev(tx[5], ty[0]));
    Dots(MarkPen, NoBrush, {Dev(tx[5], ty[0])});
    front.Dots(MarkPen, NoBrush, {5});
    front.Labels(19, 0, 3, {{5, 7, 2, "O''"}});
    Labels(19, 3, {{Dev(tx[5], ty[0]).x, Dev(tx[5], ty[0]).y, 7, 2, "O'"}});
}

// The horizontal circle k of the cone through O.
void Step3() {
    tx[6] = (tz[5] - tz[2]) / FrontM + tx[2];
    tx[7] = 2 * tx[2] - tx[6];
    const double x6 = tx[6], y = tz[5];
    Path(SignPen, {Dev(x6 - 15, y), Dev(x6 + 20, y - 20), Dev(x6 + 40, y - 20)});
    Line(CirclePen, Dev(x6, y), Dev(tx[7], y));
    front.Dots(MarkPen, NoBrush, {5});
    Labels(20, 3, {{Sx(x6 + 25), Sy(y - 40), 0, 0, "k''"}});
}

void Step4() {
    CircleK = tx[6] - tx[2];
    const double a = Radians(10);
    const Pt p30 = {tx[2] + CircleK * std::cos(a), ty[0] + CircleK * std::sin(a)};
    Line(SignPen, Dev(p30), Dev(p30.x + 70, p30.y));
    Line(LinkPen, Dev(tx[6], tz[5]), Dev(tx[6], ty[0]));
    Select(CirclePen);
    EllipseOutline(Dev(tx[2], ty[0]), Sx(CircleK), Sy(CircleK));
    Labels(20, 3, {{Sx(p30.x + 55), Sy(p30.y - 20), 0, 0, "k'"}});
}

// The minor axis C'D' of m' on k'.
void Step5() {
    MinorM = ClampedRoot(CircleK * CircleK - (tx[2] - tx[5]) * (tx[2] - tx[5]));
    ty[6] = ty[0] - MinorM;
    ty[7] = ty[0] + MinorM;
    const Pt d = Dev(tx[5], ty[6]), c = Dev(tx[5], ty[7]);
    Line(ThickPen(14), d, Dev(tx[5], ty[0]));
    Line(AxisPen, d, c);
    Dots(MarkPen, NoBrush, {d, c, Dev(tx[5], ty[0])});
    Labels(19, 3, {{d.x, d.y, 5, -22, "D'"}, {c.x, c.y, -8, 4, "C'"}});
}

void Step6() {
    BaseOffset = tx[5] - tx[0];
    Select(EdgePen);
    EllipseOutline(Dev(tx[5], ty[0]), Sx(BaseOffset), Sy(MinorM));
    Dots(MarkPen, NoBrush, {Dev(tx[5], ty[6]), Dev(tx[5], ty[7]), Dev(tx[0], ty[0]), Dev(tx[3], ty[0])});
    Labels(20, 3, {{Sx(tx[5] - 60), Sy(ty[6] + 24), 0, 0, "m'"}});
}

// The sphere of radius R about O.
void Step7() {
    Select(ThickPen(9));
    front.Circle(5, MinorM);
    Line(Dev(tx[5], ty[0]), Dev(tx[5], ty[6]));
    Dots(MarkPen, NoBrush, {Dev(tx[5], ty[0]), Dev(tx[5], ty[6])});
    Labels(20, 3, {{Sx(tx[5] + 7), Sy(ty[0] - 40), 0, 0, "R"}});
}

// The cylinder's frontal outline: the tangents to the sphere from A'' and B''.
void Step8() {
    front.Set(12, EllipseTangentsFromPoint(tx[5], tz[5], MinorM, MinorM, tx[0], tz[0]).a);
    front.Set(15, EllipseTangentsFromPoint(tx[5], tz[5], MinorM, MinorM, tx[3], tz[3]).b);
    front.Set(13, 1.75 * tx[0] - 0.75 * tx[12], 1.75 * tz[0] - 0.75 * tz[12]);
    front.Set(14, 2.95 * tx[12] - 1.95 * tx[0], 2.95 * tz[12] - 1.95 * tz[0]);
    front.Set(16, 2.5 * tx[15] - 1.5 * tx[3], 2.5 * tz[15] - 1.5 * tz[3]);
    front.Set(17, 2 * tx[3] - tx[15], 2 * tz[3] - tz[15]);
    front.Line(EdgePen, 13, 14);
    front.Line(17, 16);
    front.Dots(MarkPen, NoBrush, {0, 3});
    front.Dots(ThinPen(9), NoBrush, {12, 15}, 2);
    front.Labels(20, 0, 0, {{16, 25, -25, "Ф''"}});
}

// n'': where the cylinder's generators meet the cone's.
void Step9() {
    Generator = front.Slope(0, 2);
    FrontN = front.Slope(13, 14);
    front.Meet(18, 2, FrontM, 13, FrontN);
    front.Meet(19, 2, Generator, 16, FrontN);
    front.Line(EdgePen, 18, 19);
    front.Dots(MarkPen, NoBrush, {18, 19});
    front.Labels(20, 0, 3, {{19, 7, 23, "n''"}});
}

void Step10() {
    Select(LinkPen);
    Line(front.At(18), Dev(tx[18], ty[0]));
    Line(front.At(19), Dev(tx[19], ty[0]));
    front.Dots(MarkPen, NoBrush, {18, 19});
    Dots(MarkPen, NoBrush, {Dev(tx[18], ty[0]), Dev(tx[19], ty[0])});
}

// The horizontal section of the cone through the centre of n.
void Step11() {
    front.Set(20, (tx[18] + tx[19]) / 2, (tz[18] + tz[19]) / 2);
    tx[21] = (tz[20] - tz[2]) / FrontM + tx[2];
    CircleN = tx[21] - tx[2];
    Line(SectionPen, Dev(tx[21], tz[20]), Dev(2 * tx[2] - tx[21], tz[20]));
    Line(LinkPen, front.At(20), Dev(tx[20], ty[0]));
    front.Dots(MarkPen, NoBrush, {20});
    Dots(MarkPen, NoBrush, {Dev(tx[20], ty[0])});
}

void Step12() {
    Line(LinkPen, Dev(tx[21], tz[20]), Dev(tx[21], ty[0]));
    Select(SectionPen);
    EllipseOutline(Dev(tx[2], ty[0]), Sx(CircleN), Sy(CircleN));
}

// The minor axis of n'.
void Step13() {
    MinorN = ClampedRoot(CircleN * CircleN - (tx[2] - tx[20]) * (tx[2] - tx[20]));
    ty[22] = ty[0] - MinorN;
    ty[23] = ty[0] + MinorN;
    Line(ThickPen(14), Dev(tx[20], ty[22]), Dev(tx[20], ty[0]));
    Line(AxisPen, Dev(tx[20], ty[22]), Dev(tx[20], ty[23]));
    Dots(MarkPen, NoBrush, {Dev(tx[20], ty[22]), Dev(tx[20], ty[23] - 1), Dev(tx[20], ty[0])});
}

void Step14() {
    MajorN = tx[19] - tx[20];
    Select(EdgePen);
    EllipseOutline(Dev(tx[20], ty[0]), Sx(std::fabs(MajorN)), Sy(MinorN));
    Dots(MarkPen, NoBrush, {Dev(tx[20], ty[22]), Dev(tx[20], ty[23] - 1), Dev(tx[18], ty[0]), Dev(tx[19], ty[0])});
    Labels(20, 3, {{Sx(tx[5] + 7), Sy(ty[0] + 27), 0, 0, "n'"}});
}

// The cylinder's plan outline.
void Step15() {
    Select(EdgePen);
    Line(Dev(tx[14], ty[22]), Dev(tx[13], ty[22]));
    Line(Dev(tx[14], ty[23]), Dev(tx[13], ty[23]));
    Dots(MarkPen, NoBrush, {Dev(tx[20], ty[22]), Dev(tx[20], ty[23] - 1), Dev(tx[5], ty[6]), Dev(tx[5], ty[7])});
    Labels(20, 0, {{Sx(tx[13] + 15), Sy(ty[22] - 23), 0, 0, "Ф'"}});
}

// The finished drawing: both surfaces, their hidden parts dashed.
void Step16() {
    const double y22 = ty[22], y23 = ty[23], y0 = ty[0];
    const Pt p13 = front.Stored(13), p14 = front.Stored(14), p16 = front.Stored(16), p17 = front.Stored(17);
    // The four break curves, seven corners each.
    std::array<POINT, 28> curves;
    StoreDevicePoints(&curves[0], {{p13.x, y22}, {p13.x - 10, y22 + 20}, {p13.x - 20, y22 + 40}, {p13.x - 5, y22 + 70},
                          {p13.x + 10, y23 - 30}, {p13.x + 5, y23 - 10}, {p13.x, y23}});
    StoreDevicePoints(&curves[7], {{p14.x, y22}, {p14.x + 15, y22 + 20}, {p14.x + 10, y22 + 40}, {p14.x - 5, y22 + 70},
                          {p14.x - 10, y23 - 30}, {p14.x - 5, y23 - 15}, {p14.x, y23}});
    StoreDevicePoints(&curves[14], {p16, {p16.x + 10, p16.y + 20}, {p16.x + 25, p16.y + 40}, {p16.x + 20, p16.y + 70},
                           {p13.x + 10, p13.y - 40}, {p13.x + 5, p13.y - 20}, p13});
    StoreDevicePoints(&curves[21], {p17, {p17.x - 10, p17.y + 20}, {p17.x - 25, p17.y + 40}, {p17.x - 20, p17.y + 70},
                           {p14.x - 10, p14.y - 35}, {p14.x - 5, p14.y - 15}, p14});
    tz[25] = tz[5] + (tx[13] - tx[5]) * FrontN;
    tz[26] = tz[5] + (tx[14] - tx[5]) * FrontN;
    ClearScreen();
    const double ox = tx[5], nx = tx[20];
    const Pt nTop = {nx, y22}, nBottom = {nx, y23}, mTop = {ox, ty[6]}, mBottom = {ox, ty[7]};
    // The visible lines.
    front.Path(EdgePen, {0, 1, 18});
    front.Path({3, 2, 19});
    front.Line(0, 3);
    front.Line(18, 19);
    Line(Dev(p13.x, y22), Dev(ox, y22));
    Line(Dev(p14.x, y22), Dev(nx, y22));
    Line(Dev(p13.x, y23), Dev(ox, y23));
    Line(Dev(p14.x, y23), Dev(nx, y23));
    front.Line(13, 0);
    front.Line(18, 14);
    front.Line(17, 3);
    front.Line(19, 16);
    EllipseOutline(Dev(tx[2], y0), Sx(Radius), Sy(Radius));
    HalfEllipseArc(nx, y0, std::fabs(MajorN), MinorN, nTop, nBottom);
    HalfEllipseArc(ox, y0, BaseOffset, MinorM, mBottom, mTop);
    // The axes and centre lines.
    Line(AxisPen, front.At(2), Dev(tx[2], y0 + Radius + 10));
    Line(Dev(p13.x - 10, y0), Dev(p14.x + 10, y0));
    Line(Dev(p13.x, tz[25]), Dev(p14.x, tz[26]));
    Dots(MarkPen, ColorBrush(4), {Dev(tx[2], ty[0])});
    // The hidden lines.
    Select(DashedPen(12));
    HalfEllipseArc(nx, y0, std::fabs(MajorN), MinorN, nBottom, nTop);
    HalfEllipseArc(ox, y0, BaseOffset, MinorM, mTop, mBottom);
    front.Line(18, 0);
    front.Line(19, 3);
    front.Line(0, 19);
    front.Line(3, 18);
    Line(Dev(ox, y22), Dev(nx, y22));
    Line(Dev(ox, y23), Dev(nx, y23));
    Select(MarkPen);
    for (int first : {0, 7, 14, 21}) DrawBezier(&curves[first], 7);
    Labels(20, 3,
           {{front.X(2), front.Y(2), -7, -22, "S''"},
            {Dev(tx[2], ty[0]).x, Dev(tx[2], ty[0]).y, 7, -22, "S'"},
            {Sx(tx[18] - 35), Sy(ty[6] + 24), 0, 0, "n'"},
            {front.X(19), front.Y(19), 7, 23, "n''"},
            {Sx(ox - 60), Sy(ty[6] + 24), 0, 0, "m'"},
            {front.X(3), front.Y(3), -25, 25, "m''"}});
    Labels(20, 0, {{Sx(p13.x + 15), Sy(y22 - 23), 0, 0, "Ф'"}, {front.X(16), front.Y(16), 25, -25, "Ф''"}});
    ConeNames();
    Text14_85Page1();
    Text14_85Page2();
    Text14_85Page3();
}

// The sphere of radius R on the cone's axis about which both are described.
void Step17() {
    tz[27] = tz[5] + (tx[2] - tx[5]) * FrontN;
    const Pt c = {tx[2], tz[27]};
    Select(ThinPen(9));
    EllipseOutline(Dev(c.x, c.y), Sx(MinorM), Sy(MinorM));
    for (double k : {FrontM, -FrontM}) {
        const Crossings onCircle = IntersectLineCircle(c.x, c.y, 15, c.x, c.y, k);
        Line(Dev(onCircle.a), Dev(onCircle.b));
    }
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,
                             Step9,  Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17};

}  // namespace

const double& MinorAxisM14_85 = MinorM;
const double& MinorAxisN14_85 = MinorN;

void Text14_85Page1() { PrintPage(Page1); }
void Text14_85Page2() { PrintPage(Page2); }
void Text14_85Page3() { PrintPage(Page3); }

void Illustration14_85() { RunStep(Steps); }
