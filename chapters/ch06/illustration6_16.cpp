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

// The plane's quadrangle B, C, A with the point D, the horizontal h from A
// to HEnd through 1, the points 2 and 3 on AB and the answer lines' ends.
enum {
    B,
    C,
    A,
    D,
    Point1,
    HEnd,
    Point2,
    Point3,
    AnswerThrough2End1,
    AnswerThrough2End2,
    AnswerThrough3End1,
    AnswerThrough3End2,
    Count
};
// The given points.
constexpr int Given[] = {B, C, A, D};

double Axis, DistanceD, SlopeHPlan, SlopeBCNewFront, RadiusOfSection;
PointTable<Count> P;
// The two new systems: the points on the first new frontal plane (B''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (B'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
Pt O, AxisEnd, SectionCentreNewFront, DLeaderStart, SectionDiameterEnd1, SectionDiameterEnd2, T1, T2, S2, S3,
    S2NewFront, S3NewFront;
double AlongX1Of[Count], DepthFromX1Of[Count];
// The points in space, seen through the plan and the front; the free points
// of the new views through d.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View d(DesignUnits);

// Labels in black at free points of the drawing.
void BlackLabels(double h, FontStyle style, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, style, labels);
}

const Pt3 GivenPoints[] = {{35, 274, 156}, {139, 404, 26}, {230, 326, 65}, {198, 300, 130}};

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
     439,
     135,
     BlackText,
     {{RunFont::Body, 0, "лежат касательные к S(D, d)"},
      {Greek, 5, "З", -2},
      {Greek, 5, "S", -1},
      {RunFont::Body, 1, "(ABC)."}}},
};
const SetLine Page3Set[] = {
    {460,
     546,
     295,
     BlackText,
     {{Greek, 0, "r", -2},
      {RunFont::Body, 1, "(D,"},
      {Greek, 5, "S", -2},
      {RunFont::Body, 1, ") > d   или"},
      {Greek, 8, "r", -2},
      {RunFont::Body, 1, "(D, C) < d."}}},
    {460,
     546,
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

void FaceTriangles() {
    Select(ThickPen(DarkBlue));
    Select(FaceBrush);
    d.Polygon({plan.Stored(B), plan.Stored(C), plan.Stored(A)});
    d.Polygon({front.Stored(B), front.Stored(C), front.Stored(A)});
}
void LabelsOfQuadABCD(bool final) {
    BlackLabels(19, Italic,
                {{front.Stored(B), -23, -12, "B''"},
                 {plan.Stored(B), -18, -12, "B'"},
                 {front.Stored(A), -2, -21, "A''"},
                 {plan.Stored(A), -1, 2, "A'"},
                 {front.Stored(D), -18, -18, "D''"},
                 {plan.Stored(D), -12, -20, "D'"}});
    if (final) BlackLabels(19, Italic, {{front.Stored(C), 7, -16, "C''"}, {plan.Stored(C), 5, -3, "C'"}});
    else BlackLabels(19, Italic, {{front.Stored(C), -17, -16, "C''"}, {plan.Stored(C), -6, 3, "C'"}});
}
void AnswerFrontalLabels() {
    BlackLabels(16, Regular, {{front.Stored(Point2), -15, 6, "2''"}, {front.Stored(Point3), -17, -12, "3''"}});
}
void AnswerPlanLabels() {
    BlackLabels(16, Regular, {{plan.Stored(Point2), -20, -2, "2'"}, {plan.Stored(Point3), -17, 0, "3'"}});
}

// The result: the triangles, the lines a and b, the points and labels.
void Result() {
    P[AnswerThrough2End1] = 1.3 * P[C] + -0.3 * P[Point2];
    P[AnswerThrough2End2] = -0.8 * P[C] + 1.8 * P[Point2];
    P[AnswerThrough3End1] = 1.2 * P[C] + -0.2 * P[Point3];
    P[AnswerThrough3End2] = -0.7 * P[C] + 1.7 * P[Point3];
    ClearScreen();
    FaceTriangles();
    Select(ThickPen(DarkBlue));
    front.Line(AnswerThrough2End1, AnswerThrough2End2);
    plan.Line(AnswerThrough2End1, AnswerThrough2End2);
    front.Line(AnswerThrough3End1, AnswerThrough3End2);
    plan.Line(AnswerThrough3End1, AnswerThrough3End2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(C), plan.Stored(C), front.Stored(Point3), plan.Stored(Point3), front.Stored(Point2),
            plan.Stored(Point2)},
           3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
    plan.Dots({D}, 3);
    LabelsOfQuadABCD(true);
    BlackLabels(19, Italic,
                {{front.Stored(AnswerThrough2End2), 5, -20, "a''"},
                 {plan.Stored(AnswerThrough2End2), 5, 2, "a'"},
                 {front.Stored(AnswerThrough3End2), 5, -22, "b''"},
                 {plan.Stored(AnswerThrough3End2), 5, 3, "b'"}});
    AnswerFrontalLabels();
    AnswerPlanLabels();
    Text6_16Page1();
    Text6_16Page2();
    Text6_16Page3();
}

}  // namespace

void Text6_16Page1() {
    if (!PrintPage(Page1)) return;
    d.LineToRightEdge(ThinPen(DarkBlue), Pt{441, 73});
}
void Text6_16Page2() { PrintPage(Page2); }
void Text6_16Page3() { PrintPage(Page3); }

namespace {

void GivenPlaneAndPoint() {
    SetCaption("   6.16  Дистантная  прямая  в  плоскости  относительно  точки");
    Axis = 195;
    O = {220, Axis};
    DistanceD = 55;
    for (int i : Given) P[i] = GivenPoints[i];
    FaceTriangles();
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
    plan.Dots({D}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B}, 2);
    plan.Dots({B}, 2);
    front.Dots({C}, 2);
    plan.Dots({C}, 2);
    front.Dots({A}, 2);
    plan.Dots({A}, 2);
    d.Line(ThinPen(Black), {0, Axis}, {400, Axis});
    LabelsOfQuadABCD(false);
    Text6_16Page1();
}

void HorizontalOfThePlane() {
    const Pt f = Meet({0, P[A].z}, 0, front.Stored(B), front.Slope(B, C));
    P[Point1] = Pt3{f.x, PointAtX(plan.Stored(B), plan.Slope(B, C), f.x).y, f.y};
    SlopeHPlan = plan.Slope(A, Point1);
    P[HEnd] = Pt3{P[Point1].x - 60, 0, P[A].z};
    P[HEnd].y = PointAtX(plan.Stored(A), SlopeHPlan, P[HEnd].x).y;
    front.Line(ThickPen(Purple), A, HEnd);
    plan.Line(ThickPen(Purple), A, HEnd);
    TwoViewLink(LinkPen, front, plan, Point1);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1}, 3);
    plan.Dots({Point1}, 3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 2);
    front.Dots({A}, 2);
    BlackLabels(19, Italic, {{front.Stored(HEnd), 3, -20, "h''"}, {plan.Stored(HEnd), 3, -24, "h'"}});
    BlackLabels(16, Regular, {{front.Stored(Point1), -10, -18, "1''"}, {plan.Stored(Point1), -10, 4, "1'"}});
    Text6_16Page2();
}

void NewAxis() {
    AxisEnd = LineCircleCrossing(O, 190, O, -1 / SlopeHPlan, true);
    d.Line(ThinPen(Black), O, AxisEnd);
}

void NewFrontalViews() {
    for (int i : Given) {
        footOnX1.Set(i, Meet(plan.Stored(i), SlopeHPlan, O, -1 / SlopeHPlan));
        AlongX1Of[i] = Distance(O, footOnX1.Stored(i));
        newFront.Set(i, {O.x + AlongX1Of[i], P[i].z});
        DepthFromX1Of[i] = Distance(plan.Stored(i), footOnX1.Stored(i));
        d.Line(LinkPen, plan.Stored(i), footOnX1.Stored(i));
    }
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, B}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
}

void LinksToNewFront() {
    for (int i : Given) {
        Select(LinkPen);
        d.Line(front.Stored(i), newFront.Stored(i));
        d.Line(Pt{newFront.Stored(i).x, Axis}, newFront.Stored(i));
        d.CircleArc(O, (i == C ? 1.001 : 1.01) * AlongX1Of[i], -1 / SlopeHPlan, 0, FirstToFirst);
    }
    newFront.Line(ThickPen(DarkBlue), B, C);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
    front.Dots({D}, 3);
    d.Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {front.Stored(A), front.Stored(C), front.Stored(B), newFront.Stored(A), newFront.Stored(C), newFront.Stored(B)},
        2);
    BlackLabels(19, Italic,
                {{newFront.Stored(B), -23, 2, "B''"},
                 {newFront.Stored(C), -19, -22, "C''"},
                 {newFront.Stored(A), 6, -8, "A''"},
                 {newFront.Stored(D), 5, 2, "D''"}});
    BlackLabels(14, Regular,
                {{newFront.Stored(B), -13, 12, "1"},
                 {newFront.Stored(C), -8, -12, "1"},
                 {newFront.Stored(A), 16, 2, "1"},
                 {newFront.Stored(D), 16, 12, "1"}});
}

void SecondNewAxis() {
    const double y = 530;
    footOnX2.Set(B, {300, y});
    footOnX2.Set(C, {300 + Distance(newFront.Stored(B), newFront.Stored(C)), y});
    footOnX2.Set(A, {300 + Distance(newFront.Stored(B), newFront.Stored(A)), y});
    footOnX2.Line(ThickPen(DarkBlue), B, C);
    footOnX2.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, A}, 2);
    BlackLabels(19, Italic,
                {{{footOnX2.Stored(B).x, y}, -6, 3, "B''"},
                 {{footOnX2.Stored(C).x, y}, -6, 3, "C''"},
                 {{footOnX2.Stored(A).x, y}, -2, 3, "A''"}});
    BlackLabels(14, Regular,
                {{{footOnX2.Stored(B).x, y}, 4, 13, "1"},
                 {{footOnX2.Stored(C).x, y}, 4, 13, "1"},
                 {{footOnX2.Stored(A).x, y}, 9, 13, "1"}});
}

void NewPlanViews() {
    SlopeBCNewFront = Slope(newFront.Stored(B), newFront.Stored(C));
    SectionCentreNewFront = Meet(newFront.Stored(D), -1 / SlopeBCNewFront, newFront.Stored(B), SlopeBCNewFront);
    footOnX2.Set(D, {300 + Distance(newFront.Stored(B), SectionCentreNewFront), 530});
    for (int i : Given) newPlan.Set(i, {footOnX2.Stored(i).x, footOnX2.Stored(i).y - DepthFromX1Of[i]});
    WhiteRect(newPlan.Stored(B).x - 15, newPlan.Stored(B).y - 20, newPlan.Stored(B).x + 40, newPlan.Stored(B).y + 30);
    Select(ThinPen(Red));
    for (int i : Given) d.Line(footOnX2.Stored(i), newPlan.Stored(i));
    for (int i : Given) d.Line(plan.Stored(i), footOnX1.Stored(i));
    Select(ThickPen(DarkBlue));
    Select(FaceBrush);
    d.Polygon({newPlan.Stored(0), newPlan.Stored(1), newPlan.Stored(2)});
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {footOnX2.Stored(B), footOnX2.Stored(C), footOnX2.Stored(A), newPlan.Stored(B), newPlan.Stored(C),
            newPlan.Stored(A), plan.Stored(B), plan.Stored(C), plan.Stored(A)},
           2);
    BlackLabels(19, Italic,
                {{newPlan.Stored(B), -3, -20, "B'"},
                 {newPlan.Stored(C), -19, -25, "C'"},
                 {newPlan.Stored(A), 7, -8, "A'"},
                 {newPlan.Stored(D), -22, 2, "D'"}});
    BlackLabels(14, Regular,
                {{newPlan.Stored(B), 8, -10, "2"},
                 {newPlan.Stored(C), -8, -15, "2"},
                 {newPlan.Stored(A), 19, 2, "2"},
                 {newPlan.Stored(D), -10, 12, "2"}});
}

void SphereOfRadiusD() {
    DLeaderStart = PolarPoint(newFront.Stored(D), DistanceD, DistanceD, -105);
    Select(ThickPen(Teal));
    d.EllipseOutline(newFront.Stored(D), DistanceD);
    Select(ThinPen(Black));
    d.Line(Pt{DLeaderStart.x, DLeaderStart.y}, Pt{DLeaderStart.x - 30, DLeaderStart.y + 40});
    d.PathTo(Pt{DLeaderStart.x - 50, DLeaderStart.y + 40});
    BlackLabels(19, Italic, {{{DLeaderStart.x, DLeaderStart.y}, -45, 22, "d"}});
}

void SectionOfTheSphere() {
    SectionDiameterEnd1 = LineCircleCrossing(newFront.Stored(D), DistanceD, newFront.Stored(B), SlopeBCNewFront, false);
    SectionDiameterEnd2 = LineCircleCrossing(newFront.Stored(D), DistanceD, newFront.Stored(B), SlopeBCNewFront, true);
    RadiusOfSection = Distance(SectionCentreNewFront, SectionDiameterEnd1);
    newFront.Line(ThickPen(White), B, C);
    d.Line(ThickPen(DarkBlue), newFront.Stored(B), SectionDiameterEnd1);
    d.Line(ThickPen(DarkBlue), SectionDiameterEnd2, newFront.Stored(C));
    d.Line(ThickPen(Red), SectionDiameterEnd1, SectionDiameterEnd2);
}

void SectionInNewPlan() {
    Select(ThickPen(Red));
    d.EllipseOutline(newPlan.Stored(D), RadiusOfSection);
}

void TangentsFromC() {
    const Crossings tangentPoints = EllipseTangentsFromPoint(newPlan.Stored(D).x, newPlan.Stored(D).y, RadiusOfSection,
                                                             RadiusOfSection, newPlan.Stored(C).x, newPlan.Stored(C).y);
    T1 = {tangentPoints.a.x, tangentPoints.a.y};
    T2 = {tangentPoints.b.x, tangentPoints.b.y};
    Select(ThickPen(Red));
    for (int i = 0; i < 2; ++i) {
        const Pt& t = i == 0 ? T1 : T2;
        const Pt end = PointAtX(newPlan.Stored(C), Slope(newPlan.Stored(C), t), t.x - (i == 0 ? 15 : 50));
        d.Line(newPlan.Stored(C), Pt{end.x, end.y});
    }
}

void TangentsMeetAB() {
    const double slopeABNewPlan = Slope(newPlan.Stored(B), newPlan.Stored(A));
    S2 = Meet(newPlan.Stored(B), slopeABNewPlan, newPlan.Stored(C), Slope(newPlan.Stored(C), T1));
    S3 = Meet(newPlan.Stored(B), slopeABNewPlan, newPlan.Stored(C), Slope(newPlan.Stored(C), T2));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S2, S3}, 3);
    BlackLabels(16, Regular, {{{S2.x, S2.y}, -5, -26, "2'"}, {{S3.x, S3.y}, -3, -25, "3'"}});
    BlackLabels(13, Regular, {{{S2.x, S2.y}, 2, -18, "2"}, {{S3.x, S3.y}, 3, -17, "2"}});
    Text6_16Page3();
}

void PointsInNewFront() {
    const double y = 530;
    S2NewFront = LineCircleCrossing(newFront.Stored(B), S2.x - 300, newFront.Stored(B), SlopeBCNewFront, true);
    S3NewFront = LineCircleCrossing(newFront.Stored(B), S3.x - 300, newFront.Stored(B), SlopeBCNewFront, true);
    d.Line(LinkPen, S2, {S2.x, y});
    d.Line(LinkPen, S3, {S3.x, y});
    Select(ThinPen(Black));
    d.Line(Pt{S2NewFront.x, S2NewFront.y}, Pt{S2NewFront.x - 20, S2NewFront.y - 20});
    d.PathTo(Pt{S2NewFront.x - 40, S2NewFront.y - 20});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S2, S3, {S2.x, y}, {S3.x, y}, S2NewFront, S3NewFront}, 3);
    BlackLabels(16, Regular,
                {{{S2.x, 0}, -10, 533, "2''"},
                 {{S3.x, 0}, -5, 533, "3''"},
                 {{S2NewFront.x, S2NewFront.y}, -35, -40, "2''"},
                 {{S3NewFront.x, S3NewFront.y}, 6, -3, "3''"}});
    BlackLabels(13, Regular,
                {{{S2.x, 0}, -3, 541, "1"},
                 {{S3.x, 0}, 2, 541, "1"},
                 {{S2NewFront.x, S2NewFront.y}, -28, -32, "1"},
                 {{S3NewFront.x, S3NewFront.y}, 13, 5, "1"}});
}

void PointsInFront() {
    const double slopeABFront = front.Slope(B, A), slopeABPlan = plan.Slope(B, A);
    const Pt f2 = Meet(front.Stored(B), slopeABFront, {0, S2NewFront.y}, 0),
             f3 = Meet(front.Stored(B), slopeABFront, {0, S3NewFront.y}, 0);
    P[Point2] = Pt3{f2.x, PointAtX(plan.Stored(B), slopeABPlan, f2.x).y, f2.y};
    P[Point3] = Pt3{f3.x, PointAtX(plan.Stored(B), slopeABPlan, f3.x).y, f3.y};
    d.Line(LinkPen, S2NewFront, front.Stored(Point2));
    d.Line(LinkPen, S3NewFront, front.Stored(Point3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S2NewFront, S3NewFront}, 3);
    front.Dots({Point2, Point3}, 3);
    AnswerFrontalLabels();
}

void PointsInPlan() {
    TwoViewLink(LinkPen, plan, front, Point2);
    TwoViewLink(LinkPen, plan, front, Point3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2, Point3}, 3);
    plan.Dots({Point2, Point3}, 3);
    AnswerPlanLabels();
}

void AnswerLines() {
    Select(ThickPen(Red));
    front.Line(C, Point2);
    front.Line(C, Point3);
    plan.Line(C, Point2);
    plan.Line(C, Point3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2, Point3}, 3);
    plan.Dots({Point2, Point3}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C}, 2);
    plan.Dots({C}, 2);
}

void Answer() { Result(); }

void AnswerMovedToTheCentre() {
    const Pt3 shift = {50, 50, 50};
    for (int i : {B, C, A, D, Point2, Point3}) P[i] = P[i] + shift;
    Result();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPlaneAndPoint, HorizontalOfThePlane, NewAxis, NewFrontalViews, LinksToNewFront, SecondNewAxis, NewPlanViews, SphereOfRadiusD, SectionOfTheSphere, SectionInNewPlan, TangentsFromC, TangentsMeetAB, PointsInNewFront, PointsInFront, PointsInPlan,
    AnswerLines, Answer, AnswerMovedToTheCentre,
};
// clang-format on

}  // namespace

void Illustration6_16() { RunStep(Steps); }
