// Illustration 5.10: the height of a pyramid SABC and the true shape of its
// base by compound moves.  A new frontal plane perpendicular to the base's
// horizontal h is turned about P until X1 lies on X, so the edge view of the
// base and the true height are built in the fixed system; a second change
// of planes with X2 laid out on a free part of the drawing gives the true
// shape; finally the foot L of the height is carried back.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <iterator>

#include <cmath>

namespace pyramid_height_by_compound_moves {
PointTable<PointCount> Points;
}  // namespace pyramid_height_by_compound_moves

using namespace pyramid_height_by_compound_moves;

namespace {

const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// The projection axis X's height, and the height of the second new axis X2
// (15 above X): the second new view's projections stand on X2 and measure
// their depths from it.
constexpr double AxisY = 255, SecondAxisY = AxisY - 15;

constexpr Pen ThickAxisPen = ThickPen(Black);
constexpr Pen EdgePen = ThickPen(DarkBlue);
constexpr Pen TransferPen = EmeraldPen;
constexpr Pen ThinLinkPen = ThinPen(DarkGreen);
constexpr Pen CarryPen = ThinPen(Red);
constexpr Pen HorizontalPen = ThickPen(Teal);
// The dots of the points the moves carry, and of the foot L found.
constexpr Pen MarkPen = ThinPen(Red), FoundPen = ThinPen(DarkBlue);
constexpr Brush MarkFill = ColorBrush(Red), FoundFill = ColorBrush(DarkBlue);

// The given points: the apex S and the base ABC, each by its x and its
// distances above and below X.
struct GivenPoint {
    int point;
    double x, above, below;
};
const GivenPoint GivenPoints[] = {{S, 190, 215, 215}, {A, 50, 140, 130}, {B, 147, 50, 210}, {C, 220, 85, 110}};

// The givens, and the point K where the base's horizontal h through C
// meets AB.
void Construct() {
    for (const GivenPoint& g : GivenPoints) Points[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    front.Meet(K, A, front.Slope(B, A), C, 0);
    plan.PointAtX(K, A, plan.Slope(B, A), Points[K].x);
    Points[K].z = Points[C].z;
}

// The slope of the base's horizontal h' (the first new axis runs
// perpendicular to it).
double PlanSlopeOfH() { return plan.Slope(K, C); }

// A vertex carried to the new axis X1: its foot there and, turned with X1
// onto X, its new frontal view, with the number the foot is named by.
struct Carried {
    int point, onX1, turned;
    const char* name;
};
const Carried Apex = {S, SOnX1, S1, "4"};
const Carried Vertices[] = {Apex, {A, AOnX1, A1, "1"}, {B, BOnX1, B1, "2"}, {C, COnX1, C1, "3"}};

// The end of h' at A's x, in the plan.
Pt PlanEndOfH() { return PointAtX(plan.Stored(C), PlanSlopeOfH(), Points[A].x); }
// The end of h'' at A's x, in the front view.
Pt FrontEndOfH() { return {Points[A].x, Points[C].z}; }

// A letter label (italic 20) with its subscript (normal 15) 11 right, 9 down.
void SubLabel(const View& view, Pt p, double dx, double dy, const char* text, const char* sub) {
    view.Labels(20, Times, Italic, {FreeLabel{p, dx, dy, text}});
    view.Labels(15, Times, Regular, {FreeLabel{p, dx + 11, dy + 9, sub}});
}
void SubLabel(const View& view, int i, double dx, double dy, const char* text, const char* sub) {
    SubLabel(view, view.Stored(i), dx, dy, text, sub);
}
// Equal-length strokes in ThinPen(Red): n of them about `at`, stepping by
// (7, sy) on a slanted line, or stacked on a vertical one.
void Strokes(Pt at, int n, bool vertical, double sy = -3) {
    static const double stack[4][4] = {{0}, {-3, 3}, {0, 6, -6}, {0, 6, -6, 12}};
    Select(CarryPen);
    for (int k = 0; k < n; ++k) {
        const Pt c = at + (vertical ? Pt{0, stack[n - 1][k]} : Pt{7.0 * k, sy * k});
        plan.Line(CarryPen, c - Pt{7, 3}, c + Pt{7, 3});
    }
}
// An arrowhead: strokes from tip + a to the tip and on to tip + b.
void Arrow(Pt tip, Pt a, Pt b) { plan.Path(ThinLinkPen, {tip + a, tip, tip + b}); }

void Edges() {
    Select(EdgePen);
    for (int i : {A, B, C}) front.Line(EdgePen, S, i);
    front.Line(EdgePen, A, B);
    front.Line(EdgePen, B, C);
    for (int i : {A, B, C}) plan.Line(EdgePen, S, i);
    plan.Line(EdgePen, A, B);
    plan.Line(EdgePen, A, C);
    plan.Line(HiddenPen, C, B);
    front.Line(HiddenPen, A, C);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{405, 263, "Задача:"}};
const TextLine Page1Lines[] = {
    {470, 263, "найти  высоту  пирамиды  и  нату-"},
    {405, 286, "ральную  величину  её  основания  ABC."},
};

const TextLine Page2Lines[] = {
    {420, 313, "Замена  плоскостей  проекций  с  после-"},
    {400, 335, "дующим  совмещением  новой  фронтальной"},
    {420, 379, "сочетает  преимущества  способа  замены"},
    {400, 401, "плоскостей  проекций  и  плоскопараллель-"},
    {400, 423, "ного  перемещения:  строится  только  одна"},
    {401, 445, "новая  проекция,  и  она  остаётся  в  не-"},
    {400, 467, "подвижной  системе  координат."},
    {420, 489, "Горизонталь  основания  ABC  позволяет"},
    {400, 511, "перевести  плоскость  ABC  в  проецирую-"},
    {400, 533, "щее  положение."},
};

const TextLine Page3Lines[] = {
    {415, 313, "Для  получения  натуральной  величины"},  {400, 335, "основания  ABC  выполнена  замена  плос-"},
    {400, 379, "а  затем  новая  горизонтальная  плос-"}, {400, 401, "кость  вместе  с  осью  перемещена"},
    {400, 445, "месте  чертежа.  Координаты  Y  отсчи-"}, {417, 489, "И  здесь  строится  только  одна  новая"},
    {400, 511, "проекция,  в  удобном  месте  чертежа."},
};
// The letters that carry the subscripts, moved with them.

const TextLine Page4Crimson[] = {
    {417, 410, "Сочетание  замены  плоскостей  проекций"},
    {400, 433, "с  плоскопараллельным  перемещением"},
    {400, 456, "сокращает  построения  и  позволяет"},
    {400, 479, "удобно  разместить  дополнительные"},
    {400, 502, "проекции  на  чертеже."},
};
const TextLine Page4Black[] = {
    {417, 315, "Высота  SL  пирамиды  в  исходной  систе-"},
    {400, 338, "ме  плоскостей  проекций  находится  обыч-"},
    {400, 361, "ным  путём  с  помощью  линий  связи."},
};

void ClearPageArea() { WhiteToBottomRight(397, 312); }

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.10", Page1);

// The names of the axes and points, their subscripts and the words after
// them follow the words before them.
constexpr Banded SubHeight = FixedHeight(15);
constexpr SetFont Sub = SetFont(SubHeight, Times, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {400, 357, BlackText, {{RunFont::Body, 0, "плоскости  со  старой  (поворотом  оси"},
                           {RunFont::Body, 10, "X"}, {Sub, 1, "1", 12}, {RunFont::Body, 1, ")"}}},
};
const SetLine Page3SetLines[] = {
    {400, 357, BlackText, {{RunFont::Body, 0, "костей:  ось"},
                           {RunFont::Body, 10, "X"}, {Sub, 1, "2", 9},
                           {RunFont::Body, 8, "проведена  по"},
                           {RunFont::Body, 10, "A''"}, {Sub, 1, "1", 10},
                           {RunFont::Body, 1, "B''"}, {Sub, 1, "1", 10},
                           {RunFont::Body, 1, "C''"}, {Sub, 1, "1", 10},
                           {RunFont::Body, 1, ","}}},
    {400, 423, BlackText, {{RunFont::Body, 0, "в  сторону,  и  ось"},
                           {RunFont::Body, 10, "X"}, {Sub, 1, "2", 9},
                           {RunFont::Body, 8, "легла  на  свободном"}}},
    {400, 467, BlackText, {{RunFont::Body, 0, "тываются,  как  обычно,  от"},
                           {RunFont::Body, 10, "X"}, {Sub, 1, "1", 9},
                           {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.10", Page2);

const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("5.10", Page3);

// The conclusion in crimson, under the black lines of the height.
const PageBlock Page4Rows[] = {{PageBody, BlackText, Page4Black}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = WineText,
                               .lines = Page4Crimson,
                               .blocks = Page4Rows,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.10", Page4);

}  // namespace

void Text5_10Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{410, 310}, WindowEdge::Right);
}

void Text5_10Page2() { PrintPage(Page2); }

// On its area cleared first.
void Text5_10Page3() {
    if (TextHidden) return;
    ClearPageArea();
    PrintPage(Page3);
}

void Text5_10Page4() {
    if (TextHidden) return;
    ClearPageArea();
    PrintPage(Page4);
}

namespace {

// The depth of a vertex from X1 (its plan's distance from its foot there).
double DepthFromX1(const Carried& v) { return Distance(plan.Stored(v.point), plan.Stored(v.onX1)); }

// The moves: X1 from P, under C on X, perpendicular to h' (X1Reach
// across); each vertex's foot on X1 turned about P onto X, its new frontal
// view at its height; the foot L1 of the height in that view; the second
// new view on X2 from SecondViewX, the vertices at their distances from
// A''1 and at their depths from X1; L carried back to the plan on the link
// of 5 and to the front at L1's height.
constexpr double X1Reach = 110, SecondViewX = 520;
void ConstructMoves() {
    plan.Set(P, Points[C].x, AxisY);
    const double slopeH = PlanSlopeOfH();
    plan.PointAtX(X1End, P, -1 / slopeH, Points[P].x + X1Reach);
    for (const Carried& v : Vertices) {
        plan.Set(v.onX1, Meet(plan.Stored(v.point), slopeH, plan.Stored(P), -1 / slopeH));
        plan.Set(v.turned, Points[P].x + Distance(plan.Stored(v.onX1), plan.Stored(P)), AxisY);
        Points[v.turned].z = Points[v.point].z;
    }
    const double slopeBaseEdge = front.Slope(B1, A1);
    front.Set(L1, Meet(front.Stored(S1), -1 / slopeBaseEdge, front.Stored(A1), slopeBaseEdge));
    Points[L1].y = AxisY;
    Points[A2].x = SecondViewX;
    Points[C2].x = Points[A2].x + Distance(front.Stored(C1), front.Stored(A1));
    Points[B2].x = Points[A2].x + Distance(front.Stored(B1), front.Stored(A1));
    Points[S2].x = Points[A2].x + Distance(front.Stored(L1), front.Stored(A1));
    for (int i : {A2, C2, B2, S2}) Points[i].y = SecondAxisY;
    // Each vertex's second view, in the order of Vertices (the apex first),
    // at its depth from X1.
    const int secondViews[] = {S2, A2, B2, C2};
    static_assert(std::size(secondViews) == std::size(Vertices));
    for (std::size_t i = 0; i < std::size(Vertices); ++i)
        Points[secondViews[i]].z = SecondAxisY - DepthFromX1(Vertices[i]);
    plan.Set(Five, PointsAlong(plan.Stored(P), -1 / slopeH, Points[L1].x - Points[P].x).b);
    plan.Meet(L, S, -1 / slopeH, Five, slopeH);
    Points[L].z = Points[L1].z;
}

const LabelInView GivenNames[] = {{&front, {A, -24, -12, "A''"}}, {&front, {B, -8, 4, "B''"}},
                                  {&front, {C, 6, -10, "C''"}},   {&front, {S, 6, -16, "S''"}},
                                  {&plan, {A, -20, -10, "A'"}},   {&plan, {B, -6, 4, "B'"}},
                                  {&plan, {C, 6, -8, "C'"}},      {&plan, {S, 6, -4, "S'"}}};

void Given() {
    SetCaption("   5.10  Сложные  перемещения");
    Construct();
    ConstructMoves();
    plan.ProjectionAxis(AxisY, 410, ThickAxisPen);
    Edges();
    Text5_10Page1();
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    plan.Labels(20, Times, Regular, {FreeLabel{Pt{7, AxisY - 20}, 0, 0, "X"}});
}

const LabelInView HorizontalOfBaseLetters[] = {{&front, {K, -4, -21, "K''"}}, {&plan, {K, -6, 3, "K'"}}};

void HorizontalOfBase() {
    front.Line(HorizontalPen, front.Stored(C), FrontEndOfH());
    plan.Line(HorizontalPen, plan.Stored(C), PlanEndOfH());
    TwoViewLink(TransferPen, plan, front, K);
    plan.Line(EdgePen, S, C);
    plan.Line(EdgePen, A, C);
    front.Dots(MarkPen, MarkFill, {K}, 2);
    plan.Dots(MarkPen, MarkFill, {K}, 2);
    front.Labels(20, Times, Italic, {FreeLabel{FrontEndOfH(), -4, -22, "h''"}});
    plan.Labels(20, Times, Italic, {FreeLabel{PlanEndOfH(), -18, -14, "h'"}});
    LabelsInViews(16, Times, Regular, HorizontalOfBaseLetters);
    Text5_10Page2();
}

const LabelInView NewAxisLetters[] = {{&plan, {X1End, 4, -8, "X"}}};
const LabelInView NewAxisIndices[] = {{&plan, {X1End, 20, 2, "1"}}};

void NewAxis() {
    plan.Path(ThickAxisPen, {plan.Stored(X1End), plan.Stored(P), Pt{Points[P].x, AxisY - 20}});
    LabelsInViews(20, Times, Regular, NewAxisLetters);
    LabelsInViews(15, Times, Regular, NewAxisIndices);
}

void LinksToNewAxis() {
    for (const Carried& v : Vertices) {
        plan.Line(ThinLinkPen, v.point, v.onX1);
        plan.Dots(MarkPen, MarkFill, {v.onX1}, 2);
    }
    for (const Carried& v : Vertices) plan.Labels(16, Times, Regular, {{v.onX1, 5, -4, v.name}});
}

// The feet on X1 turned about P onto X: each turned foot's x is that of the
// vertex's new frontal view, at the vertex's height.
void NewAxisTurnedOntoX() {
    for (const Carried& v : Vertices) {
        const double radius = Distance(plan.Stored(v.onX1), plan.Stored(P));
        Select(ThinLinkPen);
        plan.Arc(ThinLinkPen, plan.Stored(P), radius, -1 / PlanSlopeOfH(), 0, FirstToFirst);
        plan.Dots(MarkPen, MarkFill, {v.turned, v.onX1}, 2);
    }
    for (const Carried& v : {Vertices[1], Vertices[2], Vertices[3], Apex}) {
        plan.Labels(16, Times, Regular, {{v.turned, 7, -18, v.name}});
        plan.LabelBar(v.turned, 7, 7 + 9, -18);
    }
}

void NewFrontalView() {
    front.Path(EdgePen, {A1, S1, B1, A1});
    front.Line(HiddenPen, C1, S1);
    for (const Carried& v : Vertices) {
        TwoViewLink(ThinLinkPen, plan, front, v.turned);
        front.Line(TransferPen, v.point, v.turned);
        front.Dots(MarkPen, MarkFill, {front.Stored(v.turned), plan.Stored(v.turned)}, 2);
    }
    SubLabel(front, A1, -26, -24, "A''", "1");
    SubLabel(front, B1, 6, -6, "B''", "1");
    SubLabel(front, C1, 6, -14, "C''", "1");
    SubLabel(front, S1, 6, -18, "S''", "1");
}

void FootInNewView() {
    front.Line(EdgePen, S1, L1);
    front.Dots(ThickPen(Red), ColorBrush(Red), {L1}, 2);
    SubLabel(front, L1, -22, 2, "L''", "1");
}

const LabelInView SecondNewAxisLetters[] = {{&plan, {B2, 85, -22, "X"}}};
const LabelInView SecondNewAxisIndices[] = {{&plan, {B2, 101, -12, "2"}}};

// X2 laid out on a free part of the drawing: the true lengths of A''1C''1,
// A''1B''1 and A''1L''1 from A2 along it (S2 stands over the foot of the
// height, so its x is where L2 lies on X2).
void SecondNewAxis() {
    plan.Line(ThickAxisPen, Pt{Points[A2].x - 30, SecondAxisY}, Pt{Points[B2].x + 80, SecondAxisY});
    for (int i : {A2, C2, B2, S2}) plan.Dots(MarkPen, MarkFill, {i}, 2);
    struct Named {
        int i;
        double dx;
        const char* text;
    };
    const Named names[] = {{A2, -22, "A''"}, {C2, 2, "C''"}, {B2, 2, "B''"}, {S2, -20, "L''"}};
    for (const Named& n : names) {
        SubLabel(plan, n.i, n.dx, -25, n.text, "1");
        plan.LabelBar(n.i, n.dx + 1, n.dx + 1 + 20, -25);
    }
    LabelsInViews(20, Times, Regular, SecondNewAxisLetters);
    LabelsInViews(15, Times, Regular, SecondNewAxisIndices);
    Text5_10Page3();
}

// Where the equal-length strokes sit on the link of a vertex to X1
// (fraction t from the vertex) and on its link in the second view
// (fraction u from its point of the true shape to X2).
Pt OnLinkToX1(const Carried& v, double t) { return PointAt(plan.Stored(v.point), plan.Stored(v.onX1), t); }
Pt OnSecondLink(int i, double u) { return PointAt(front.Stored(i), Pt{Points[i].x, SecondAxisY}, u); }

void TrueShapeOfBase() {
    Select(CarryPen);
    for (int i : {A2, C2, B2}) TwoViewLink(CarryPen, plan, front, i);
    plan.Line(CarryPen, A, AOnX1);
    plan.Line(CarryPen, B, BOnX1);
    plan.Line(CarryPen, C, COnX1);
    Strokes(OnLinkToX1(Vertices[3], 0.5), 1, false);
    Strokes(OnLinkToX1(Vertices[2], 0.7), 2, false);
    Strokes(OnLinkToX1(Vertices[1], 0.6), 3, false);
    Strokes(OnSecondLink(A2, 0.5), 3, true);
    Strokes(OnSecondLink(C2, 0.38), 1, true);
    Strokes(OnSecondLink(B2, 0.5), 2, true);
    front.Path(EdgePen, {A2, C2, B2, A2});
    SubLabel(front, A2, -22, -14, "A'", "2");
    SubLabel(front, C2, 4, -20, "C'", "2");
    SubLabel(front, B2, 6, -8, "B'", "2");
}

void ApexInSecondView() {
    Select(CarryPen);
    TwoViewLink(CarryPen, plan, front, S2);
    plan.Line(CarryPen, S, SOnX1);
    Strokes(OnSecondLink(S2, 0.55), 4, true);
    Strokes(OnLinkToX1(Apex, 0.5), 4, false, -4);
    front.Dot(S2, DarkBlue);
    SubLabel(front, S2, 4, -22, "S'", "2");
}

void EdgesInSecondView() {
    Select(EdgePen);
    for (int i : {A2, C2, B2}) front.Line(EdgePen, S2, i);
}

// Where the arrows and strokes of L's carrying back stand, each a share of
// the way along its line: the strokes from L' towards 5; the arrow on the
// arc, off the chord from 5 to L''1 by the arc's bulge, a unit right; the
// arrow on L''1's link from X; those on L's link from L' and on the level
// from L'' towards L''1.
constexpr double StrokesOnLinkOfL = 0.48, ArcArrowOnChord = 0.6, ArrowUpLinkOfL1 = 0.3, ArrowUpLinkOfL = 0.45,
                 ArrowAlongHeightOfL = 0.7;
constexpr Pt ArcArrowOffChord = {1, 14};

const LabelInView FootCarriedBackNames[] = {{&plan, {L, -20, -6, "L'"}}};
const LabelInView FootCarriedBackIndices[] = {{&plan, {L1, -13, -18, "5"}}, {&plan, {Five, 0, -21, "5"}}};

// L''1 turned back with X1 to the point 5 on it; L' where the perpendicular
// from S' to X1 meets the link from 5.
void FootCarriedBack() {
    const double radius = Points[L1].x - Points[P].x;
    const double slopeH = PlanSlopeOfH();
    const Pt onLinkOfL = PointAt(plan.Stored(L), plan.Stored(Five), StrokesOnLinkOfL);
    const Pt onArc = PointAt(plan.Stored(Five), plan.Stored(L1), ArcArrowOnChord) + ArcArrowOffChord;
    Select(ThinLinkPen);
    TwoViewLink(ThinLinkPen, front, plan, L1);
    plan.Arc(ThinLinkPen, plan.Stored(P), radius, -1 / slopeH, 0, FirstToFirst);
    Arrow(PointAt(plan.Stored(L1), front.Stored(L1), ArrowUpLinkOfL1), Pt{-4, -15}, Pt{4, -16});
    Arrow(onArc, Pt{4, -14}, Pt{4, -14});
    plan.Line(ThinLinkPen, onArc + Pt{2, 0}, onArc + Pt{12, -11});
    plan.Line(CarryPen, Five, L);
    Strokes(onLinkOfL, 4, false, -4);
    plan.Dots(MarkPen, MarkFill, {L1}, 2);
    plan.Dots(MarkPen, MarkFill, {Five}, 2);
    plan.Dots(FoundPen, FoundFill, {L}, 2);
    LabelsInViews(20, Times, Italic, FootCarriedBackNames);
    LabelsInViews(16, Times, Regular, FootCarriedBackIndices);
    plan.LabelBar(L1, -13, -13 + 9, -18);
    Text5_10Page4();
}

void HeightInPlan() { plan.Line(EdgePen, L, S); }

const LabelInView FrontOfFootNames[] = {{&front, {L, -24, -6, "L''"}}};

void FrontOfFoot() {
    front.Line(ThinLinkPen, L1, L);
    TwoViewLink(ThinLinkPen, plan, front, L);
    Arrow(PointAt(plan.Stored(L), front.Stored(L), ArrowUpLinkOfL), Pt{-4, 15}, Pt{4, 16});
    Arrow(PointAt(front.Stored(L), front.Stored(L1), ArrowAlongHeightOfL), Pt{14, -4}, Pt{14, 4});
    front.Dots(FoundPen, FoundFill, {L}, 2);
    LabelsInViews(20, Times, Italic, FrontOfFootNames);
}

void HeightInFront() { front.Line(EdgePen, L, S); }

// The faces' greys in the answer, lightest first.
constexpr FillColour LightFace{248, 245, 245}, MiddleFace{235, 231, 231}, DarkFace{220, 217, 217};

const LabelInView AnswerNames[] = {{&front, {L, -24, -6, "L''"}}, {&plan, {L, -20, -6, "L'"}}};

void Answer() {
    // The faces: light S''A''B'', S'A'B', A''1S''1B''1, A'2S'2B'2;
    // middle B''S''C'', C'2S'2B'2; dark A'S'C', A'2S'2C'2.
    Select(ThinPen(DarkBlue));
    FilledFaces(LightFace, {{front, {A, S, B}}, {plan, {A, S, B}}, {front, {A1, S1, B1}}, {front, {A2, S2, B2}}});
    FilledFaces(MiddleFace, {{front, {B, S, C}}, {front, {C2, S2, B2}}});
    FilledFaces(DarkFace, {{plan, {A, S, C}}, {front, {A2, S2, C2}}});
    front.Line(EdgePen, L, S);
    plan.Line(EdgePen, L, S);
    front.Line(EdgePen, S1, L1);
    plan.Line(HiddenPen, C, B);
    front.Line(HiddenPen, A, C);
    front.Line(HiddenPen, C1, S1);
    Select(CarryPen);
    TwoViewLink(CarryPen, plan, front, S2);
    plan.Line(CarryPen, L, Five);
    Select(ThinLinkPen);
    TwoViewLink(ThinLinkPen, plan, front, L);
    front.Line(ThinLinkPen, L, L1);
    plan.Line(ThinLinkPen, B, BOnX1);
    front.Line(ThinLinkPen, A, A1);
    TwoViewLink(ThinLinkPen, plan, front, K);
    front.Line(HorizontalPen, front.Stored(C), FrontEndOfH());
    plan.Line(HorizontalPen, plan.Stored(C), PlanEndOfH());
    front.Dots(FoundPen, FoundFill, {S2}, 2);
    front.Dots(FoundPen, FoundFill, {L}, 2);
    plan.Dots(FoundPen, FoundFill, {L}, 2);
    LabelsInViews(20, Times, Italic, AnswerNames);
    SubLabel(front, S2, 4, -22, "S'", "2");
    SubLabel(front, C1, 6, -14, "C''", "1");
    SubLabel(front, L1, -22, 2, "L''", "1");
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalOfBase, NewAxis, LinksToNewAxis, NewAxisTurnedOntoX, NewFrontalView, FootInNewView, SecondNewAxis, TrueShapeOfBase, ApexInSecondView, EdgesInSecondView,
                              FootCarriedBack, HeightInPlan, FrontOfFoot, HeightInFront, Answer};
// clang-format on

}  // namespace

void Illustration5_10() { RunStep(Steps); }
