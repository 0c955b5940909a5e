// Illustration 9.9: the centres of the spheres of radius R that touch two
// parallel horizontal lines h1, h2 and a frontal line f.  Each line is the
// axis of a cylinder of radius R; a first change of the frontal plane shows
// h1, h2 as points and their cylinders as circles, which meet in the lines
// h3, h4; a second change, of the horizontal plane, shows f as a point and
// its cylinder as a circle, which h3 and h4 cut in the four centres.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/page_letters.h"

#include <cmath>

namespace {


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
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Question,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page1Radius};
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
const TextLine Page5LinesLow[] = {
    {450, 400, "Задача  имеет  не  более  четырёх"},
    {433, 420, "решений.  Найденные  центры  сфер"},
    {433, 440, "одинаково  удалены  от  каждой  из"},
    {433, 460, "трёх  данных  прямых  –  на  радиус"},
    {433, 480, "сферы."},
};
const TextLine Page5LinesHigh[] = {
    {450, 200, "Задача  имеет  не  более  четырёх"},
    {433, 220, "решений;  центры  сфер  одинаково"},
    {434, 240, "удалены  от  трёх  данных  прямых."},
    {434, 260, "Здесь  найдены  все  четыре"},
    {434, 280, "центра."},
};

// Each page leaves the blue of its names selected.
// The radius R a word space after the words of its line, two units up.
// clang-format off
const SetLine Page2Radius[] = {
    {433, 103, BlackText, {{RunFont::Body, 0, "за  оси  цилиндров  вращения  радиуса"},
                           {SetFont(FixedHeight(23), Times, Italic), 8, "R.", -2, BlueText}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page2Radius};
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
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page3Radius};
MORLIN_PAGE("9.9", Page3);
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page4Radius};
MORLIN_PAGE("9.9", Page4);
const PageDescription Page5High = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = Page5LinesHigh,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("9.9", Page5High);
const PageDescription Page5Low = {.height = PageBody,
                                  .colour = BlackText,
                                  .lines = Page5LinesLow,
                                  .setsTextFontHeight = true};
MORLIN_PAGE("9.9", Page5Low);

// The construction's points in design units: the horizontal view (X, Y)
// and the frontal one (X, Z); the new views are drawn in the plane of the
// horizontal view and keep their points in (X, Y).
// The given lines f (F1 to F2), h1 and h2; the first new axis X1 (through
// h2's End, square to h') and the feet on it of h1 and h2, their new views
// as points; the anchors of the labels R; in the first new view the points
// h4 and h3 where the cylinders of h1 and h2 meet and their feet on X1; the
// ends of the horizontals h4 and h3 (Start near X1, End on the axis X; their
// Z the heights read in the first new view) and the anchors of their labels;
// the second new axis X2 (through f's F2, square to f''); in the second new
// view f as a point, the new views of h4 and h3 (their Ends on X2, their
// Starts and the feet on X2 of the Starts' link lines), and the four
// centres where h4 and h3 cut f's circle, then the centres themselves; the
// point of f'' whose link line carries f to the second new view.
// clang-format off
enum : int {
    F1, F2, H1Start, H1End, H2Start, H2End,
    X1Start, X1End, H1Foot, H2Foot, H1New, H2New, RMarkOnH1, RMarkOnH2,
    H4New, H3New, H4NewFoot, H3NewFoot, H4Start, H3Start, H4End, H3End,
    H4LabelPoint, H3LabelPoint, H3FrontLabelPoint,
    X2Start, X2End, FNew, FLinkPoint, RMarkOnF, H4EndNew, H3EndNew, H4StartFoot, H3StartFoot, H4StartNew, H3StartNew,
    Centre1New, Centre2New, Centre3New, Centre4New, Centre1, Centre2, Centre3, Centre4,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The axis X and the spheres' radius R.
constexpr double AxisY = 275, AxisRight = 390, SphereRadius = 44;
// The slope of h1' and h2' (and so of every h') and of f''.
double HPlanSlope() { return plan.Slope(H1Start, H1End); }
double FFrontSlope() { return front.Slope(F1, F2); }

// The slots of one of the horizontals h4, h3 and of the two centres on it.
struct Horizontal {
    int start, end, endNew, startFoot, startNew, centreANew, centreBNew;
};
const Horizontal Horizontals[] = {
    {H4Start, H4End, H4EndNew, H4StartFoot, H4StartNew, Centre1New, Centre2New},
    {H3Start, H3End, H3EndNew, H3StartFoot, H3StartNew, Centre3New, Centre4New},
};

// A point's foot on the axis X, below (or above) it.
Pt OnAxis(int i) { return {P[i].x, AxisY}; }

void ShelfStroke(int i, double dx1, double dy, double dx2) {
    plan.Line(ThinPen(Black), plan.Stored(i) + Pt{dx1, dy}, plan.Stored(i) + Pt{dx2, dy});
}
void LabelLeader(int i, double dx, double dy, double dx2) {
    plan.Path(ThinPen(Black), {plan.Stored(i), plan.Stored(i) + Pt{dx, dy}, plan.Stored(i) + Pt{dx2, dy}});
}

void AxisLabel(int i, double dx, double dy, const char* number) {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Regular, {TableLabel{i, dx, dy, "X"}});
    plan.Labels(14, Times, Regular, {TableLabel{i, 10, dy + 10, number}});
}

void LabelsOfLines(bool axisName) {
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{F1, 11, -50, "f''"}, {H1End, 5, -12, "h''"}, {H2End, 5, 3, "h''"}});
    plan.Labels(20, Times, Italic, {{F1, 2, 3, "f'"}, {H1End, -15, -36, "h'"}, {H2End, -55, -30, "h'"}});
    front.Labels(14, Times, Regular, {{H1End, 15, -2, "1"}, {H2End, 15, 13, "2"}});
    plan.Labels(14, Times, Regular, {{H1End, -5, -26, "1"}, {H2End, -45, -20, "2"}});
    if (axisName) plan.Labels(20, Times, Regular, {{Pt{8, AxisY - 20}, 0, 0, "X"}});
}

void H1H2NewMarks() {
    ShelfStroke(H1New, 8, -12, 25);
    ShelfStroke(H2New, 5, 3, 22);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{H1New, 8, -12, "h''"}, {H2New, 5, 3, "h''"}});
    plan.Labels(14, Times, Regular, {{H1New, 18, -2, "1"}, {H2New, 15, 13, "2"}});
}
void RMarks() {
    LabelLeader(RMarkOnH1, 30, 30, 50);
    LabelLeader(RMarkOnH2, 30, 20, 50);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{RMarkOnH1, 35, 10, "R"}, {RMarkOnH2, 35, 0, "R"}});
}
void H34NewLeaders() {
    LabelLeader(H4New, 60, -60, 85);
    ShelfStroke(H4New, 65, -84, 82);
    ShelfStroke(H3New, 3, 5, 20);
}
void H34NewLabels() {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{H4New, 65, -84, "h''"}, {H3New, 3, 5, "h''"}});
    plan.Labels(14, Times, Regular, {{H4New, 76, -74, "4"}, {H3New, 13, 15, "3"}});
}

// The labels and strokes of the first new view and of h3, h4 (NewAxisX1 to
// H3AndH4Front).
void FirstViewMarks() {
    AxisLabel(X1Start, -5, 3, "1");
    H1H2NewMarks();
    RMarks();
    H34NewLeaders();
    H34NewLabels();
}
void H34PlanMarks() {
    LabelLeader(H4LabelPoint, 70, -40, 98);
    LabelLeader(H3LabelPoint, -50, 40, -80);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{H4LabelPoint, 77, -63, "h'"}, {H3LabelPoint, -72, 17, "h'"}});
    plan.Labels(14, Times, Regular, {{H4LabelPoint, 87, -53, "4"}, {H3LabelPoint, -62, 27, "3"}});
}
void H34FrontMarks() {
    Select(ThinPen(Black));
    front.Path({front.Stored(H3FrontLabelPoint), front.Stored(H3FrontLabelPoint) + Pt{-50, -40},
                front.Stored(H3FrontLabelPoint) + Pt{-80, -40}});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{H4Start, -40, 4, "h''"}, {H3FrontLabelPoint, -72, -63, "h''"}});
    front.Labels(14, Times, Regular, {{H4Start, -30, 14, "4"}, {H3FrontLabelPoint, -62, -53, "3"}});
}
void H34Marks() {
    H34PlanMarks();
    H34FrontMarks();
}
void H34Lines() {
    Select(ThickPen(Red));
    for (const Horizontal& h : Horizontals) plan.Line(h.start, h.end);
    for (const Horizontal& h : Horizontals) front.Line(h.start, h.end);
}
void SphereCentreLabels() {
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular,
                 {{Centre1, 4, 2, "1''"}, {Centre2, 4, 2, "2''"}, {Centre3, -17, 2, "3''"}, {Centre4, -9, -17, "4''"}});
    plan.Labels(16, Times, Regular,
                {{Centre1, -5, 2, "1'"}, {Centre2, 6, -12, "2'"}, {Centre3, -7, 3, "3'"}, {Centre4, -7, 3, "4'"}});
}

// The construction of H3AndH4InSecondView for one horizontal, in the given
// pens.
void SecondViewLinks(const Horizontal& h, Pen linkPen, Pen depthPen) {
    Select(linkPen);
    plan.Path({OnAxis(h.end), front.Stored(h.end), plan.Stored(h.endNew)});
    plan.Path({OnAxis(h.start), front.Stored(h.start), plan.Stored(h.startFoot)});
    Select(depthPen);
    plan.Line(plan.Stored(h.start), OnAxis(h.start));
    plan.Line(h.startFoot, h.startNew);
}

void DrawGivenLines() {
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    for (auto [a, b] : {std::pair{F1, F2}, {H1Start, H1End}, {H2Start, H2End}}) {
        front.Line(a, b);
        plan.Line(a, b);
    }
}
void H1H2NewDots() { plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {H1New, H2New}); }
void H1H2FirstLinks() {
    plan.Line(plan.Stored(H1Start), OnAxis(H1Start));
    plan.Line(plan.Stored(H2Start), OnAxis(H2Start));
    plan.Line(H1Foot, H1End);
}
void X2AxisMarks() { AxisLabel(X2End, -5, 0, "2"); }
void H34SecondMarks() {
    ShelfStroke(H3StartNew, 7, -12, 19);
    ShelfStroke(H4StartNew, 7, -12, 19);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{H3StartNew, 7, -12, "h'"}, {H4StartNew, 7, -12, "h'"}});
    plan.Labels(14, Times, Regular, {{H3StartNew, 17, -2, "3"}, {H4StartNew, 17, -2, "4"}});
}

}  // namespace

// The heading stands on its row and is written before the statement's
// lines.  It and the blue words of the pages below are written apart from
// their descriptions: as a page's heading (PageDescription::heading) each
// would count among the texts of the page's rows and move the black lines
// under it.
void Text9_9Page1() {
    if (TextHidden) return;
    PrintAtPagePlace(PageFont::ByRule(PageBody, Times, Regular), BlueText, {440, 10}, "Задача:");
    PrintPage(Page1);
}

// The rule, the blue "Решение:", then the body.
void Text9_9Page2() {
    if (TextHidden) return;
    plan.Line(ThinPen(DarkBlue), Pt{433, 75}, Pt{800, 75});
    PrintAtPagePlace(PageFont::ByRule(PageBody, Times, Regular), BlueText, {433, 83}, "Решение:");
    PrintPage(Page2);
    Select(ThinPen(DarkBlue));
}

// The blue number on its row, then the body.
void Text9_9Page3() {
    if (TextHidden) return;
    PrintAtPagePlace(PageFont::ByRule(PageBody, Times, Regular), BlueText, {433, 195}, "1)");
    PrintPage(Page3);
}

// The panel over step 1, the blue number on its row, then the body.
void Text9_9Page4() {
    if (TextHidden) return;
    WhiteToBottomRight(430, 190);
    PrintAtPagePlace(PageFont::ByRule(PageBody, Times, Regular), BlueText, {433, 195}, "2)");
    PrintPage(Page4);
}

void Text9_9Page5(int high) { PrintPage(high ? Page5High : Page5Low); }


namespace {

void GivenLines() {
    SetCaption("    9.9  Касающаяся  прямых  сфера");
    // clang-format off
    plan.Set(F1, 60, 323);       front.Set(F1, 60, 248);
    plan.Set(F2, 185, 323);      front.Set(F2, 185, 98);
    plan.Set(H1Start, 134, 287); front.Set(H1Start, 134, 200);
    plan.Set(H1End, 260, 389);   front.Set(H1End, 260, 200);
    plan.Set(H2Start, 104, 347); front.Set(H2Start, 104, 218);
    front.Set(H2End, 248, 218);
    // clang-format on
    plan.PointAtX(H2End, H2Start, HPlanSlope(), P[H2End].x);
    LabelsOfLines(true);
    DrawGivenLines();
    Text9_9Page1();
}

void SolutionPage() { Text9_9Page2(); }

void NewAxisX1() {
    plan.Set(X1Start, PointsAlong(plan.Stored(H2End), -1 / HPlanSlope(), 70).a);
    plan.Set(X1End, PointsAlong(plan.Stored(H2End), -1 / HPlanSlope(), 150).b);
    plan.Line(ThinPen(Black), X1Start, X1End);
    AxisLabel(X1Start, -5, 3, "1");
    Text9_9Page3();
}

void H1AndH2AsPoints() {
    plan.Set(H1Foot, Meet(plan.Stored(H1End), HPlanSlope(), plan.Stored(H2End), -1 / HPlanSlope()));
    plan.Set(H2Foot, Meet(plan.Stored(H2End), HPlanSlope(), plan.Stored(H2End), -1 / HPlanSlope()));
    plan.Set(H1New, PointsAlong(plan.Stored(H1Foot), HPlanSlope(), AxisY - P[H1End].z).b);
    plan.Set(H2New, PointsAlong(plan.Stored(H2Foot), HPlanSlope(), AxisY - P[H2End].z).b);
    Select(ThickPen(DarkGreen));
    front.Line(front.Stored(H1Start), OnAxis(H1Start));
    front.Line(front.Stored(H2Start), OnAxis(H2Start));
    plan.Line(H1New, H1Foot);
    plan.Line(H2New, H2Foot);
    Select(ThinPen(Green));
    H1H2FirstLinks();
    H1H2NewDots();
    Select(ColorBrush(White));
    front.Dots({H1Start, H2Start}, 2);
    plan.Dots({H1Start, H2Start}, 2);
    H1H2NewMarks();
}

void CylindersOfH1AndH2() {
    const double leg = SphereRadius * std::cos(Pi / 4);
    plan.Set(RMarkOnH1, plan.Stored(H1New) + Pt{leg, leg});
    plan.Set(RMarkOnH2, plan.Stored(H2New) + Pt{leg, leg});
    Select(ThickPen(Teal));
    plan.Circle(plan.Stored(H1New), SphereRadius);
    plan.Circle(plan.Stored(H2New), SphereRadius);
    RMarks();
}

void CylindersMeet() {
    const Crossings h4NewAnd3New = CircleMeetsCircle(plan.Stored(H1New), SphereRadius, plan.Stored(H2New),
                                                     SphereRadius);
    plan.Set(H4New, h4NewAnd3New.a);
    plan.Set(H3New, h4NewAnd3New.b);
    H34NewLeaders();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {H4New, H3New});
    H34NewLabels();
}

void FirstLinksErased() {
    Select(ThinPen(White));
    H1H2FirstLinks();
    // The white lines cut the axis, h1' and X1: they are drawn again.
    DrawGivenLines();
    plan.Line(ThinPen(Black), X1Start, X1End);
    H1H2NewDots();
    Select(ColorBrush(White));
    plan.Dots({H1Start, H2Start}, 2);
    LabelsOfLines(true);
}

// The new views of h4 and h3 (red) and the ends of the horizontals h3 and
// h4 (white) in the plan.
void HorizontalsDots() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {H4New, H3New});
    Select(ColorBrush(White));
    plan.Dots({H4Start, H3Start, H4End, H3End}, 2);
}

void H3AndH4Plan() {
    const Pt x1Through = plan.Stored(H2End);
    plan.Set(H4Start, Meet(plan.Stored(H4New), HPlanSlope(), x1Through - Pt{80, 0}, -1 / HPlanSlope()));
    plan.Set(H3Start, Meet(plan.Stored(H3New), HPlanSlope(), x1Through - Pt{85, 0}, -1 / HPlanSlope()));
    plan.Set(H4End, Meet(plan.Stored(H4New), HPlanSlope(), {0, AxisY}, 0).x, AxisY);
    plan.Set(H3End, Meet(plan.Stored(H3New), HPlanSlope(), {0, AxisY}, 0).x, AxisY);
    plan.Set(H4LabelPoint, plan.Stored(H4Start) * 0.7 + plan.Stored(H4End) * 0.3);
    plan.Set(H3LabelPoint, plan.Stored(H3Start) * 0.8 + plan.Stored(H3End) * 0.2);
    Select(ThinPen(Green));
    plan.Line(H4Start, H4New);
    plan.Line(H3Start, H3New);
    Select(ThickPen(Red));
    plan.Line(H4Start, H4End);
    plan.Line(H3Start, H3End);
    HorizontalsDots();
    H34PlanMarks();
}

void H3AndH4Front() {
    plan.Set(H4NewFoot, Meet(plan.Stored(H4New), HPlanSlope(), plan.Stored(H2End), -1 / HPlanSlope()));
    plan.Set(H3NewFoot, Meet(plan.Stored(H3New), HPlanSlope(), plan.Stored(H2End), -1 / HPlanSlope()));
    // The heights of h4 and h3: their distances from X1 in the new view.
    const double height4 = Distance(plan.Stored(H4New), plan.Stored(H4NewFoot));
    const double height3 = Distance(plan.Stored(H3New), plan.Stored(H3NewFoot));
    P[H4Start].z = P[H4End].z = AxisY - height4;
    P[H3Start].z = P[H3End].z = AxisY - height3;
    front.Set(H3FrontLabelPoint, 0.2 * P[H3Start].x + 0.8 * P[H3End].x, P[H3Start].z);
    Select(ThinPen(Green));
    plan.Line(OnAxis(H4Start), plan.Stored(H4Start));
    plan.Line(OnAxis(H3Start), plan.Stored(H3Start));
    Select(ThickPen(DarkGreen));
    plan.Line(H4New, H4NewFoot);
    plan.Line(H3New, H3NewFoot);
    front.Line(OnAxis(H4Start), front.Stored(H4Start));
    front.Line(OnAxis(H3Start), front.Stored(H3Start));
    Select(ThickPen(Red));
    front.Line(H4Start, H4End);
    front.Line(H3Start, H3End);
    HorizontalsDots();
    front.Dots({H4Start, H3Start}, 2);
    H34FrontMarks();
}

void FirstChangeClean() {
    ClearScreen();
    DrawGivenLines();
    H1H2NewDots();
    Select(ThickPen(Teal));
    plan.Circle(plan.Stored(H1New), SphereRadius);
    plan.Circle(plan.Stored(H2New), SphereRadius);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {H4New, H3New});
    H34Lines();
    plan.Line(ThinPen(Black), X1Start, X1End);
    FirstViewMarks();
    H34Marks();
    LabelsOfLines(true);
    Text9_9Page1();
    Text9_9Page2();
    Text9_9Page4();
}

void NewAxisX2() {
    plan.Set(X2Start, PointsAlong(front.Stored(F2), -1 / FFrontSlope(), 90).a);
    plan.Set(X2End, PointsAlong(front.Stored(F2), -1 / FFrontSlope(), 190).b);
    plan.Line(ThinPen(Black), X2Start, X2End);
    X2AxisMarks();
}

void FAsPoint() {
    plan.Set(FNew, PointsAlong(front.Stored(F2), FFrontSlope(), P[F1].y - AxisY).b);
    front.Set(FLinkPoint, front.Stored(F1) * 0.91 + front.Stored(F2) * 0.09);
    P[FLinkPoint].y = P[F1].y;
    plan.Line(ThinPen(Green), plan.Stored(FLinkPoint), front.Stored(FLinkPoint));
    Select(ThickPen(Olive));
    plan.Line(plan.Stored(FLinkPoint), OnAxis(FLinkPoint));
    plan.Line(front.Stored(F2), plan.Stored(FNew));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    plan.Dot(FNew);
    Select(ColorBrush(White));
    plan.Dot(FLinkPoint, 2);
    plan.Dots({front.Stored(FLinkPoint) + Pt{0.5, 0}}, 2);
    ShelfStroke(FNew, -4, -25, 11);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{FNew, -4, -25, "f'"}});
}

void CylinderOfF() {
    const double leg = SphereRadius * std::cos(3 * Pi / 4);
    plan.Set(RMarkOnF, plan.Stored(FNew) + Pt{leg, leg});
    Select(ThickPen(Teal));
    plan.Circle(plan.Stored(FNew), SphereRadius);
    plan.Line(ThinPen(Black), plan.Stored(RMarkOnF), plan.Stored(RMarkOnF) - Pt{60, 0});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{RMarkOnF, -55, -23, "R"}});
}

void H3AndH4InSecondView() {
    for (const Horizontal& h : Horizontals) {
        plan.Set(h.endNew, Meet(front.Stored(h.end), FFrontSlope(), front.Stored(F2), -1 / FFrontSlope()));
        plan.Set(h.startFoot, Meet(front.Stored(h.start), FFrontSlope(), front.Stored(F2), -1 / FFrontSlope()));
        plan.Set(h.startNew, PointsAlong(plan.Stored(h.startFoot), FFrontSlope(), P[h.start].y - AxisY).b);
        SecondViewLinks(h, ThinPen(Green), ThickPen(Olive));
        plan.Line(ThickPen(Red), h.endNew, h.startNew);
    }
    Select(ThinPen(Red));
    plan.Dots({H4Start, H3Start, H4End, H3End}, 2);
    front.Dots({H4Start, H3Start}, 2);
    plan.Dots({H4StartNew, H3StartNew, H4EndNew, H3EndNew}, 2);
    H34SecondMarks();
}

void SecondChangeClean() {
    for (const Horizontal& h : Horizontals) SecondViewLinks(h, ThickPen(White), ThickPen(White));
    Select(ThickPen(White));
    plan.Line(plan.Stored(FLinkPoint), front.Stored(FLinkPoint));
    plan.Line(plan.Stored(FLinkPoint), OnAxis(FLinkPoint));
    plan.Line(front.Stored(F2), plan.Stored(FNew));
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.Dot(FLinkPoint, 2);
    plan.Dots({front.Stored(FLinkPoint) + Pt{0.5, 0}}, 2);
    plan.Dots({H4Start, H3Start, H4End, H3End}, 2);
    front.Dots({H4Start, H3Start}, 2);
    plan.Dots({H4StartNew, H3StartNew, H4EndNew, H3EndNew}, 2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    plan.Dot(FNew);
    Select(ThickPen(Teal));
    plan.Circle(plan.Stored(FNew), SphereRadius);
    H34Lines();
    plan.Line(H4EndNew, H4StartNew);
    plan.Line(H3EndNew, H3StartNew);
    plan.Line(ThinPen(Black), X2Start, X2End);
    DrawGivenLines();
    // What the white lines crossed: the first new view and the labels.
    plan.Line(ThinPen(Black), X1Start, X1End);
    FirstViewMarks();
    H34Marks();
    LabelsOfLines(true);
    X2AxisMarks();
    ShelfStroke(FNew, -4, -25, 11);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{FNew, -4, -25, "f'"}, {RMarkOnF, -55, -23, "R"}});
    H34SecondMarks();
}

void CentresInSecondView() {
    const double hSlope = plan.Slope(H4EndNew, H4StartNew);
    for (const Horizontal& h : Horizontals) {
        const Crossings centresNew = LineMeetsCircle(plan.Stored(FNew), SphereRadius, plan.Stored(h.endNew), hSlope);
        // Centre 1 stands two units to the right of the crossing.
        plan.Set(h.centreANew, centresNew.a + Pt{h.centreANew == Centre1New ? 2.0 : 0.0, 0});
        plan.Set(h.centreBNew, centresNew.b);
    }
    plan.Dots(ThinPen(Red), ColorBrush(White), {Centre1New, Centre3New, Centre2New, Centre4New});
    ShelfStroke(Centre1New, -2, -19, 10);
    ShelfStroke(Centre2New, 3, 5, 15);
    ShelfStroke(Centre3New, -14, -16, -2);
    ShelfStroke(Centre4New, 2, -17, 12);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular,
                {{Centre1New, -2, -19, "1'"},
                 {Centre2New, 3, 5, "2'"},
                 {Centre3New, -14, -16, "3'"},
                 {Centre4New, 2, -17, "4'"}});
    Text9_9Page5(0);
}

void CentresCarriedBack() {
    struct CarriedCentre {
        int inNewView, centre, horizontalStart;
    };
    const CarriedCentre centres[] = {{Centre1New, Centre1, H4Start},
                                     {Centre2New, Centre2, H4Start},
                                     {Centre3New, Centre3, H3Start},
                                     {Centre4New, Centre4, H3Start}};
    for (const CarriedCentre& c : centres) {
        front.Set(c.centre, Meet(plan.Stored(c.inNewView), FFrontSlope(), {0, P[c.horizontalStart].z}, 0));
        P[c.centre].y = P[c.horizontalStart].y + (P[c.centre].x - P[c.horizontalStart].x) * HPlanSlope();
        plan.Path(ThinPen(DarkGreen), {plan.Stored(c.inNewView), front.Stored(c.centre), plan.Stored(c.centre)});
        Select(ThinPen(Red));
        front.Dot(c.centre);
        plan.Dot(c.centre);
    }
    plan.Dots({Centre1New, Centre3New, Centre2New, Centre4New});
    SphereCentreLabels();
}

void CentresClean() {
    ClearScreen();
    DrawGivenLines();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : {Centre1, Centre3, Centre2, Centre4}) {
        front.Dot(i);
        plan.Dot(i);
    }
    LabelsOfLines(false);
    SphereCentreLabels();
    Text9_9Page1();
    Text9_9Page2();
    Text9_9Page5(1);
}


// clang-format off
const StepRoutine Steps[] = {
    GivenLines, SolutionPage, NewAxisX1, H1AndH2AsPoints, CylindersOfH1AndH2, CylindersMeet, FirstLinksErased, H3AndH4Plan, H3AndH4Front, FirstChangeClean, NewAxisX2, FAsPoint, CylinderOfF, H3AndH4InSecondView, SecondChangeClean,
    CentresInSecondView, CentresCarriedBack, CentresClean,
};
// clang-format on

}  // namespace

void Illustration9_9() { RunStep(Steps); }
