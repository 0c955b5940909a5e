// Illustration 9.9: the centres of the spheres of radius R that touch two
// parallel horizontal lines h1, h2 and a frontal line f.  Each line is the
// axis of a cylinder of radius R; a first change of the frontal plane shows
// h1, h2 as points and their cylinders as circles, which meet in the lines
// h3, h4; a second change, of the horizontal plane, shows f as a point and
// its cylinder as a circle, which h3 and h4 cut in the four centres.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"
#include "kit/page_letters.h"

#include <cmath>
#include <utility>

namespace {

// ------------------------------------------------------------ text pages
// A page of black lines and, after them, the lines that name the radius R
// in blue; a page with R leaves its blue selected.
constexpr PageDescription BodyPage(PageItems<TextLine> lines, PageItems<SetLine> radiusLines = {}) {
    return {.height = PageBody,
            .colour = BlackText,
            .lines = lines,
            .setsTextFontHeight = true,
            .colourAfter = radiusLines.count > 0 ? TableColour(BlueText) : KeepColour,
            .setLines = radiusLines};
}

// The blue radius R in the statement's lines: a blank after the words
// before it (or at its own place), the stop or comma close after its ink.
constexpr SetFont RadiusName = {FixedHeight(23), Times, Italic};
// clang-format off
const SetLine Page1Radius[] = {
    {505, 10, BlackText, {{RunFont::Body, 0, "найти  центр  сферы  радиуса"},
                          {RadiusName, 5, "R", -2, BlueText},
                          {RunFont::Body, 1, ","}}},
};
// clang-format on
const TextLine Page1Question[] = {
    {440, 30, "касающейся  трёх  данных  прямых."},
    {450, 50, "Сколько  решений  имеет  задача?"},
};
const PageDescription Page1 = BodyPage(Page1Question, Page1Radius);
MORLIN_PAGE("9.9", Page1);
const TextLine Page2Lines[] = {
    {513, 83, "данные  прямые  можно  принять"},
    {450, 123, "Общие  точки  цилиндров  –  центры"},
    {433, 143, "искомых  сфер,  касающихся  каждой"},
    {433, 163, "из  трёх  прямых."},
};
const TextLine Page3Lines[] = {
    {455, 195, "Две  прямые  –  параллельные  гори-"},
    {433, 215, "зонтали.  Заменим  фронтальную  плос-"},
    {433, 235, "кость  проекций  так,  чтобы  они  стали"},
    {433, 255, "проецирующими  прямыми."},
    {450, 275, "В  новой  системе  плоскостей  их"},
    {433, 295, "цилиндры  изображаются  окружно-"},
    {433, 315, "стями  одного  и  того  же  ра-"},
    {433, 355, "зующие,  по  которым  пересекают-"},
    {433, 375, "ся  эти  цилиндры."},
    {450, 400, "Центры  сфер  лежат  на  одной"},
    {433, 420, "из  этих  образующих."},
};
const TextLine Page4Lines[] = {
    {455, 195, "Третья  прямая  –  фронталь.  Заме-"},
    {433, 215, "ним  горизонтальную  плоскость  про-"},
    {433, 235, "екций  так,  чтобы  фронталь  стала"},
    {433, 255, "проецирующей.  На  новой  плоскости"},
    {433, 275, "её  цилиндр  изображается  окружно-"},
    {450, 315, "Построив  там  найденные  ранее"},
    {433, 335, "образующие,  в  пересечении  их  с"},
    {433, 355, "окружностью  получим  возможные"},
    {433, 375, "центры  сфер."},
};
// The answer under the second step's lines, and over the cleared picture
// under the solution's first lines.
const TextLine Page5AfterSecondStepLines[] = {
    {450, 400, "Задача  имеет  не  более  четырёх"},
    {433, 420, "решений.  Найденные  центры  сфер"},
    {433, 440, "одинаково  удалены  от  каждой  из"},
    {433, 460, "трёх  данных  прямых  –  на  радиус"},
    {433, 480, "сферы."},
};
const TextLine Page5AfterSolutionLines[] = {
    {450, 200, "Задача  имеет  не  более  четырёх"},
    {433, 220, "решений;  центры  сфер  одинаково"},
    {434, 240, "удалены  от  трёх  данных  прямых."},
    {434, 260, "Здесь  найдены  все  четыре"},
    {434, 280, "центра."},
};

// The radius R a word space after the words of its line, two units up.
// clang-format off
const SetLine Page2Radius[] = {
    {433, 103, BlackText, {{RunFont::Body, 0, "за  оси  цилиндров  вращения  радиуса"},
                           {RadiusName, 8, "R.", -2, BlueText}}},
};
// clang-format on
const PageDescription Page2 = BodyPage(Page2Lines, Page2Radius);
MORLIN_PAGE("9.9", Page2);
// clang-format off
const SetLine Page3Radius[] = {
    {433, 335, BlackText, {{RunFont::Body, 0, "диуса"},
                           OwnX(488, RadiusName, 5, "R", -2, BlueText),
                           {RunFont::Body, 1, ".  Отсюда  находим  обра-"}}},
};
const SetLine Page4Radius[] = {
    {433, 295, BlackText, {{RunFont::Body, 0, "стью  того  же  самого  радиуса"},
                           OwnX(680, RadiusName, 5, "R", -2, BlueText),
                           {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page3 = BodyPage(Page3Lines, Page3Radius);
MORLIN_PAGE("9.9", Page3);
const PageDescription Page4 = BodyPage(Page4Lines, Page4Radius);
MORLIN_PAGE("9.9", Page4);
const PageDescription Page5AfterSolution = BodyPage(Page5AfterSolutionLines);
MORLIN_PAGE("9.9", Page5AfterSolution);
const PageDescription Page5AfterSecondStep = BodyPage(Page5AfterSecondStepLines);
MORLIN_PAGE("9.9", Page5AfterSecondStep);

// The headings in blue: "Задача:" before the statement, "Решение:" under a
// rule across to the window's right edge, and the numbers "1)" and "2)" of
// the solution's two steps on one row; the panel that takes back step 1's
// lines from just above and left of its number.
constexpr double RuleAboveSolutionY = 75;
constexpr PagePlace ProblemHeadingAt = {440, 10}, SolutionHeadingAt = {433, 83}, StepNumberAt = {433, 195};
constexpr Pt Step1PanelCorner = {430, 190};

// ------------------------------------------------------------------ givens
// The construction's points in design units: x, the plan's y and the
// front's y; the new views are drawn in the plane of the plan and keep
// their points in (x, y).
// The axis X at AxisY, drawn to AxisRight, and the spheres' radius R.
constexpr double AxisY = 275, AxisRight = 390, SphereRadius = 44;
// The leaders of the radii's names leave the circles at 45 degrees.
constexpr double LeaderAngle = Pi / 4;
// The frontal line f from F1 to F2, level in the plan; the horizontals h1
// (at H1FrontY in the front) and h2 (at H2FrontY), h2 from its start to
// the x H2EndX, parallel to h1.
constexpr double FPlanY = 323, H1FrontY = 200, H2FrontY = 218, H2EndX = 248;
constexpr Pt3 F1Given = {60, FPlanY, 248}, F2Given = {185, FPlanY, 98};
constexpr Pt3 H1StartGiven = {134, 287, H1FrontY}, H1EndGiven = {260, 389, H1FrontY};
constexpr Pt3 H2StartGiven = {104, 347, H2FrontY};

// The extents the construction draws its lines to: the new axis X1 from
// X1Back down-left of the end of h2' to X1Reach up-right of it, X2 from
// X2Back up-left of the end F2 of f'' to X2Reach down-right of it; h4' and
// h3' from where they cross the parallels to X1 these distances left of it
// (along the axis X) to where they meet X.
constexpr double X1Back = 70, X1Reach = 150, X2Back = 90, X2Reach = 190;
constexpr double H4StartLeftOfX1 = 80, H3StartLeftOfX1 = 85;
// Where the names' leaders leave a line, as a share of the way from its
// start: h4' and h3' in the plan, h3'' in the front; f'' sends its link line
// to f' from FLinkShare of its way from F1.
constexpr double H4NameShare = 0.3, H3NameShare = 0.2, H3FrontNameShare = 0.8, FLinkShare = 0.09;
// Centre 1 is marked this far right of where h4 cuts f's circle in the
// second new view, and carried back from there.
constexpr double Centre1RightOfCrossing = 2;

// ------------------------------------------------------------ construction
// The construction's points, by what finds them.
// clang-format off
enum : int {
    // The given lines f, h1 and h2.
    F1, F2, H1Start, H1End, H2Start, H2End,
    // The first change: the new axis X1 (through h2's End, square to h'),
    // the feet on it of h1 and h2 and their new views, points; where the
    // leaders of the names R leave the cylinders' circles.
    X1Start, X1End, H1Foot, H2Foot, H1New, H2New, RMarkOnH1, RMarkOnH2,
    // h4 and h3: their new views where the circles meet and the feet on X1;
    // their ends in the plan and the front (Start near X1, End on the axis
    // X), at the heights the new view shows.
    H4New, H3New, H4NewFoot, H3NewFoot, H4Start, H3Start, H4End, H3End,
    // Where the leaders of the names of h4', h3' and h3'' leave them.
    H4NamePoint, H3NamePoint, H3FrontNamePoint,
    // The second change: the new axis X2 (through F2, square to f''), f as
    // a point, the point of f whose link line carries it there, where the
    // leader of the name R leaves f's circle; the new views of h4 and h3
    // (their Ends on X2, their Starts, and the feet on X2 of the Starts'
    // link lines).
    X2Start, X2End, FNew, FLinkPoint, RMarkOnF, H4EndNew, H3EndNew, H4StartFoot, H3StartFoot, H4StartNew, H3StartNew,
    // The centres where h4 and h3 cut f's circle in the second new view,
    // and the centres themselves.
    Centre1New, Centre2New, Centre3New, Centre4New, Centre1, Centre2, Centre3, Centre4,
    PointCount
};
// clang-format on
using Table = PointTable<PointCount>;

// One of the horizontals h4, h3: its new view in the first change (a
// point) and that point's foot on X1; its ends in the plan and the front
// (Start where h' crosses the parallel to X1 startLeftOfX1 left of it, End
// on the axis X) and the point of h' its name's leader leaves, nameShare of
// the way from Start; in the second new view its ends and the foot on X2 of
// its Start's link line; the two centres on it, in the second new view
// (the first moved centreAShift right of its crossing) and carried back.
struct Horizontal {
    int inFirstView, footOnX1, start, end, namePoint, endNew, startFoot, startNew;
    int centreANew, centreBNew, centreA, centreB;
    double startLeftOfX1, nameShare, centreAShift;
};
// clang-format off
const Horizontal Horizontals[] = {
    {H4New, H4NewFoot, H4Start, H4End, H4NamePoint, H4EndNew, H4StartFoot, H4StartNew,
     Centre1New, Centre2New, Centre1, Centre2, H4StartLeftOfX1, H4NameShare, Centre1RightOfCrossing},
    {H3New, H3NewFoot, H3Start, H3End, H3NamePoint, H3EndNew, H3StartFoot, H3StartNew,
     Centre3New, Centre4New, Centre3, Centre4, H3StartLeftOfX1, H3NameShare, 0},
};
// clang-format on

// The first change lays off the heights of h1 and h2 from X1 along h' to
// their new views, which are points; their cylinders meet in h4 and h3,
// carried back to the plan along h' (up to the axis X) and to the front at
// the heights the new view shows.  The second change lays off the depths of
// f and of h4, h3 from X2 along f'', f to a point, h4 and h3 to lines; these
// cut f's cylinder in the centres, carried back along f'' to the heights of
// their horizontals and along h' to the plan.  It runs once, as the program
// starts.
[[gnu::cold]] Table Construct() {
    Table t;
    const View plan(DesignUnits, t, Projection::Plan), front(DesignUnits, t, Projection::Front);
    t[F1] = F1Given;
    t[F2] = F2Given;
    t[H1Start] = H1StartGiven;
    t[H1End] = H1EndGiven;
    t[H2Start] = H2StartGiven;
    const double hSlope = plan.Slope(H1Start, H1End), fSlope = front.Slope(F1, F2);
    const double x1Slope = -1 / hSlope, x2Slope = -1 / fSlope;
    plan.Set(H2End, PointAtX(plan.Stored(H2Start), hSlope, H2EndX));
    t[H2End].z = H2FrontY;

    // The first change: X1 through h2's end, h1 and h2 as points.
    const Pt x1Through = plan.Stored(H2End);
    plan.Set(X1Start, PointsAlong(x1Through, x1Slope, X1Back).a);
    plan.Set(X1End, PointsAlong(x1Through, x1Slope, X1Reach).b);
    plan.Set(H1Foot, Meet(plan.Stored(H1End), hSlope, x1Through, x1Slope));
    plan.Set(H2Foot, Meet(plan.Stored(H2End), hSlope, x1Through, x1Slope));
    plan.Set(H1New, PointsAlong(plan.Stored(H1Foot), hSlope, AxisY - t[H1End].z).b);
    plan.Set(H2New, PointsAlong(plan.Stored(H2Foot), hSlope, AxisY - t[H2End].z).b);
    // The leaders of the radii's names leave the circles at 45 degrees:
    // down-right of h1's and h2's new views, up-left of f's.
    const double radiusLeg = SphereRadius * std::cos(LeaderAngle);
    plan.Set(RMarkOnH1, plan.Stored(H1New) + Pt{radiusLeg, radiusLeg});
    plan.Set(RMarkOnH2, plan.Stored(H2New) + Pt{radiusLeg, radiusLeg});

    // The cylinders of h1 and h2 meet in h4 and h3, carried back.
    const Crossings h4NewAnd3New = CircleMeetsCircle(plan.Stored(H1New), SphereRadius, plan.Stored(H2New),
                                                     SphereRadius);
    plan.Set(H4New, h4NewAnd3New.a);
    plan.Set(H3New, h4NewAnd3New.b);
    for (const Horizontal& h : Horizontals) {
        const Pt onNew = plan.Stored(h.inFirstView);
        plan.Set(h.start, Meet(onNew, hSlope, x1Through - Pt{h.startLeftOfX1, 0}, x1Slope));
        plan.Set(h.end, Meet(onNew, hSlope, {0, AxisY}, 0).x, AxisY);
        plan.Set(h.footOnX1, Meet(onNew, hSlope, x1Through, x1Slope));
        // The height: its distance from X1 in the new view.
        t[h.start].z = t[h.end].z = AxisY - Distance(onNew, plan.Stored(h.footOnX1));
        plan.Set(h.namePoint, PointAt(plan.Stored(h.start), plan.Stored(h.end), h.nameShare));
    }
    front.Set(H3FrontNamePoint, PointAt(front.Stored(H3Start), front.Stored(H3End), H3FrontNameShare));

    // The second change: X2 through the end F2 of f'', f as a point.
    const Pt x2Through = front.Stored(F2);
    plan.Set(X2Start, PointsAlong(x2Through, x2Slope, X2Back).a);
    plan.Set(X2End, PointsAlong(x2Through, x2Slope, X2Reach).b);
    plan.Set(FNew, PointsAlong(x2Through, fSlope, t[F1].y - AxisY).b);
    front.Set(FLinkPoint, PointAt(front.Stored(F1), front.Stored(F2), FLinkShare));
    t[FLinkPoint].y = t[F1].y;
    plan.Set(RMarkOnF, plan.Stored(FNew) - Pt{radiusLeg, radiusLeg});

    // h4 and h3 in the second new view, and where they cut f's cylinder.
    for (const Horizontal& h : Horizontals) {
        plan.Set(h.endNew, Meet(front.Stored(h.end), fSlope, x2Through, x2Slope));
        plan.Set(h.startFoot, Meet(front.Stored(h.start), fSlope, x2Through, x2Slope));
        plan.Set(h.startNew, PointsAlong(plan.Stored(h.startFoot), fSlope, t[h.start].y - AxisY).b);
    }
    const double hNewSlope = plan.Slope(H4EndNew, H4StartNew);
    for (const Horizontal& h : Horizontals) {
        const Crossings centresNew = LineMeetsCircle(plan.Stored(FNew), SphereRadius, plan.Stored(h.endNew), hNewSlope);
        plan.Set(h.centreANew, centresNew.a + Pt{h.centreAShift, 0});
        plan.Set(h.centreBNew, centresNew.b);
    }

    // The centres carried back: along f'' to their horizontal's height, and
    // on their horizontal's plan.
    for (const Horizontal& h : Horizontals) {
        for (auto [inNew, centre] : {std::pair{h.centreANew, h.centreA}, std::pair{h.centreBNew, h.centreB}}) {
            front.Set(centre, Meet(plan.Stored(inNew), fSlope, {0, t[h.start].z}, 0));
            t[centre].y = PointAtX(plan.Stored(h.start), hSlope, t[centre].x).y;
        }
    }
    return t;
}
Table P = Construct();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ----------------------------------------------------------------- drawing
// The pens: the given lines, the axes, the cylinders, the lines found (h4,
// h3) and the heights of the first change laid off along its link lines;
// the inks of the link lines and of the second change's depths, which are
// also taken back in white (Look, below).
constexpr Pen GivenPen = ThickPen(DarkBlue), AxisPen = ThinPen(Black), CylinderPen = ThickPen(Teal);
constexpr Pen FoundPen = ThickPen(Red), HeightPen = ThickPen(DarkGreen);
constexpr Colour LinkInk = Green, DepthInk = Olive;
constexpr Pen LinkPen = ThinPen(LinkInk);
// The open dots of the given lines' points, and of h4 and h3's.
constexpr double RingRadius = 2;

// The link lines of a change and the open dots at their ends are drawn in
// ink, or taken back in white: each in the white pen of its own width.
enum class Look { Ink, White };
constexpr Pen ThinIn(Look look, Colour ink) { return ThinPen(look == Look::Ink ? ink : White); }
constexpr Pen ThickIn(Look look, Colour ink) { return ThickPen(look == Look::Ink ? ink : White); }

// A point's link line's foot on the axis X, below (or above) it.
Pt OnAxis(int i) { return {P[i].x, AxisY}; }

// The heights of the names of lines and axes, of their indices and of the
// centres' names.
constexpr double NameHeight = 20, IndexHeight = 14, CentreNameHeight = 16;

// Names in a new view, each with the bar over it: the name `place` off its
// point, the bar along the top of that place, barLength long.
struct BarredName {
    int at;
    Pt place;
    double barLength;
    const char* text;
};
void BarredNames(double h, FontStyle style, std::initializer_list<BarredName> names) {
    for (const BarredName& n : names) {
        const Pt place = plan.Stored(n.at) + n.place;
        plan.Line(ThinPen(Black), place, place + Pt{n.barLength, 0});
    }
    SelectTextColour(BlackText);
    for (const BarredName& n : names) plan.Labels(h, Times, style, {LabelAt(n.at, n.place, n.text)});
}
// A name over the level run of its leader: the leader from the name's
// point to its bend, then level on to endX (offsets from the point); the
// name nameFromBend from the bend.
struct LeaderName {
    Pt bend;
    double endX;
    Pt nameFromBend;
    constexpr Pt NamePlace() const { return bend + nameFromBend; }
};
// The leaders of the names R of h1's and h2's cylinders, of h4'' in the
// first new view, of h4' and h3' and of h3''.
constexpr LeaderName H1RadiusLeader = {{30, 30}, 50, {5, -20}}, H2RadiusLeader = {{30, 20}, 50, {5, -20}};
constexpr LeaderName H4NewLeader = {{60, -60}, 85, {5, -24}};
constexpr LeaderName H4PlanLeader = {{70, -40}, 98, {7, -23}}, H3PlanLeader = {{-50, 40}, -80, {-22, -23}};
constexpr LeaderName H3FrontLeader = {{-50, -40}, -80, {-22, -23}};
// A name's index, from the name.
constexpr Pt IndexFromName = {10, 10};

void Leader(const View& view, int i, const LeaderName& l) {
    const Pt from = view.Stored(i);
    view.Path(ThinPen(Black), {from, from + l.bend, from + Pt{l.endX, l.bend.y}});
}
// A name on its leader and its index.
TableLabel NameOn(int i, const LeaderName& l, const char* text) { return LabelAt(i, l.NamePlace(), text); }
TableLabel IndexOn(int i, const LeaderName& l, const char* text) {
    return LabelAt(i, l.NamePlace() + IndexFromName, text);
}

void AxisName(int i, double dx, double dy, const char* number) {
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Regular, {TableLabel{i, dx, dy, "X"}});
    plan.Labels(IndexHeight, Times, Regular, {TableLabel{i, 10, dy + 10, number}});
}
void X1Name() { AxisName(X1Start, -5, 3, "1"); }
void X2Name() { AxisName(X2End, -5, 0, "2"); }
void X1Line() { plan.Line(AxisPen, X1Start, X1End); }
void X2Line() { plan.Line(AxisPen, X2Start, X2End); }

const LabelInView LineNamesNames[] = {{&front, {F1, 11, -50, "f''"}},   {&front, {H1End, 5, -12, "h''"}},
                                      {&front, {H2End, 5, 3, "h''"}},   {&plan, {F1, 2, 3, "f'"}},
                                      {&plan, {H1End, -15, -36, "h'"}}, {&plan, {H2End, -55, -30, "h'"}}};
const LabelInView LineNamesIndices[] = {{&front, {H1End, 15, -2, "1"}},
                                        {&front, {H2End, 15, 13, "2"}},
                                        {&plan, {H1End, -5, -26, "1"}},
                                        {&plan, {H2End, -45, -20, "2"}}};
// The names of the given lines in both views; with them, the name of the
// axis X at the window's left.
void LineNames() {
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, LineNamesNames);
    LabelsInViews(IndexHeight, Times, Regular, LineNamesIndices);
}
constexpr Pt AxisNameAt = {8, AxisY - 20};
void GivenNames() {
    LineNames();
    plan.Labels(NameHeight, Times, Regular, {{AxisNameAt, 0, 0, "X"}});
}

void DrawGivenLines() {
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(GivenPen);
    for (auto [a, b] : {std::pair{F1, F2}, {H1Start, H1End}, {H2Start, H2End}}) {
        front.Line(a, b);
        plan.Line(a, b);
    }
}

// ------------------------------------------------- the first change's marks
void H1H2NewDots() { plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {H1New, H2New}); }
// The open dots at the starts of h1 and h2, where their heights are taken.
void H1H2StartRings(const View& view) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), {H1Start, H2Start}, RingRadius);
}
// The link lines of the first change: from h1' and h2' starts to the axis
// X, and h1' on to its foot on X1.
void H1H2Links(Look look) {
    Select(ThinIn(look, LinkInk));
    plan.Line(plan.Stored(H1Start), OnAxis(H1Start));
    plan.Line(plan.Stored(H2Start), OnAxis(H2Start));
    plan.Line(H1Foot, H1End);
}
void H1H2Cylinders() {
    Select(CylinderPen);
    plan.Circle(plan.Stored(H1New), SphereRadius);
    plan.Circle(plan.Stored(H2New), SphereRadius);
}
void H4H3NewDots() { plan.Dots(ThinPen(Red), ColorBrush(Red), {H4New, H3New}); }

const TableLabel H1H2NewNamesIndices[] = {{H1New, 18, -2, "1"}, {H2New, 15, 13, "2"}};
void H1H2NewNames() {
    BarredNames(NameHeight, Italic, {{H1New, {8, -12}, 17, "h''"}, {H2New, {5, 3}, 17, "h''"}});
    plan.Labels(IndexHeight, Times, Regular, H1H2NewNamesIndices);
}
void H1H2RadiusNames() {
    Leader(plan, RMarkOnH1, H1RadiusLeader);
    Leader(plan, RMarkOnH2, H2RadiusLeader);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic,
                {NameOn(RMarkOnH1, H1RadiusLeader, "R"), NameOn(RMarkOnH2, H2RadiusLeader, "R")});
}
void H4H3NewLeader() { Leader(plan, H4New, H4NewLeader); }
const TableLabel H4H3NewNamesIndices[] = {{H4New, 76, -74, "4"}, {H3New, 13, 15, "3"}};
void H4H3NewNames() {
    BarredNames(NameHeight, Italic, {{H4New, H4NewLeader.NamePlace(), 17, "h''"}, {H3New, {3, 5}, 17, "h''"}});
    plan.Labels(IndexHeight, Times, Regular, H4H3NewNamesIndices);
}

// The names of the first new view, as NewAxisX1 to CylindersMeet write
// them: X1, h1 and h2, the radii R, h4 and h3.
void FirstViewNames() {
    X1Name();
    H1H2NewNames();
    H1H2RadiusNames();
    H4H3NewLeader();
    H4H3NewNames();
}
void H4H3PlanNames() {
    Leader(plan, H4NamePoint, H4PlanLeader);
    Leader(plan, H3NamePoint, H3PlanLeader);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic,
                {NameOn(H4NamePoint, H4PlanLeader, "h'"), NameOn(H3NamePoint, H3PlanLeader, "h'")});
    plan.Labels(IndexHeight, Times, Regular,
                {IndexOn(H4NamePoint, H4PlanLeader, "4"), IndexOn(H3NamePoint, H3PlanLeader, "3")});
}
void H4H3FrontNames() {
    Leader(front, H3FrontNamePoint, H3FrontLeader);
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, {{H4Start, -40, 4, "h''"}, NameOn(H3FrontNamePoint, H3FrontLeader, "h''")});
    front.Labels(IndexHeight, Times, Regular, {{H4Start, -30, 14, "4"}, IndexOn(H3FrontNamePoint, H3FrontLeader, "3")});
}
void H4H3Names() {
    H4H3PlanNames();
    H4H3FrontNames();
}
void H4H3Lines() {
    Select(FoundPen);
    for (const Horizontal& h : Horizontals) plan.Line(h.start, h.end);
    for (const Horizontal& h : Horizontals) front.Line(h.start, h.end);
}
// The new views of h4 and h3 (red) and the ends of the horizontals h3 and
// h4 (open) in the plan.
void H4H3PlanDots() {
    H4H3NewDots();
    plan.Dots(ThinPen(Red), ColorBrush(White), {H4Start, H3Start, H4End, H3End}, RingRadius);
}

// ------------------------------------------------ the second change's marks
// f carried to the second new view: the link line from f' to f'', the
// depth of f and that depth laid off from X2 along f'', and the open dots
// at the link line's ends (the one on f'' half a unit right of it).
constexpr Pt FFrontRingShift = {0.5, 0};
void FCarried(Look look) {
    Select(ThinIn(look, LinkInk));
    plan.Line(plan.Stored(FLinkPoint), front.Stored(FLinkPoint));
    Select(ThickIn(look, DepthInk));
    plan.Line(plan.Stored(FLinkPoint), OnAxis(FLinkPoint));
    plan.Line(front.Stored(F2), plan.Stored(FNew));
    Select(ThinIn(look, DarkBlue));
    Select(ColorBrush(White));
    plan.Dot(FLinkPoint, RingRadius);
    plan.Dots({front.Stored(FLinkPoint) + FFrontRingShift}, RingRadius);
}
void FNewDot() { plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FNew}); }
void FNewName() { BarredNames(NameHeight, Italic, {{FNew, {-4, -25}, 15, "f'"}}); }
void FCylinder() { plan.Circle(CylinderPen, plan.Stored(FNew), SphereRadius); }
constexpr double FRadiusLeaderLength = 60;
void FRadiusLeader() {
    plan.Line(ThinPen(Black), plan.Stored(RMarkOnF), plan.Stored(RMarkOnF) - Pt{FRadiusLeaderLength, 0});
}
const TableLabel FRadiusNameNames[] = {{RMarkOnF, -55, -23, "R"}};
void FRadiusName() {
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, FRadiusNameNames);
}

// h4 and h3 carried to the second new view: their ends' link lines to X2
// and on, their starts' depths laid off along them; in ink each
// horizontal's new view after its links.
void H4H3Carried(Look look) {
    for (const Horizontal& h : Horizontals) {
        Select(ThinIn(look, LinkInk));
        plan.Path({OnAxis(h.end), front.Stored(h.end), plan.Stored(h.endNew)});
        plan.Path({OnAxis(h.start), front.Stored(h.start), plan.Stored(h.startFoot)});
        Select(ThickIn(look, DepthInk));
        plan.Line(plan.Stored(h.start), OnAxis(h.start));
        plan.Line(h.startFoot, h.startNew);
        if (look == Look::Ink) plan.Line(FoundPen, h.endNew, h.startNew);
    }
}
// The open dots at the ends of h4 and h3 in the three views.
void H4H3Rings(Look look) {
    plan.Dots(ThinIn(look, Red), ColorBrush(White), {H4Start, H3Start, H4End, H3End}, RingRadius);
    front.Dots({H4Start, H3Start}, RingRadius);
    plan.Dots({H4StartNew, H3StartNew, H4EndNew, H3EndNew}, RingRadius);
}
void H4H3SecondViewLines() {
    Select(FoundPen);
    for (const Horizontal& h : Horizontals) plan.Line(h.endNew, h.startNew);
}
const TableLabel H4H3SecondViewNamesIndices[] = {{H3StartNew, 17, -2, "3"}, {H4StartNew, 17, -2, "4"}};
void H4H3SecondViewNames() {
    BarredNames(NameHeight, Italic, {{H3StartNew, {7, -12}, 12, "h'"}, {H4StartNew, {7, -12}, 12, "h'"}});
    plan.Labels(IndexHeight, Times, Regular, H4H3SecondViewNamesIndices);
}

// The centres in the plan and the front, in the brush given.
void SphereCentres(Brush fill) {
    Select(ThinPen(Red));
    Select(fill);
    for (int i : {Centre1, Centre3, Centre2, Centre4}) {
        front.Dot(i);
        plan.Dot(i);
    }
}
const LabelInView SphereCentreNamesLabels[] = {{&front, {Centre1, 4, 2, "1''"}},   {&front, {Centre2, 4, 2, "2''"}},
                                               {&front, {Centre3, -17, 2, "3''"}}, {&front, {Centre4, -9, -17, "4''"}},
                                               {&plan, {Centre1, -5, 2, "1'"}},    {&plan, {Centre2, 6, -12, "2'"}},
                                               {&plan, {Centre3, -7, 3, "3'"}},    {&plan, {Centre4, -7, 3, "4'"}}};
void SphereCentreNames() {
    SelectTextColour(BlackText);
    LabelsInViews(CentreNameHeight, Times, Regular, SphereCentreNamesLabels);
}

}  // namespace

// The heading stands on its row and is written before the statement's
// lines.  It and the blue words of the pages below are written apart from
// their descriptions: as a page's heading (PageDescription::heading) each
// would count among the texts of the page's rows and move the black lines
// under it.
void Text9_9Page1() {
    AddToPage(Page1, PageFont::ByRule(PageBody, Times, Regular), BlueText, ProblemHeadingAt, "Задача:");
    PrintPage(Page1);
}

// The rule, the blue "Решение:", then the body.
void Text9_9Page2() {
    if (TextHidden) return;
    plan.Line(ThinPen(DarkBlue), Pt{SolutionHeadingAt.x, RuleAboveSolutionY}, WindowEdge::Right);
    PrintAtPagePlace(PageFont::ByRule(PageBody, Times, Regular), BlueText, SolutionHeadingAt, "Решение:");
    PrintPage(Page2);
}

// The blue number on its row, then the body.
void Text9_9Page3() {
    AddToPage(Page3, PageFont::ByRule(PageBody, Times, Regular), BlueText, StepNumberAt, "1)");
    PrintPage(Page3);
}

// The panel over step 1, the blue number on its row, then the body.
void Text9_9Page4() {
    if (TextHidden) return;
    WhiteToBottomRight(Step1PanelCorner.x, Step1PanelCorner.y);
    PrintAtPagePlace(PageFont::ByRule(PageBody, Times, Regular), BlueText, StepNumberAt, "2)");
    PrintPage(Page4);
}

void Text9_9Page5AfterSecondStep() { PrintPage(Page5AfterSecondStep); }
void Text9_9Page5AfterSolution() { PrintPage(Page5AfterSolution); }

namespace {

// ------------------------------------------------------------------- steps
void GivenLines() {
    SetCaption("    9.9  Касающаяся  прямых  сфера");
    GivenNames();
    DrawGivenLines();
    Text9_9Page1();
}

void SolutionPage() { Text9_9Page2(); }

void NewAxisX1() {
    X1Line();
    X1Name();
    Text9_9Page3();
}

void H1AndH2AsPoints() {
    Select(HeightPen);
    front.Line(front.Stored(H1Start), OnAxis(H1Start));
    front.Line(front.Stored(H2Start), OnAxis(H2Start));
    plan.Line(H1New, H1Foot);
    plan.Line(H2New, H2Foot);
    H1H2Links(Look::Ink);
    H1H2NewDots();
    H1H2StartRings(front);
    H1H2StartRings(plan);
    H1H2NewNames();
}

void CylindersOfH1AndH2() {
    H1H2Cylinders();
    H1H2RadiusNames();
}

void CylindersMeet() {
    H4H3NewLeader();
    H4H3NewDots();
    H4H3NewNames();
}

// The white lines cut the axis, h1' and X1: they are drawn again.
void FirstLinksErased() {
    H1H2Links(Look::White);
    DrawGivenLines();
    X1Line();
    H1H2NewDots();
    H1H2StartRings(plan);
    GivenNames();
}

void H3AndH4Plan() {
    Select(LinkPen);
    for (const Horizontal& h : Horizontals) plan.Line(h.start, h.inFirstView);
    Select(FoundPen);
    for (const Horizontal& h : Horizontals) plan.Line(h.start, h.end);
    H4H3PlanDots();
    H4H3PlanNames();
}

void H3AndH4Front() {
    Select(LinkPen);
    for (const Horizontal& h : Horizontals) plan.Line(OnAxis(h.start), plan.Stored(h.start));
    Select(HeightPen);
    for (const Horizontal& h : Horizontals) plan.Line(h.inFirstView, h.footOnX1);
    for (const Horizontal& h : Horizontals) front.Line(OnAxis(h.start), front.Stored(h.start));
    Select(FoundPen);
    for (const Horizontal& h : Horizontals) front.Line(h.start, h.end);
    H4H3PlanDots();
    front.Dots({H4Start, H3Start}, RingRadius);
    H4H3FrontNames();
}

// The first change's result on a cleared screen, its link lines left out.
void FirstChangeClean() {
    ClearScreen();
    DrawGivenLines();
    H1H2NewDots();
    H1H2Cylinders();
    H4H3NewDots();
    H4H3Lines();
    X1Line();
    FirstViewNames();
    H4H3Names();
    GivenNames();
    Text9_9Page1();
    Text9_9Page2();
    Text9_9Page4();
}

void NewAxisX2() {
    X2Line();
    X2Name();
}

void FAsPoint() {
    FCarried(Look::Ink);
    FNewDot();
    FNewName();
}

void CylinderOfF() {
    FCylinder();
    FRadiusLeader();
    FRadiusName();
}

void H3AndH4InSecondView() {
    H4H3Carried(Look::Ink);
    H4H3Rings(Look::Ink);
    H4H3SecondViewNames();
}

// The second change's link lines taken back in white, and what they crossed
// drawn again.
void SecondChangeClean() {
    H4H3Carried(Look::White);
    FCarried(Look::White);
    H4H3Rings(Look::White);
    FNewDot();
    FCylinder();
    H4H3Lines();
    H4H3SecondViewLines();
    X2Line();
    DrawGivenLines();
    X1Line();
    FirstViewNames();
    H4H3Names();
    GivenNames();
    X2Name();
    FNewName();
    FRadiusName();
    H4H3SecondViewNames();
}

void CentresInSecondView() {
    plan.Dots(ThinPen(Red), ColorBrush(White), {Centre1New, Centre3New, Centre2New, Centre4New});
    BarredNames(CentreNameHeight, Regular,
                {{Centre1New, {-2, -19}, 12, "1'"},
                 {Centre2New, {3, 5}, 12, "2'"},
                 {Centre3New, {-14, -16}, 12, "3'"},
                 {Centre4New, {2, -17}, 10, "4'"}});
    Text9_9Page5AfterSecondStep();
}

void CentresCarriedBack() {
    for (const Horizontal& h : Horizontals) {
        for (auto [inNew, centre] : {std::pair{h.centreANew, h.centreA}, std::pair{h.centreBNew, h.centreB}}) {
            plan.Path(ThinPen(DarkGreen), {plan.Stored(inNew), front.Stored(centre), plan.Stored(centre)});
            front.Dots(ThinPen(Red), ColorBrush(White), {centre});
            plan.Dot(centre);
        }
    }
    plan.Dots({Centre1New, Centre3New, Centre2New, Centre4New});
    SphereCentreNames();
}

void CentresClean() {
    ClearScreen();
    DrawGivenLines();
    SphereCentres(ColorBrush(Red));
    LineNames();
    SphereCentreNames();
    Text9_9Page1();
    Text9_9Page2();
    Text9_9Page5AfterSolution();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenLines, SolutionPage, NewAxisX1, H1AndH2AsPoints, CylindersOfH1AndH2, CylindersMeet, FirstLinksErased,
    H3AndH4Plan, H3AndH4Front, FirstChangeClean, NewAxisX2, FAsPoint, CylinderOfF, H3AndH4InSecondView,
    SecondChangeClean, CentresInSecondView, CentresCarriedBack, CentresClean,
};
// clang-format on

}  // namespace

void Illustration9_9() { RunStep(Steps); }
