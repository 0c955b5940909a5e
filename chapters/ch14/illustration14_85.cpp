// 14.85: the cylinder of revolution Φ that cuts the cone Σ in ellipses, one
// of them m (m'' = A''B'').  The horizontal circle k of the cone through the
// centre O of m gives the minor axis C'D' of m' and R = |C'D'| / 2; the
// cylinder is described about the sphere of radius R about O, and where its
// generators meet the cone's lie the ends of the second ellipse n.  A last
// redraw shows both surfaces with their hidden parts and the sphere about
// which both are described (Monge's theorem on three quadrics).
//
// The point table holds the frontal view (tx, tz) in design units; the plan
// lies on the centre line kept in ty[PlanAxis], and a few entries keep only a
// plan y or a frontal z (see the enum).
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <array>
#include <cmath>
#include "kit/drawing.h"

namespace {

double Radius;       // the cone's base radius
double CircleK;      // the circle k of the cone
double MinorM;       // the minor semi-axis C'D' of m'
double BaseOffset;   // O'' from the base's left end
double CircleN;      // the cone's section through n's centre
double MinorN;       // the minor semi-axis of n'
double MajorN;       // the major semi-axis of n'
double FrontSlopeM;  // m'' = A''B''
double FrontSlopeN;  // n''
double Generator;    // the cone's left generator

const Drawing front(DesignUnits, tx, tz);

// The cone's base A''-BaseRight and apex S, the ends A, B of m'' and its
// centre O, the ends of k'' (steps 3-4); the points of contact of the
// cylinder's generators through A'' and B'' with the sphere and the ends
// drawn of those generators; the ends of n'' on the cone's right and left
// generators, its centre and the end of the cone's section through it.
// clang-format off
enum : int { A, BaseRight, S, B, O = 5, KLeft, KRight, ContactA = 12, GenAStart, GenAEnd, ContactB, GenBEnd, GenBStart,
             NRight, NLeft, NCentre, NSectionEnd };
// clang-format on
// Entries that keep one coordinate only: ty of A holds the plan's centre
// line; ty of KLeft/KRight the plan y of D' and C' (from step 5 on); the ty
// of NMinorUpper/NMinorLower the plan y of the ends of n's minor axis; the
// tz of CylinderAxisLeft/Right the cylinder's axis at the x of GenAStart and
// GenAEnd, the tz of SphereCentre the sphere's centre on the cone's axis.
// clang-format off
enum : int { PlanAxis = A, DPlan = KLeft, CPlan = KRight, NMinorUpper = 22, NMinorLower, CylinderAxisLeft = 25,
             CylinderAxisRight, SphereCentre };
// clang-format on


// --------------------------------------------------------------- pages
// clang-format off
const RunLine Page1Runs[] = {
    {452, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить цилиндр вращения", BlackText},
                          {RunFont::Body, " Ф,"}}},
    {464, 30, BlackText, {{RunFont::Body, "пересекающий  конус"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Body, " по  эллипсам,"}}},
    {464, 50, BlackText, {{RunFont::Body, "один  из  которых"}, {RunFont::Italic, " m.", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(452, 77),
                               .flow = Page1Runs};
MORLIN_PAGE("14.85", Page1);

// clang-format off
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
// clang-format on
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.85", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {490, 310, BlackText, {{RunFont::Body, "Построение  можно выполнить,  ис-"}}},
    {470, 330, BlackText, {{RunFont::Body, "пользуя  теорему Монжа  о трёх  квад-"}}},
    {470, 350, BlackText, {{RunFont::Body, "риках  (конус и цилиндр описаны вок-"}}},
    {470, 370, BlackText, {{RunFont::Body, "руг сферы радиуса"}, {RunFont::Italic, " R"},
                           {RunFont::Body, ",  центр которой"}}},
    {470, 390, BlackText, {{RunFont::Body, "расположен на оси  конуса  и  отстоит"}}},
    {470, 410, BlackText, {{RunFont::Body, "от его образующей на расстояние"}, {RunFont::Italic, " R."}}},
};
// clang-format on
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
    Labels(20, Italic,
           {{Sx(tx[S] - 25), Sy(tz[S] + 20), 0, 0, "''"}, {Sx(tx[BaseRight] + 8), Sy(ty[PlanAxis] + 30), 0, 0, "'"}});
    Labels(20, Symbol, Regular,
           {{Sx(tx[S] - 35), Sy(tz[S] + 20), 0, 0, "S"}, {Sx(tx[BaseRight] - 2), Sy(ty[PlanAxis] + 30), 0, 0, "S"}});
}

void Given() {
    SetCaption("    14.85  Построить  секущий  цилиндр");
    OriginX = 150;
    OriginY = 300;
    const double k = 5.5;  // design units per unit of the construction
    Radius = 20 * k;
    ty[PlanAxis] = OriginY + Radius + 5 * k;
    front.Set(A, OriginX, OriginY);
    front.Set(BaseRight, tx[A] + 2 * Radius, OriginY);
    front.Set(S, tx[A] + Radius, OriginY - 2.4 * Radius);
    front.Set(B, 0.4 * tx[BaseRight] + 0.6 * tx[S], 0.4 * tz[BaseRight] + 0.6 * tz[S]);
    front.Path(EdgePen, {A, BaseRight, S, A});
    front.Line(A, B);
    EllipseOutline(Dev(tx[S], ty[PlanAxis]), Sx(Radius), Sy(Radius));
    Line(AxisPen, Dev(tx[S], tz[S] - 3), Dev(tx[S], ty[PlanAxis] + Radius + 10));
    Line(Dev(tx[A] - 10, ty[PlanAxis]), Dev(tx[BaseRight] + 5, ty[PlanAxis]));
    Dots(MarkPen, ColorBrush(DarkBlue), {Dev(tx[S], ty[PlanAxis])});
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {{front.X(S), front.Y(S), -7, -23, "S''"},
            {Dev(tx[S], ty[PlanAxis]).x, Dev(tx[S], ty[PlanAxis]).y, 7, -22, "S'"},
            {front.X(B), front.Y(B), -35, 2, "m''"}});
    ConeNames();
    Text14_85Page1();
}

void SectionEnds() {
    FrontSlopeM = front.Slope(BaseRight, S);
    Select(LinkPen);
    Line(front.At(B), Dev(tx[B], ty[PlanAxis]));
    Line(front.At(A), Dev(tx[A], ty[PlanAxis]));
    Dots(MarkPen, ColorBrush(White), {Dev(tx[A], ty[PlanAxis])});
    front.Dots(MarkPen, NoBrush, {A});
    Dots(MarkPen, NoBrush, {Dev(tx[B], ty[PlanAxis])});
    front.Dots(MarkPen, NoBrush, {B});
    front.Labels(20, Times, Italic, {{A, -19, -20, "A''"}, {B, 6, -22, "B''"}});
    Labels(20, Italic,
           {{Dev(tx[A], ty[PlanAxis]).x, Dev(tx[A], ty[PlanAxis]).y, -20, 3, "A'"},
            {Dev(tx[B], ty[PlanAxis]).x, Dev(tx[B], ty[PlanAxis]).y, 5, 3, "B'"}});
    Text14_85Page2();
}

// The centre O of m.
void CentreO() {
    front.Set(O, (tx[A] + tx[B]) / 2, (tz[A] + tz[B]) / 2);
    Line(LinkPen, front.At(O), Dev(tx[O], ty[PlanAxis]));
    Dots(MarkPen, NoBrush, {Dev(tx[O], ty[PlanAxis])});
    front.Dots(MarkPen, NoBrush, {O});
    front.Labels(19, Times, Italic, {{O, 7, 2, "O''"}});
    Labels(19, Italic, {{Dev(tx[O], ty[PlanAxis]).x, Dev(tx[O], ty[PlanAxis]).y, 7, 2, "O'"}});
}

// The horizontal circle k of the cone through O.
void CircleKFront() {
    tx[KLeft] = (tz[O] - tz[S]) / FrontSlopeM + tx[S];
    tx[KRight] = 2 * tx[S] - tx[KLeft];
    const double kLeft = tx[KLeft], y = tz[O];
    Path(SignPen, {Dev(kLeft - 15, y), Dev(kLeft + 20, y - 20), Dev(kLeft + 40, y - 20)});
    Line(CirclePen, Dev(kLeft, y), Dev(tx[KRight], y));
    front.Dots(MarkPen, NoBrush, {O});
    Labels(20, Italic, {{Sx(kLeft + 25), Sy(y - 40), 0, 0, "k''"}});
}

void CircleKPlan() {
    CircleK = tx[KLeft] - tx[S];
    const double a = Radians(10);
    const Pt leaderOnK = {tx[S] + CircleK * std::cos(a), ty[PlanAxis] + CircleK * std::sin(a)};
    Line(SignPen, Dev(leaderOnK), Dev(leaderOnK.x + 70, leaderOnK.y));
    Line(LinkPen, Dev(tx[KLeft], tz[O]), Dev(tx[KLeft], ty[PlanAxis]));
    Select(CirclePen);
    EllipseOutline(Dev(tx[S], ty[PlanAxis]), Sx(CircleK), Sy(CircleK));
    Labels(20, Italic, {{Sx(leaderOnK.x + 55), Sy(leaderOnK.y - 20), 0, 0, "k'"}});
}

// The minor axis C'D' of m' on k'.
void MinorAxisOfM() {
    MinorM = ClampedRoot(CircleK * CircleK - (tx[S] - tx[O]) * (tx[S] - tx[O]));
    ty[DPlan] = ty[PlanAxis] - MinorM;
    ty[CPlan] = ty[PlanAxis] + MinorM;
    const Pt dPlan = Dev(tx[O], ty[DPlan]), cPlan = Dev(tx[O], ty[CPlan]);
    Line(ThickPen(White), dPlan, Dev(tx[O], ty[PlanAxis]));
    Line(AxisPen, dPlan, cPlan);
    Dots(MarkPen, NoBrush, {dPlan, cPlan, Dev(tx[O], ty[PlanAxis])});
    Labels(19, Italic, {{dPlan.x, dPlan.y, 5, -22, "D'"}, {cPlan.x, cPlan.y, -8, 4, "C'"}});
}

void EllipseM() {
    BaseOffset = tx[O] - tx[A];
    Select(EdgePen);
    EllipseOutline(Dev(tx[O], ty[PlanAxis]), Sx(BaseOffset), Sy(MinorM));
    Dots(MarkPen, NoBrush,
         {Dev(tx[O], ty[DPlan]), Dev(tx[O], ty[CPlan]), Dev(tx[A], ty[PlanAxis]), Dev(tx[B], ty[PlanAxis])});
    Labels(20, Italic, {{Sx(tx[O] - 60), Sy(ty[DPlan] + 24), 0, 0, "m'"}});
}

// The sphere of radius R about O.
void SphereAboutO() {
    Select(ThickPen(Red));
    front.Circle(O, MinorM);
    Line(Dev(tx[O], ty[PlanAxis]), Dev(tx[O], ty[DPlan]));
    Dots(MarkPen, NoBrush, {Dev(tx[O], ty[PlanAxis]), Dev(tx[O], ty[DPlan])});
    Labels(20, Italic, {{Sx(tx[O] + 7), Sy(ty[PlanAxis] - 40), 0, 0, "R"}});
}

// The cylinder's frontal outline: the tangents to the sphere from A'' and B''.
void CylinderOutlineFront() {
    front.Set(ContactA, EllipseTangentsFromPoint(tx[O], tz[O], MinorM, MinorM, tx[A], tz[A]).a);
    front.Set(ContactB, EllipseTangentsFromPoint(tx[O], tz[O], MinorM, MinorM, tx[B], tz[B]).b);
    front.Set(GenAStart, 1.75 * tx[A] - 0.75 * tx[ContactA], 1.75 * tz[A] - 0.75 * tz[ContactA]);
    front.Set(GenAEnd, 2.95 * tx[ContactA] - 1.95 * tx[A], 2.95 * tz[ContactA] - 1.95 * tz[A]);
    front.Set(GenBEnd, 2.5 * tx[ContactB] - 1.5 * tx[B], 2.5 * tz[ContactB] - 1.5 * tz[B]);
    front.Set(GenBStart, 2 * tx[B] - tx[ContactB], 2 * tz[B] - tz[ContactB]);
    front.Line(EdgePen, GenAStart, GenAEnd);
    front.Line(GenBStart, GenBEnd);
    front.Dots(MarkPen, NoBrush, {A, B});
    front.Dots(ThinPen(Red), NoBrush, {ContactA, ContactB}, 2);
    front.Labels(20, Times, Regular, {{GenBEnd, 25, -25, "Ф''"}});
}

// n'': where the cylinder's generators meet the cone's.
void SectionNFront() {
    Generator = front.Slope(A, S);
    FrontSlopeN = front.Slope(GenAStart, GenAEnd);
    front.Meet(NRight, S, FrontSlopeM, GenAStart, FrontSlopeN);
    front.Meet(NLeft, S, Generator, GenBEnd, FrontSlopeN);
    front.Line(EdgePen, NRight, NLeft);
    front.Dots(MarkPen, NoBrush, {NRight, NLeft});
    front.Labels(20, Times, Italic, {{NLeft, 7, 23, "n''"}});
}

void LinksOfN() {
    Select(LinkPen);
    Line(front.At(NRight), Dev(tx[NRight], ty[PlanAxis]));
    Line(front.At(NLeft), Dev(tx[NLeft], ty[PlanAxis]));
    front.Dots(MarkPen, NoBrush, {NRight, NLeft});
    Dots(MarkPen, NoBrush, {Dev(tx[NRight], ty[PlanAxis]), Dev(tx[NLeft], ty[PlanAxis])});
}

// The horizontal section of the cone through the centre of n.
void ConeSectionThroughN() {
    front.Set(NCentre, (tx[NRight] + tx[NLeft]) / 2, (tz[NRight] + tz[NLeft]) / 2);
    tx[NSectionEnd] = (tz[NCentre] - tz[S]) / FrontSlopeM + tx[S];
    CircleN = tx[NSectionEnd] - tx[S];
    Line(SectionPen, Dev(tx[NSectionEnd], tz[NCentre]), Dev(2 * tx[S] - tx[NSectionEnd], tz[NCentre]));
    Line(LinkPen, front.At(NCentre), Dev(tx[NCentre], ty[PlanAxis]));
    front.Dots(MarkPen, NoBrush, {NCentre});
    Dots(MarkPen, NoBrush, {Dev(tx[NCentre], ty[PlanAxis])});
}

void ConeSectionPlan() {
    Line(LinkPen, Dev(tx[NSectionEnd], tz[NCentre]), Dev(tx[NSectionEnd], ty[PlanAxis]));
    Select(SectionPen);
    EllipseOutline(Dev(tx[S], ty[PlanAxis]), Sx(CircleN), Sy(CircleN));
}

// The minor axis of n'.
void MinorAxisOfN() {
    MinorN = ClampedRoot(CircleN * CircleN - (tx[S] - tx[NCentre]) * (tx[S] - tx[NCentre]));
    ty[NMinorUpper] = ty[PlanAxis] - MinorN;
    ty[NMinorLower] = ty[PlanAxis] + MinorN;
    Line(ThickPen(White), Dev(tx[NCentre], ty[NMinorUpper]), Dev(tx[NCentre], ty[PlanAxis]));
    Line(AxisPen, Dev(tx[NCentre], ty[NMinorUpper]), Dev(tx[NCentre], ty[NMinorLower]));
    Dots(MarkPen, NoBrush,
         {Dev(tx[NCentre], ty[NMinorUpper]), Dev(tx[NCentre], ty[NMinorLower] - 1), Dev(tx[NCentre], ty[PlanAxis])});
}

void EllipseN() {
    MajorN = tx[NLeft] - tx[NCentre];
    Select(EdgePen);
    EllipseOutline(Dev(tx[NCentre], ty[PlanAxis]), Sx(std::fabs(MajorN)), Sy(MinorN));
    Dots(MarkPen, NoBrush,
         {Dev(tx[NCentre], ty[NMinorUpper]), Dev(tx[NCentre], ty[NMinorLower] - 1), Dev(tx[NRight], ty[PlanAxis]),
          Dev(tx[NLeft], ty[PlanAxis])});
    Labels(20, Italic, {{Sx(tx[O] + 7), Sy(ty[PlanAxis] + 27), 0, 0, "n'"}});
}

// The cylinder's plan outline.
void CylinderOutlinePlan() {
    Select(EdgePen);
    Line(Dev(tx[GenAEnd], ty[NMinorUpper]), Dev(tx[GenAStart], ty[NMinorUpper]));
    Line(Dev(tx[GenAEnd], ty[NMinorLower]), Dev(tx[GenAStart], ty[NMinorLower]));
    Dots(MarkPen, NoBrush,
         {Dev(tx[NCentre], ty[NMinorUpper]), Dev(tx[NCentre], ty[NMinorLower] - 1), Dev(tx[O], ty[DPlan]),
          Dev(tx[O], ty[CPlan])});
    Labels(20, Regular, {{Sx(tx[GenAStart] + 15), Sy(ty[NMinorUpper] - 23), 0, 0, "Ф'"}});
}

// The finished drawing: both surfaces, their hidden parts dashed.
void Result() {
    const double minorUpperY = ty[NMinorUpper], minorLowerY = ty[NMinorLower], axisY = ty[PlanAxis];
    const Pt aStart = front.Stored(GenAStart), aEnd = front.Stored(GenAEnd), bEnd = front.Stored(GenBEnd),
             bStart = front.Stored(GenBStart);
    // The four break curves, seven corners each.
    std::array<POINT, 28> curves;
    StoreDevicePoints(&curves[0], {{aStart.x, minorUpperY},
                                   {aStart.x - 10, minorUpperY + 20},
                                   {aStart.x - 20, minorUpperY + 40},
                                   {aStart.x - 5, minorUpperY + 70},
                                   {aStart.x + 10, minorLowerY - 30},
                                   {aStart.x + 5, minorLowerY - 10},
                                   {aStart.x, minorLowerY}});
    StoreDevicePoints(&curves[7], {{aEnd.x, minorUpperY},
                                   {aEnd.x + 15, minorUpperY + 20},
                                   {aEnd.x + 10, minorUpperY + 40},
                                   {aEnd.x - 5, minorUpperY + 70},
                                   {aEnd.x - 10, minorLowerY - 30},
                                   {aEnd.x - 5, minorLowerY - 15},
                                   {aEnd.x, minorLowerY}});
    StoreDevicePoints(&curves[14], {bEnd,
                                    {bEnd.x + 10, bEnd.y + 20},
                                    {bEnd.x + 25, bEnd.y + 40},
                                    {bEnd.x + 20, bEnd.y + 70},
                                    {aStart.x + 10, aStart.y - 40},
                                    {aStart.x + 5, aStart.y - 20},
                                    aStart});
    StoreDevicePoints(&curves[21], {bStart,
                                    {bStart.x - 10, bStart.y + 20},
                                    {bStart.x - 25, bStart.y + 40},
                                    {bStart.x - 20, bStart.y + 70},
                                    {aEnd.x - 10, aEnd.y - 35},
                                    {aEnd.x - 5, aEnd.y - 15},
                                    aEnd});
    tz[CylinderAxisLeft] = tz[O] + (tx[GenAStart] - tx[O]) * FrontSlopeN;
    tz[CylinderAxisRight] = tz[O] + (tx[GenAEnd] - tx[O]) * FrontSlopeN;
    ClearScreen();
    const double ox = tx[O], nx = tx[NCentre];
    const Pt nTop = {nx, minorUpperY}, nBottom = {nx, minorLowerY}, mTop = {ox, ty[DPlan]}, mBottom = {ox, ty[CPlan]};
    // The visible lines.
    front.Path(EdgePen, {A, BaseRight, NRight});
    front.Path({B, S, NLeft});
    front.Line(A, B);
    front.Line(NRight, NLeft);
    Line(Dev(aStart.x, minorUpperY), Dev(ox, minorUpperY));
    Line(Dev(aEnd.x, minorUpperY), Dev(nx, minorUpperY));
    Line(Dev(aStart.x, minorLowerY), Dev(ox, minorLowerY));
    Line(Dev(aEnd.x, minorLowerY), Dev(nx, minorLowerY));
    front.Line(GenAStart, A);
    front.Line(NRight, GenAEnd);
    front.Line(GenBStart, B);
    front.Line(NLeft, GenBEnd);
    EllipseOutline(Dev(tx[S], axisY), Sx(Radius), Sy(Radius));
    HalfEllipseArc(nx, axisY, std::fabs(MajorN), MinorN, nTop, nBottom);
    HalfEllipseArc(ox, axisY, BaseOffset, MinorM, mBottom, mTop);
    // The axes and centre lines.
    Line(AxisPen, front.At(S), Dev(tx[S], axisY + Radius + 10));
    Line(Dev(aStart.x - 10, axisY), Dev(aEnd.x + 10, axisY));
    Line(Dev(aStart.x, tz[CylinderAxisLeft]), Dev(aEnd.x, tz[CylinderAxisRight]));
    Dots(MarkPen, ColorBrush(DarkBlue), {Dev(tx[S], ty[PlanAxis])});
    // The hidden lines.
    Select(DashedPen(Blue));
    HalfEllipseArc(nx, axisY, std::fabs(MajorN), MinorN, nBottom, nTop);
    HalfEllipseArc(ox, axisY, BaseOffset, MinorM, mTop, mBottom);
    front.Line(NRight, A);
    front.Line(NLeft, B);
    front.Line(A, NLeft);
    front.Line(B, NRight);
    Line(Dev(ox, minorUpperY), Dev(nx, minorUpperY));
    Line(Dev(ox, minorLowerY), Dev(nx, minorLowerY));
    Select(MarkPen);
    for (int first : {0, 7, 14, 21}) DrawBezier(&curves[first], 7);
    Labels(20, Italic,
           {{front.X(S), front.Y(S), -7, -22, "S''"},
            {Dev(tx[S], ty[PlanAxis]).x, Dev(tx[S], ty[PlanAxis]).y, 7, -22, "S'"},
            {Sx(tx[NRight] - 35), Sy(ty[DPlan] + 24), 0, 0, "n'"},
            {front.X(NLeft), front.Y(NLeft), 7, 23, "n''"},
            {Sx(ox - 60), Sy(ty[DPlan] + 24), 0, 0, "m'"},
            {front.X(B), front.Y(B), -25, 25, "m''"}});
    Labels(
        20, Regular,
        {{Sx(aStart.x + 15), Sy(minorUpperY - 23), 0, 0, "Ф'"}, {front.X(GenBEnd), front.Y(GenBEnd), 25, -25, "Ф''"}});
    ConeNames();
    Text14_85Page1();
    Text14_85Page2();
    Text14_85Page3();
}

// The sphere of radius R on the cone's axis about which both are described.
void InscribedSphere() {
    tz[SphereCentre] = tz[O] + (tx[S] - tx[O]) * FrontSlopeN;
    const Pt sphereCentre = {tx[S], tz[SphereCentre]};
    Select(ThinPen(Red));
    EllipseOutline(Dev(sphereCentre.x, sphereCentre.y), Sx(MinorM), Sy(MinorM));
    for (double k : {FrontSlopeM, -FrontSlopeM}) {
        const Crossings crossStroke = PointsAlong(sphereCentre, k, 15);
        Line(Dev(crossStroke.a), Dev(crossStroke.b));
    }
}

// clang-format off
const StepRoutine Steps[] = {Given,  SectionEnds,  CentreO,  CircleKFront,  CircleKPlan,  MinorAxisOfM,  EllipseM,  SphereAboutO,  CylinderOutlineFront,
                             SectionNFront,  LinksOfN, ConeSectionThroughN, ConeSectionPlan, MinorAxisOfN, EllipseN, CylinderOutlinePlan, Result, InscribedSphere};
// clang-format on

}  // namespace

const double& MinorAxisM14_85 = MinorM;
const double& MinorAxisN14_85 = MinorN;

void Text14_85Page1() { PrintPage(Page1); }
void Text14_85Page2() { PrintPage(Page2); }
void Text14_85Page3() { PrintPage(Page3); }

void Illustration14_85() { RunStep(Steps); }
