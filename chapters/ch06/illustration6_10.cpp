// Illustration 6.10: the line equidistant from two skew lines a (general
// position) and h (a horizontal).  A new frontal plane perpendicular to h
// makes h project to a point, so that the common perpendicular of a and h
// shows its true length; the sought line n passes through its midpoint,
// perpendicular to it.  A new horizontal plane parallel to a''1 then shows
// the angle between a and h, whose bisector is n'2; n is carried back to
// both given views.
#include "chapters/ch06/ch06.h"

#include <initializer_list>

namespace {

// The given points: the ends of a and of h.
enum { AEnd1, AEnd2, HEnd1, HEnd2, Count };

constexpr COLORREF RoseText = 8421576;  // (200, 128, 128)


// The construction in design units, drawn through one Drawing; the axis X
// at AxisY.
const View Views(DesignUnits);
// The given points in space, seen through the plan and the front.
PointTable<Count> P{{530, 310, 210}, {680, 340, 125}, {600, 400, 230}, {760, 310, 230}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 280;

double SlopeHPlan, SlopeANewFront, SlopeANewPlan, SlopeHNewPlan, SlopeNNewPlan, AEnd1ToX1, AEnd2ToX1, LengthHPlan,
    NNewPlan1ToX2, NFront1Height, NFront2Height;
Pt X1CrossingH, X1Start, X1End, ANewFront, X1FootOfAEnd1, ANewFrontEnd1, X1FootOfAEnd2, ANewFrontEnd2, BNewFront,
    CNewFront, NNewFront1, NNewFrontFarEnd, X2Start, X2End, X2FootOfAEnd1, X2FootOfAEnd2, ANewPlanEnd1, ANewPlanEnd2,
    X2FootOfA, HNewPlanEnd1, HNewPlanEnd2, CNewPlan, BisectorAid1, BisectorAid2, BisectorAidMiddle, NNewPlan1,
    NNewPlan2, BisectorLeaderStart, X2FootOfNNewPlan1, NNewFront2, X1FootOfNNewFront1, NPlan1, NPlan2, NFront1, NFront2;


// A name in Times italic of height h and its subscript in Times normal of
// height sh, each at its own offset from p.
void Named(Pt p, const PointLabel& name, double h, const PointLabel& sub, double sh) {
    SelectTextColour(BlackText);
    Views.Labels(h, Times, Italic, {{p, name.dx, name.dy, name.text}});
    Views.Labels(sh, Times, Regular, {{p, sub.dx, sub.dy, sub.text}});
}
// The corners of the right-angle sign at v, for RightAngleSign: Q1 along k1
// (the crossing of smaller x), Q2 across it, Q3 the fourth corner, both
// across k1 the crossing of larger x when acrossLarger, else of smaller x;
// the dot at the middle of Q1Q2, moved down by dotDy design units.
RightAngleCorners CornersAlongANewFront(Pt v, bool acrossLarger, double dotDy) {
    const double s = 11;
    const Pt q1 = LineCircleCrossing(v, s, v, SlopeANewFront, false);
    const Pt q2 = LineCircleCrossing(v, s, v, -1 / SlopeANewFront, acrossLarger);
    const Pt q3 = LineCircleCrossing(q1, s, q1, -1 / SlopeANewFront, acrossLarger);
    return {q1, q3, q2, Midpoint(q1, q2) + Pt{0, dotDy}};
}

// The link lines of each step that carries points, in the dotted pen and
// the dark green one, or both white to erase them.
void LinksOfHorizontalInNewFront(Pen dotted, Pen green) {
    Views.Path(dotted, {OnLevel(front.Stored(HEnd1), AxisY), plan.Stored(HEnd1), X1CrossingH});
    Views.Line(green, front.Stored(HEnd1), OnLevel(front.Stored(HEnd1), AxisY));
    Views.Line(green, X1CrossingH, ANewFront);
}
void LinksOfAInNewFront(Pen dotted, Pen green) {
    Views.Path(dotted, {OnLevel(front.Stored(AEnd1), AxisY), plan.Stored(AEnd1), X1FootOfAEnd1});
    Views.Path(dotted, {OnLevel(front.Stored(AEnd2), AxisY), plan.Stored(AEnd2), X1FootOfAEnd2});
    Views.Line(green, front.Stored(AEnd1), OnLevel(front.Stored(AEnd1), AxisY));
    Views.Line(green, X1FootOfAEnd1, ANewFrontEnd1);
    Views.Line(green, front.Stored(AEnd2), OnLevel(front.Stored(AEnd2), AxisY));
    Views.Line(green, X1FootOfAEnd2, ANewFrontEnd2);
}
void LinksOfAInNewPlan(Pen dotted, Pen green) {
    Views.Path(dotted, {X1FootOfAEnd1, ANewFrontEnd1, X2FootOfAEnd1});
    Views.Path(dotted, {X1FootOfAEnd2, ANewFrontEnd2, X2FootOfAEnd2});
    Views.Line(green, plan.Stored(AEnd1), X1FootOfAEnd1);
    Views.Line(green, X2FootOfAEnd1, ANewPlanEnd1);
    Views.Line(green, plan.Stored(AEnd2), X1FootOfAEnd2);
    Views.Line(green, X2FootOfAEnd2, ANewPlanEnd2);
}
void LinksOfHorizontalInNewPlan(Pen dotted, Pen green) {
    Views.Line(dotted, X1CrossingH, ANewFront);
    Views.Line(dotted, BNewFront, X2FootOfA);
    Views.Line(green, plan.Stored(HEnd1), X1CrossingH);
    Views.Line(green, X2FootOfA, HNewPlanEnd1);
}
void LinksOfNInPlan(Pen dotted, Pen green) {
    Views.Path(dotted, {X2FootOfNNewPlan1, NNewFront1, X1FootOfNNewFront1});
    Views.Path(dotted, {NNewPlan2, NNewFront2, NPlan2});
    Views.Line(green, NNewPlan1, X2FootOfNNewPlan1);
    Views.Line(green, X1FootOfNNewFront1, NPlan1);
}
void LinksOfNInFront(Pen dotted, Pen green) {
    Views.Path(dotted, {X1FootOfNNewFront1, NPlan1, OnLevel(NPlan1, AxisY)});
    Views.Line(dotted, OnLevel(NPlan2, AxisY), NPlan2);
    Views.Line(green, NNewFront1, X1FootOfNNewFront1);
    Views.Line(green, OnLevel(NPlan1, AxisY), NFront1);
    Views.Line(green, NNewFront2, NPlan2);
    Views.Line(green, OnLevel(NPlan2, AxisY), NFront2);
}

// The names at ANewFront: h''1 (step 3) and A''1 (step 6).
void NameH1() { Named(ANewFront, {0, 3, "h''"}, 22, {12, 14, "1"}, 17); }
void NameA1() { Named(ANewFront, {-6, -23, "A''"}, 21, {6, -14, "1"}, 15); }
void NamesAtANewFront() {
    NameH1();
    NameA1();
}

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {80, 10, "Найти одну из прямых, все точки которой равноудалены"},
};

const TextLine Page2Lines[] = {
    {98, 62, "Искомые  прямые  проходят  под  прямым  углом"},
};

const TextLine Page3Lines[] = {
    {37, 126, "Заменой  фронтальной  плоскости  проекций  приводим"},
};

const TextLine Page4Lines[] = {
    {37, 190, "Отмечаем  середину  перпендикуляра.  Выбираем"},
    {15, 210, "новую  горизонтальную  плоскость  проекций  так,"},
    {15, 230, "чтобы  перпендикуляр  занял  проецирующее  по-"},
    {15, 250, "ложение,  и  искомая  прямая  уже  определена."},
};

const TextLine Page5Lines[] = {
    {35, 275, "Задача  имеет  два  решения,  так  как"},
    {15, 293, "биссектрису  угла  между  прямыми"},
    {15, 311, "можно  провести  двумя  способами."},
};

// Each page: its heading in blue, its lines in black; the names in italic
// and the words after them follow the words before them, a word space (two
// blanks) after each.
constexpr Banded ItalicHeight = FixedHeight(23);
constexpr SetFont ItalicName = SetFont(ItalicHeight, Times, Italic);
// clang-format off
const SetLine Page2SetLines[] = {
    {15, 15, 82, BlackText, {{RunFont::Body, 0, "к  общему  перпендикуляру  прямых"},
                             {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                             {ItalicName, 10, "h", -2}, {RunFont::Body, 10, "через"}}},
    {15, 15, 102, BlackText, {{RunFont::Body, 0, "его  середину  и  под  равными  углами  к"},
                              {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                              {ItalicName, 10, "h.", -2}}},
};
const SetLine Page3SetLines[] = {
    {15, 17, 147, BlackText, {{ItalicName, 0, "h", -2},
                              {RunFont::Body, 10, "в  проецирующее  положение,  после  чего  строим  об-"}}},
    {15, 15, 167, BlackText, {{RunFont::Body, 0, "щий  перпендикуляр  прямых"},
                              {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                              {ItalicName, 10, "h.", -2}}},
};
// clang-format on
// The statement's names and the question after them follow the ink
// before them, as the solution's do.
// clang-format off
const SetLine Page1SetLines[] = {
    {15, 15, 30, BlackText, {{RunFont::Body, 0, "от прямых"}, {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                             {ItalicName, 10, "h.", -2}, {RunFont::Body, 10, "Сколько возможно решений ?"}}},
};
// clang-format on
const TextLine Page1Heading[] = {{15, 10, "Задача:"}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .setLines = Page1SetLines};
const TextLine Page2Heading[] = {{15, 62, "Решение:"}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
const TextLine Page3Heading[] = {{15, 126, "1)"}};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = BlueText,
                               .setLines = Page3SetLines};
const TextLine Page4Heading[] = {{15, 190, "2)"}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("6.10", Page1);
MORLIN_PAGE("6.10", Page2);
MORLIN_PAGE("6.10", Page3);
MORLIN_PAGE("6.10", Page4);

const PageDescription Page5 = {.height = PageBody,
                               .colour = RoseText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("6.10", Page5);

}  // namespace

void Text6_10Page1() { PrintPage(Page1); }
// The rule under the task goes first.
void Text6_10Page2() {
    if (TextHidden) return;
    Select(ThinPen(DarkBlue));
    Views.Line(Pt{0, 55}, Pt{550, 55});
    PrintPage(Page2);
}
void Text6_10Page3() { PrintPage(Page3); }
void Text6_10Page4() { PrintPage(Page4); }
void Text6_10Page5() { PrintPage(Page5); }

namespace {

void GivenLines() {
    SetCaption("    6.10  Эквидистантная  прямая");
    Views.LineToRightEdge(ThinPen(Black), Pt{440, AxisY});
    front.Line(ThickPen(DarkBlue), AEnd1, AEnd2);
    plan.Line(ThickPen(DarkBlue), AEnd1, AEnd2);
    front.Line(ThickPen(DarkBlue), HEnd1, HEnd2);
    plan.Line(ThickPen(DarkBlue), HEnd1, HEnd2);
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{AEnd2, -70, 12, "a''"}});
    plan.Labels(22, Times, Italic, {{AEnd2, -70, -38, "a'"}});
    front.Labels(22, Times, Italic, {{HEnd2, 0, -23, "h''"}});
    plan.Labels(22, Times, Italic, {{HEnd2, 0, 2, "h'"}});
    Views.Labels(21, Times, Regular, {{Pt{440, AxisY}, 5, -22, "X"}});
    Text6_10Page1();
}

void Method() { Text6_10Page2(); }

void NewAxis() {
    SlopeHPlan = plan.Slope(HEnd1, HEnd2);
    X1CrossingH = LineCircleCrossing(plan.Stored(HEnd1), 70, plan.Stored(HEnd1), SlopeHPlan, false);
    X1Start = LineCircleCrossing(X1CrossingH, 125, X1CrossingH, -1 / SlopeHPlan, false);
    X1End = LineCircleCrossing(X1CrossingH, 125, X1CrossingH, -1 / SlopeHPlan, true);
    Views.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    Views.Labels(21, Times, Regular, {{X1End, -28, -12, "X"}});
    Views.Labels(15, Times, Regular, {{X1End, -12, -2, "1"}});
    Text6_10Page3();
}

void HorizontalInNewFront() {
    ANewFront = LineCircleCrossing(X1CrossingH, AxisY - P[2].z, X1CrossingH, SlopeHPlan, false);
    LinksOfHorizontalInNewFront(DottedPen(Red), ThinPen(DarkGreen));
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ANewFront}, 3);
    NameH1();
}

void LineAInNewFront() {
    X1FootOfAEnd1 = Meet(plan.Stored(AEnd1), SlopeHPlan, X1CrossingH, -1 / SlopeHPlan);
    X1FootOfAEnd2 = Meet(plan.Stored(AEnd2), SlopeHPlan, X1CrossingH, -1 / SlopeHPlan);
    ANewFrontEnd1 = LineCircleCrossing(X1FootOfAEnd1, AxisY - P[0].z, X1FootOfAEnd1, SlopeHPlan, false);
    ANewFrontEnd2 = LineCircleCrossing(X1FootOfAEnd2, AxisY - P[1].z, X1FootOfAEnd2, SlopeHPlan, false);
    LinksOfAInNewFront(DottedPen(Red), ThinPen(DarkGreen));
    Views.Line(ThickPen(DarkBlue), ANewFrontEnd1, ANewFrontEnd2);
    Named(ANewFrontEnd2, {-24, -30, "a''"}, 22, {-12, -20, "1"}, 17);
}

void FirstLinksWiped() {
    LinksOfHorizontalInNewFront(ThinPen(White), ThinPen(White));
    LinksOfAInNewFront(ThinPen(White), ThinPen(White));
}

void PerpendicularInNewFront() {
    SlopeANewFront = Slope(ANewFrontEnd1, ANewFrontEnd2);
    BNewFront = Meet(ANewFront, -1 / SlopeANewFront, ANewFrontEnd1, SlopeANewFront);
    Views.Line(ThickPen(Red), ANewFront, BNewFront);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ANewFront}, 3);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNewFront}, 3);
    Views.RightAngleSign(CornersAlongANewFront(BNewFront, LargerX, 0), 2);
    NameA1();
    Named(BNewFront, {6, -21, "B''"}, 21, {18, -12, "1"}, 15);
}

void MidpointC() {
    CNewFront = PointAt(ANewFront, BNewFront, 0.5);
    const Pt t1 = PointAt(ANewFront, CNewFront, 0.65), t2 = PointAt(CNewFront, BNewFront, 0.4);
    Views.Dots(ThinPen(Red), ColorBrush(White), {CNewFront}, 3);
    for (Pt t : {t1, t2}) Views.Line(ThinPen(Black), t + Pt{3, -4}, t + Pt{-3, 4});
    Named(CNewFront, {8, -20, "C''"}, 21, {20, -11, "1"}, 15);
    Text6_10Page4();
}

void LineNInNewFront() {
    NNewFront1 = LineCircleCrossing(CNewFront, 80, CNewFront, SlopeANewFront, false);
    NNewFrontFarEnd = LineCircleCrossing(CNewFront, 70, CNewFront, SlopeANewFront, true);
    Views.Line(ThickPen(Red), NNewFront1, NNewFrontFarEnd);
    Views.Dots(ThinPen(Red), ColorBrush(White), {CNewFront}, 3);
    Views.RightAngleSign(CornersAlongANewFront(CNewFront, SmallerX, 1), 2);
    Named(NNewFront1, {-20, -30, "n''"}, 21, {-9, -21, "1"}, 15);
}

void SecondNewAxis() {
    X2Start = Pt{ANewFrontEnd1.x, AxisY} + Pt{-50, 40};
    X2End = Meet(X2Start, SlopeANewFront, {0, 550}, 0);
    Views.Line(ThinPen(Black), X2Start, X2End);
    SelectTextColour(BlackText);
    Views.Labels(21, Times, Regular, {{X2End, -27, -20, "X"}});
    Views.Labels(15, Times, Regular, {{X2End, -12, -10, "2"}});
}

void LineAInNewPlan() {
    AEnd1ToX1 = Distance(plan.Stored(AEnd1), X1FootOfAEnd1);
    AEnd2ToX1 = Distance(plan.Stored(AEnd2), X1FootOfAEnd2);
    X2FootOfAEnd1 = Meet(ANewFrontEnd1, -1 / SlopeANewFront, X2Start, SlopeANewFront);
    X2FootOfAEnd2 = Meet(ANewFrontEnd2, -1 / SlopeANewFront, X2Start, SlopeANewFront);
    ANewPlanEnd1 = LineCircleCrossing(X2FootOfAEnd1, AEnd1ToX1, X2FootOfAEnd1, -1 / SlopeANewFront, false);
    ANewPlanEnd2 = LineCircleCrossing(X2FootOfAEnd2, AEnd2ToX1, X2FootOfAEnd2, -1 / SlopeANewFront, false);
    LinksOfAInNewPlan(DottedPen(Red), ThinPen(DarkGreen));
    Views.Line(ThickPen(DarkBlue), ANewPlanEnd1, ANewPlanEnd2);
    Named(ANewPlanEnd1, {-40, 7, "a'"}, 21, {-30, 17, "2"}, 15);
}

void HorizontalInNewPlan() {
    X2FootOfA = Meet(ANewFront, -1 / SlopeANewFront, X2Start, SlopeANewFront);
    LengthHPlan = Distance(plan.Stored(HEnd1), plan.Stored(HEnd2));
    HNewPlanEnd1 = LineCircleCrossing(X2FootOfA, 70, X2FootOfA, -1 / SlopeANewFront, false);
    HNewPlanEnd2 = LineCircleCrossing(X2FootOfA, 70 + LengthHPlan, X2FootOfA, -1 / SlopeANewFront, false);
    LinksOfHorizontalInNewPlan(DottedPen(Red), ThinPen(DarkGreen));
    Views.Line(ThickPen(DarkBlue), HNewPlanEnd1, HNewPlanEnd2);
    Named(HNewPlanEnd2, {20, -21, "h'"}, 22, {30, -11, "2"}, 15);
}

void SecondLinksWiped() {
    LinksOfAInNewPlan(ThinPen(White), ThinPen(White));
    LinksOfHorizontalInNewPlan(ThinPen(White), ThinPen(White));
    // The white line from X1CrossingH to ANewFront runs through the names at A''1 = h''1: they are
    // written again, so that no letter is left partly wiped.
    NamesAtANewFront();
}

void CInNewPlan() {
    SlopeANewPlan = Slope(ANewPlanEnd1, ANewPlanEnd2);
    SlopeHNewPlan = Slope(HNewPlanEnd1, HNewPlanEnd2);
    CNewPlan = Meet(ANewPlanEnd1, SlopeANewPlan, HNewPlanEnd1, SlopeHNewPlan);
    Views.Dots(ThinPen(Red), ColorBrush(White), {CNewPlan}, 3);
    Named(CNewPlan, {0, 5, "C'"}, 21, {14, 14, "2"}, 15);
}

void BisectorInNewPlan() {
    BisectorAid1 = LineCircleCrossing(CNewPlan, 50, CNewPlan, SlopeANewPlan, false);
    BisectorAid2 = LineCircleCrossing(CNewPlan, 50, CNewPlan, SlopeHNewPlan, false);
    BisectorAidMiddle = PointAt(BisectorAid1, BisectorAid2, 0.5);
    SlopeNNewPlan = Slope(CNewPlan, BisectorAidMiddle);
    NNewPlan1 = Meet(CNewPlan, SlopeNNewPlan, NNewFront1, -1 / SlopeANewFront);
    NNewPlan2 = Meet(CNewPlan, SlopeNNewPlan, X2Start, SlopeANewFront);
    BisectorLeaderStart = LineCircleCrossing(CNewPlan, 110, CNewPlan, SlopeNNewPlan, false);
    Views.Line(ThickPen(Red), NNewPlan1, NNewPlan2);
    Views.Dots(ThinPen(Red), ColorBrush(White), {CNewPlan}, 3);
    Select(ThinPen(Black));
    // The arc radius is in device pixels, as the angle mark of a figure.
    Views.CircleArc(CNewPlan, Pixels{25}, SlopeHNewPlan, SlopeANewPlan, SecondToSecond);
    Views.Line(ThinPen(Black), BisectorLeaderStart, NNewPlan1 + Pt{10, 50});
    Named(NNewPlan1, {20, -39, "n'"}, 21, {30, -30, "2"}, 15);
    Views.Labels(19, Times, Italic, {{NNewPlan1, -20, 50, "биссектриса"}});
}

void LineNInPlan() {
    X2FootOfNNewPlan1 = Meet(X2Start, SlopeANewFront, NNewPlan1, -1 / SlopeANewFront);
    NNewFront2 = Meet(CNewFront, SlopeANewFront, NNewPlan2, -1 / SlopeANewFront);
    NNewPlan1ToX2 = Distance(NNewPlan1, X2FootOfNNewPlan1);
    X1FootOfNNewFront1 = Meet(X1CrossingH, -1 / SlopeHPlan, NNewFront1, SlopeHPlan);
    NPlan2 = Meet(NNewFront2, SlopeHPlan, X1CrossingH, -1 / SlopeHPlan);
    NPlan1 = LineCircleCrossing(X1FootOfNNewFront1, NNewPlan1ToX2, X1FootOfNNewFront1, SlopeHPlan, true);
    LinksOfNInPlan(DottedPen(Red), ThinPen(DarkGreen));
    Views.Line(ThickPen(Red), NPlan1, NPlan2);
    SelectTextColour(BlackText);
    Views.Labels(21, Times, Italic, {{Pt{NPlan2.x + 70, NPlan1.y - 13}, 0, 0, "n'"}});
}

void LinksOfNInPlanWiped() { LinksOfNInPlan(ThinPen(White), ThinPen(White)); }

void LineNInFront() {
    NFront1Height = Distance(NNewFront1, X1FootOfNNewFront1);
    NFront2Height = Distance(NNewFront2, NPlan2);
    NFront1 = {NPlan1.x, AxisY - NFront1Height};
    NFront2 = {NPlan2.x, AxisY - NFront2Height};
    LinksOfNInFront(DottedPen(Red), ThinPen(DarkGreen));
    Views.Line(ThickPen(Red), NFront1, NFront2);
    SelectTextColour(BlackText);
    Views.Labels(21, Times, Italic, {{NFront1, -70, 4, "n''"}});
}

void LinksOfNInFrontWiped() { LinksOfNInFront(ThinPen(White), ThinPen(White)); }

void Conclusion() { Text6_10Page5(); }

// clang-format off
const StepRoutine Steps[] = {
    GivenLines, Method, NewAxis, HorizontalInNewFront, LineAInNewFront, FirstLinksWiped, PerpendicularInNewFront, MidpointC, LineNInNewFront, SecondNewAxis, LineAInNewPlan, HorizontalInNewPlan, SecondLinksWiped, CInNewPlan, BisectorInNewPlan,
    LineNInPlan, LinksOfNInPlanWiped, LineNInFront, LinksOfNInFrontWiped, Conclusion,
};
// clang-format on

}  // namespace

void Illustration6_10() { RunStep(Steps); }
