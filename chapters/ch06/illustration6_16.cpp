// Illustration 6.16: in the plane ABC, through its vertex C, a line at the
// distance d from point D.  The lines at distance d from D touch the sphere
// S(D, d); those of the plane touch its section circle, so the answers are
// the tangents from C to that circle.  A first new plane perpendicular to
// the horizontal h shows ABC as an edge (view 1, where the sphere cuts the
// edge in the circle's diameter), a second one parallel to ABC its true
// shape (view 2, where the tangents from C meet AB in 2 and 3).
#include "chapters/ch06/ch06.h"

#include <cmath>

namespace {

constexpr Brush FaceBrush = MistBrush;

// ---------------------------------------------------------------- givens
// The plane's triangle B, C, A and the point D (x, plan y, front z, in
// design units); the distance d; the axis X at AxisY, drawn to AxisRight.
constexpr Pt3 GivenB = {35, 274, 156};
constexpr Pt3 GivenC = {139, 404, 26};
constexpr Pt3 GivenA = {230, 326, 65};
constexpr Pt3 GivenD = {198, 300, 130};
constexpr double DistanceD = 55;
constexpr double AxisY = 195;
constexpr double AxisRight = 400;
// The horizontal h of the plane through A is drawn this far beyond 1.
constexpr double HBeyond1 = 60;
// The new axis X1, square to h', from X1Origin on the axis X, X1Length
// long; each foot on it is turned about X1Origin onto X, by an arc that
// reaches a hundredth past the foot's distance (C's a thousandth).
constexpr Pt X1Origin = {220, AxisY};
constexpr double X1Length = 190;
constexpr double ArcReach = 1.01;
constexpr double ArcReachOfC = 1.001;
// The second new system: the edge B''1C''1 laid along the level X2Y from
// the x X2BX, B''1's place on it.
constexpr double X2Y = 530;
constexpr double X2BX = 300;
// The box cleared about B'2 before the new plan is drawn (its corners'
// offsets from B'2).
constexpr Pt ClearedAboutB2From = {-15, -20};
constexpr Pt ClearedAboutB2To = {40, 30};
// The leader of d leaves the sphere's outline at this angle (degrees).
constexpr double DLeaderDegrees = -105;
// The tangents from C'2 are drawn to this far before their touching points
// in x.
constexpr double TangentShortOfT1 = 15;
constexpr double TangentShortOfT2 = 50;
// The answers a (through 2) and b (through 3) are drawn between these
// shares of C2 and C3 from C.
constexpr double AFromShare = -0.3;
constexpr double AToShare = 1.8;
constexpr double BFromShare = -0.2;
constexpr double BToShare = 1.7;
// The last press shows the answer again moved towards the window's centre.
constexpr Pt3 AnswerShift = {50, 50, 50};

// ---------------------------------------------------------- the points
// The plane's triangle B, C, A with the point D, the horizontal h from A
// to HEnd through 1, the points 2 and 3 on AB and the ends of the answer
// lines a and b; in the new systems, the centre of the sphere's section
// and the ends of its diameter on the edge, the touching points T1, T2 of
// the tangents from C, and the ends of X1.
enum : int {
    B,
    C,
    A,
    D,
    Point1,
    HEnd,
    Point2,
    Point3,
    AnswerAFrom,
    AnswerATo,
    AnswerBFrom,
    AnswerBTo,
    SectionCentre,
    DiameterEnd1,
    DiameterEnd2,
    T1,
    T2,
    X1Start,
    X1End,
    Count
};
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The answer as the last press shows it, moved by AnswerShift: a scene of
// its own.
PointTable<Count> MovedP;
const View movedPlan(DesignUnits, MovedP, Projection::Plan), movedFront(DesignUnits, MovedP, Projection::Front);
// The two new systems: the points on the first new frontal plane (B''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (B'2) with their feet on the edge laid along X2Y.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The sheet: links, leaders and labels between stored points.
const View d(DesignUnits);

// The slopes of h' (the links onto X1) and of the edge B''1C''1; a point's
// distance along X1 from its origin and from X1 (its depth); the radius of
// the sphere's section by the plane.
double HPlanSlope() { return plan.Slope(A, Point1); }
double EdgeSlope() { return newFront.Slope(B, C); }
double AlongX1(int i) { return Distance(X1Origin, footOnX1.Stored(i)); }
double DepthFromX1(int i) { return Distance(plan.Stored(i), footOnX1.Stored(i)); }
double SectionRadius() { return Distance(newFront.Stored(SectionCentre), newFront.Stored(DiameterEnd1)); }

// The answer lines a and b of a table, through C and 2, C and 3.
void SetAnswerLines(PointTable<Count>& t) {
    t[AnswerAFrom] = PointAt(t[C], t[Point2], AFromShare);
    t[AnswerATo] = PointAt(t[C], t[Point2], AToShare);
    t[AnswerBFrom] = PointAt(t[C], t[Point3], BFromShare);
    t[AnswerBTo] = PointAt(t[C], t[Point3], BToShare);
}

// Every further point from the givens: h, the first new system (the plane
// as the edge B''1C''1), the section of the sphere by it, the second new
// system (the plane in true shape), the tangents from C'2 and their
// crossings 2, 3 with A'2B'2, carried back to every view; the answers.
void Construct() {
    P[B] = GivenB;
    P[C] = GivenC;
    P[A] = GivenA;
    P[D] = GivenD;
    const Pt front1 = Meet({0, P[A].z}, 0, front.Stored(B), front.Slope(B, C));
    P[Point1] = Pt3{front1.x, PointAtX(plan.Stored(B), plan.Slope(B, C), front1.x).y, front1.y};
    const double hPlan = HPlanSlope();
    const double hEndX = P[Point1].x - HBeyond1;
    P[HEnd] = Pt3{hEndX, PointAtX(plan.Stored(A), hPlan, hEndX).y, P[A].z};
    footOnX1.Set(X1Start, X1Origin);
    footOnX1.Set(X1End, PointAlong(X1Origin, -1 / hPlan, X1Length, LargerX));
    for (int i : {B, C, A, D}) {
        footOnX1.Set(i, Meet(plan.Stored(i), hPlan, X1Origin, -1 / hPlan));
        newFront.Set(i, {X1Origin.x + AlongX1(i), P[i].z});
    }
    const double edge = EdgeSlope();
    newFront.Set(SectionCentre, Meet(newFront.Stored(D), -1 / edge, newFront.Stored(B), edge));
    newFront.Set(DiameterEnd1, LineCircleCrossing(newFront.Stored(D), DistanceD, newFront.Stored(B), edge, false));
    newFront.Set(DiameterEnd2, LineCircleCrossing(newFront.Stored(D), DistanceD, newFront.Stored(B), edge, true));
    footOnX2.Set(B, {X2BX, X2Y});
    footOnX2.Set(C, {X2BX + Distance(newFront.Stored(B), newFront.Stored(C)), X2Y});
    footOnX2.Set(A, {X2BX + Distance(newFront.Stored(B), newFront.Stored(A)), X2Y});
    footOnX2.Set(D, {X2BX + Distance(newFront.Stored(B), newFront.Stored(SectionCentre)), X2Y});
    for (int i : {B, C, A, D}) newPlan.Set(i, {footOnX2.Stored(i).x, footOnX2.Stored(i).y - DepthFromX1(i)});
    const Pt d2 = newPlan.Stored(D), c2 = newPlan.Stored(C);
    const Crossings touching = EllipseTangentsFromPoint({d2.x, d2.y}, SectionRadius(), SectionRadius(), {c2.x, c2.y});
    newPlan.Set(T1, touching.a);
    newPlan.Set(T2, touching.b);
    const double abNewPlan = newPlan.Slope(B, A);
    newPlan.Set(Point2, Meet(newPlan.Stored(B), abNewPlan, c2, newPlan.Slope(C, T1)));
    newPlan.Set(Point3, Meet(newPlan.Stored(B), abNewPlan, c2, newPlan.Slope(C, T2)));
    for (int i : {Point2, Point3}) {
        footOnX2.Set(i, OnLevel(newPlan.Stored(i), X2Y));
        newFront.Set(i, PointAlong(newFront.Stored(B), edge, newPlan.Stored(i).x - X2BX, LargerX));
        const Pt f = Meet(front.Stored(B), front.Slope(B, A), {0, newFront.Stored(i).y}, 0);
        P[i] = Pt3{f.x, PointAtX(plan.Stored(B), plan.Slope(B, A), f.x).y, f.y};
    }
    for (int i : {B, C, A, D, Point2, Point3}) MovedP[i] = P[i] + AnswerShift;
    SetAnswerLines(P);
    SetAnswerLines(MovedP);
}

// Labels in black at free points of the drawing.
void BlackLabels(double h, FontStyle style, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, style, labels);
}
// Labels in black at entries of a view.
void BlackLabels(const View& v, double h, FontStyle style, std::initializer_list<TableLabel> labels) {
    SelectTextColour(BlackText);
    v.Labels(h, Times, style, labels);
}

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {505, 10, "В  пл. ABC  через точку  C  провести"},
    {441, 30, "прямую,  удалённую от точки  D  на расстоя-"},
    {441, 50, "ние  d."},
};
const TextLine Page2Lines[] = {
    {459, 75, "Множество  прямых,  удалённых  от  точки"},
    {439, 95, "D  на  расстояние  d,  —  касательные  к"},
    {439, 115, "сфере  S(D, d).  Из  них  в  плоскости  ABC"},
    {460, 155, "Искомые  прямые  —  касательные,  про-"},
    {440, 175, "ходящие  через  точку  C."},
    {460, 200, "Для  компактности  построения  на  плос-"},
    {441, 220, "костях  проекций  применены  комбиниро-"},
    {441, 240, "ванные  преобразования."},
};
const TextLine Page3Lines[] = {
    {460, 270, "Решений  нет,  если "},
    {460, 320, "Решение  одно,  если "},
    {550, 373, "В  остальных  случаях"},
    {685, 393, "решений  два."},
};
// The task: the heading in blue, the lines in black; the rule under them
// follows (Text6_16Page1).  The lines with signs are set lines: a sign
// after a word with a word space (5 units where the line has single blanks,
// 8 where it has two), the plane's Σ a word space after the sign of the
// intersection, a bracket touching the sign before it, and
// ρ after "или" a word space from its ink.
constexpr Banded GreekHeight = FixedHeight(23);
constexpr SetFont Greek = {GreekHeight, Symbol, Regular};
const SetLine Page2Set[] = {
    {439,
     135,
     BlackText,
     {{RunFont::Body, 0, "лежат касательные к S(D, d)"},
      {Greek, 5, "З", -2},
      {Greek, 5, "S", -1},
      {RunFont::Body, 1, "(ABC)."}}},
};
const SetLine Page3Set[] = {
    {{460, 546},
     295,
     BlackText,
     {{Greek, 0, "r", -2},
      {RunFont::Body, 1, "(D,"},
      {Greek, 5, "S", -2},
      {RunFont::Body, 1, ") > d   или"},
      {Greek, 8, "r", -2},
      {RunFont::Body, 1, "(D, C) < d."}}},
    {{460, 546},
     345,
     BlackText,
     {{Greek, 0, "r", -2},
      {RunFont::Body, 1, "(D,"},
      {Greek, 5, "S", -2},
      {RunFont::Body, 1, ") = d   или"},
      {Greek, 8, "r", -2},
      {RunFont::Body, 1, "(D, C) = d."}}},
};
const TextLine Page1Heading[] = {{441, 10, "Задача:"}};
const PageDescription Page1 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const PageDescription Page2 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Set};
const PageDescription Page3 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3Set};
MORLIN_PAGE("6.16", Page1);
MORLIN_PAGE("6.16", Page2);
MORLIN_PAGE("6.16", Page3);

// ----------------------------------------------------- drawn by the steps
// The plane's triangle in the front and the plan of a scene.
void FaceTriangles(const View& f, const View& p) {
    Select(ThickPen(DarkBlue));
    Select(FaceBrush);
    d.Polygon({p.Stored(B), p.Stored(C), p.Stored(A)});
    d.Polygon({f.Stored(B), f.Stored(C), f.Stored(A)});
}
// The names of the given points; C's stand clear of the answers' lines
// where they are drawn.
void NamesOfABCD(const View& f, const View& p, bool answersDrawn) {
    BlackLabels(19, Italic,
                {{f.Stored(B), -23, -12, "B''"},
                 {p.Stored(B), -18, -12, "B'"},
                 {f.Stored(A), -2, -21, "A''"},
                 {p.Stored(A), -1, 2, "A'"},
                 {f.Stored(D), -18, -18, "D''"},
                 {p.Stored(D), -12, -20, "D'"}});
    if (answersDrawn) BlackLabels(19, Italic, {{f.Stored(C), 7, -16, "C''"}, {p.Stored(C), 5, -3, "C'"}});
    else BlackLabels(19, Italic, {{f.Stored(C), -17, -16, "C''"}, {p.Stored(C), -6, 3, "C'"}});
}
void AnswerFrontalNames(const View& f) {
    BlackLabels(f, 16, Regular, {{Point2, -15, 6, "2''"}, {Point3, -17, -12, "3''"}});
}
void AnswerPlanNames(const View& p) { BlackLabels(p, 16, Regular, {{Point2, -20, -2, "2'"}, {Point3, -17, 0, "3'"}}); }

// The result in a scene's front and plan: the triangles, the lines a and b,
// the points and their names.
void Result(const View& f, const View& p) {
    ClearScreen();
    FaceTriangles(f, p);
    Select(ThickPen(DarkBlue));
    f.Line(AnswerAFrom, AnswerATo);
    p.Line(AnswerAFrom, AnswerATo);
    f.Line(AnswerBFrom, AnswerBTo);
    p.Line(AnswerBFrom, AnswerBTo);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {f.Stored(C), p.Stored(C), f.Stored(Point3), p.Stored(Point3), f.Stored(Point2), p.Stored(Point2)}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {f.Stored(D), p.Stored(D)}, 3);
    NamesOfABCD(f, p, true);
    BlackLabels(19, Italic,
                {{f.Stored(AnswerATo), 5, -20, "a''"},
                 {p.Stored(AnswerATo), 5, 2, "a'"},
                 {f.Stored(AnswerBTo), 5, -22, "b''"},
                 {p.Stored(AnswerBTo), 5, 3, "b'"}});
    AnswerFrontalNames(f);
    AnswerPlanNames(p);
    Text6_16Page1();
    PrintPage(Page2);
    PrintPage(Page3);
}

}  // namespace

void Text6_16Page1() {
    if (!PrintPage(Page1)) return;
    d.Line(ThinPen(DarkBlue), Pt{441, 73}, WindowEdge::Right);
}
void Text6_16Page2() { PrintPage(Page2); }
void Text6_16Page3() { PrintPage(Page3); }

namespace {

void GivenPlaneAndPoint() {
    SetCaption("   6.16  Дистантная  прямая  в  плоскости  относительно  точки");
    Construct();
    FaceTriangles(front, plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(D), plan.Stored(D)}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(B), plan.Stored(B), front.Stored(C), plan.Stored(C), front.Stored(A), plan.Stored(A)}, 2);
    d.Line(ThinPen(Black), {0, AxisY}, {AxisRight, AxisY});
    NamesOfABCD(front, plan, false);
    Text6_16Page1();
}

void HorizontalOfThePlane() {
    front.Line(ThickPen(Purple), A, HEnd);
    plan.Line(ThickPen(Purple), A, HEnd);
    TwoViewLink(LinkPen, front, plan, Point1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(Point1), plan.Stored(Point1)}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.Stored(A), front.Stored(A)}, 2);
    BlackLabels(19, Italic, {{front.Stored(HEnd), 3, -20, "h''"}, {plan.Stored(HEnd), 3, -24, "h'"}});
    BlackLabels(16, Regular, {{front.Stored(Point1), -10, -18, "1''"}, {plan.Stored(Point1), -10, 4, "1'"}});
    PrintPage(Page2);
}

void NewAxis() { footOnX1.Line(ThinPen(Black), X1Start, X1End); }

void NewFrontalViews() {
    for (int i : {B, C, A, D}) d.Line(LinkPen, plan.Stored(i), footOnX1.Stored(i));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, B}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
}

void LinksToNewFront() {
    Select(LinkPen);
    for (int i : {B, C, A, D}) {
        d.Line(front.Stored(i), newFront.Stored(i));
        d.Line(OnLevel(newFront.Stored(i), AxisY), newFront.Stored(i));
        d.Arc(X1Origin, (i == C ? ArcReachOfC : ArcReach) * AlongX1(i), -1 / HPlanSlope(), 0, FirstToFirst);
    }
    newFront.Line(ThickPen(DarkBlue), B, C);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {newFront.Stored(D), front.Stored(D)}, 3);
    d.Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {front.Stored(A), front.Stored(C), front.Stored(B), newFront.Stored(A), newFront.Stored(C), newFront.Stored(B)},
        2);
    BlackLabels(newFront, 19, Italic, {{B, -23, 2, "B''"}, {C, -19, -22, "C''"}, {A, 6, -8, "A''"}, {D, 5, 2, "D''"}});
    BlackLabels(newFront, 14, Regular, {{B, -13, 12, "1"}, {C, -8, -12, "1"}, {A, 16, 2, "1"}, {D, 16, 12, "1"}});
}

void SecondNewAxis() {
    footOnX2.Line(ThickPen(DarkBlue), B, C);
    footOnX2.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, A}, 2);
    BlackLabels(footOnX2, 19, Italic, {{B, -6, 3, "B''"}, {C, -6, 3, "C''"}, {A, -2, 3, "A''"}});
    BlackLabels(footOnX2, 14, Regular, {{B, 4, 13, "1"}, {C, 4, 13, "1"}, {A, 9, 13, "1"}});
}

void NewPlanViews() {
    d.WhiteBox(newPlan.Stored(B) + ClearedAboutB2From, newPlan.Stored(B) + ClearedAboutB2To);
    Select(ThinPen(Red));
    for (int i : {B, C, A, D}) d.Line(footOnX2.Stored(i), newPlan.Stored(i));
    for (int i : {B, C, A, D}) d.Line(plan.Stored(i), footOnX1.Stored(i));
    Select(ThickPen(DarkBlue));
    Select(FaceBrush);
    d.Polygon({newPlan.Stored(B), newPlan.Stored(C), newPlan.Stored(A)});
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {footOnX2.Stored(B), footOnX2.Stored(C), footOnX2.Stored(A), newPlan.Stored(B), newPlan.Stored(C),
            newPlan.Stored(A), plan.Stored(B), plan.Stored(C), plan.Stored(A)},
           2);
    BlackLabels(newPlan, 19, Italic, {{B, -3, -20, "B'"}, {C, -19, -25, "C'"}, {A, 7, -8, "A'"}, {D, -22, 2, "D'"}});
    BlackLabels(newPlan, 14, Regular, {{B, 8, -10, "2"}, {C, -8, -15, "2"}, {A, 19, 2, "2"}, {D, -10, 12, "2"}});
}

void SphereOfRadiusD() {
    const Pt leaderStart = PolarPoint(newFront.Stored(D), DistanceD, DistanceD, DLeaderDegrees);
    Select(ThickPen(Teal));
    d.Circle(newFront.Stored(D), DistanceD);
    Select(ThinPen(Black));
    d.Line(leaderStart, leaderStart + Pt{-30, 40});
    d.PathTo(leaderStart + Pt{-50, 40});
    BlackLabels(19, Italic, {{leaderStart, -45, 22, "d"}});
}

// The edge B''1C''1 wiped and drawn again in two parts beside the
// section's diameter.
void SectionOverTheWipedEdge() {
    newFront.Line(ThickPen(White), B, C);
    newFront.Line(ThickPen(DarkBlue), B, DiameterEnd1);
    newFront.Line(ThickPen(DarkBlue), DiameterEnd2, C);
    newFront.Line(ThickPen(Red), DiameterEnd1, DiameterEnd2);
}

void SectionInNewPlan() {
    Select(ThickPen(Red));
    d.Circle(newPlan.Stored(D), SectionRadius());
}

// The tangent from C'2 through its touching point, drawn to `short` in x
// before it.
void TangentFromC(int touching, double shortOfIt) {
    const Pt t = newPlan.Stored(touching);
    d.Line(ThickPen(Red), newPlan.Stored(C), PointAtX(newPlan.Stored(C), newPlan.Slope(C, touching), t.x - shortOfIt));
}

void TangentsFromC() {
    TangentFromC(T1, TangentShortOfT1);
    TangentFromC(T2, TangentShortOfT2);
}

void TangentsMeetAB() {
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2, Point3}, 3);
    BlackLabels(newPlan, 16, Regular, {{Point2, -5, -26, "2'"}, {Point3, -3, -25, "3'"}});
    BlackLabels(newPlan, 13, Regular, {{Point2, 2, -18, "2"}, {Point3, 3, -17, "2"}});
    PrintPage(Page3);
}

void PointsInNewFront() {
    d.Line(LinkPen, newPlan.Stored(Point2), footOnX2.Stored(Point2));
    d.Line(LinkPen, newPlan.Stored(Point3), footOnX2.Stored(Point3));
    const Pt n2 = newFront.Stored(Point2);
    Select(ThinPen(Black));
    d.Line(n2, n2 + Pt{-20, -20});
    d.PathTo(n2 + Pt{-40, -20});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {newPlan.Stored(Point2), newPlan.Stored(Point3), footOnX2.Stored(Point2), footOnX2.Stored(Point3), n2,
            newFront.Stored(Point3)},
           3);
    BlackLabels(footOnX2, 16, Regular, {{Point2, -10, 3, "2''"}, {Point3, -5, 3, "3''"}});
    BlackLabels(newFront, 16, Regular, {{Point2, -35, -40, "2''"}, {Point3, 6, -3, "3''"}});
    BlackLabels(footOnX2, 13, Regular, {{Point2, -3, 11, "1"}, {Point3, 2, 11, "1"}});
    BlackLabels(newFront, 13, Regular, {{Point2, -28, -32, "1"}, {Point3, 13, 5, "1"}});
}

void PointsInFront() {
    d.Line(LinkPen, newFront.Stored(Point2), front.Stored(Point2));
    d.Line(LinkPen, newFront.Stored(Point3), front.Stored(Point3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {newFront.Stored(Point2), newFront.Stored(Point3), front.Stored(Point2), front.Stored(Point3)}, 3);
    AnswerFrontalNames(front);
}

void PointsInPlan() {
    TwoViewLink(LinkPen, plan, front, Point2);
    TwoViewLink(LinkPen, plan, front, Point3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(Point2), front.Stored(Point3), plan.Stored(Point2), plan.Stored(Point3)}, 3);
    AnswerPlanNames(plan);
}

void AnswerLines() {
    Select(ThickPen(Red));
    front.Line(C, Point2);
    front.Line(C, Point3);
    plan.Line(C, Point2);
    plan.Line(C, Point3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(Point2), front.Stored(Point3), plan.Stored(Point2), plan.Stored(Point3)}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(C), plan.Stored(C)}, 2);
}

void Answer() { Result(front, plan); }

void AnswerMovedToTheCentre() { Result(movedFront, movedPlan); }

// clang-format off
const StepRoutine Steps[] = {
    GivenPlaneAndPoint, HorizontalOfThePlane, NewAxis, NewFrontalViews, LinksToNewFront, SecondNewAxis, NewPlanViews, SphereOfRadiusD, SectionOverTheWipedEdge, SectionInNewPlan, TangentsFromC, TangentsMeetAB, PointsInNewFront, PointsInFront, PointsInPlan,
    AnswerLines, Answer, AnswerMovedToTheCentre,
};
// clang-format on

}  // namespace

void Illustration6_16() { RunStep(Steps); }
