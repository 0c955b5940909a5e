// Illustration 9.9: the centres of the spheres of radius R that touch two
// parallel horizontal lines h1, h2 and a frontal line f.  Each line is the
// axis of a cylinder of radius R; a first change of the frontal plane shows
// h1, h2 as points and their cylinders as circles, which meet in the lines
// h3, h4; a second change, of the horizontal plane, shows f as a point and
// its cylinder as a circle, which h3 and h4 cut in the four centres.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The spheres' radius R; the slope of h1' and h2' and of f''.
double SphereRadius, HPlanSlope, FFrontSlope;
// The first new frontal plane: its axis X1 drawn through a point of h2'
// (X1ThroughX, X1ThroughY) square to h', from (X1StartX, X1StartY) to
// (X1EndX, X1EndY); the feet on X1 of h1 and h2 and their new views, points.
double X1ThroughX, X1ThroughY, X1StartX, X1StartY, X1EndX, X1EndY;
double H1FootX, H1FootY, H2FootX, H2FootY, H1NewX, H1NewY, H2NewX, H2NewY;
// The second new plane: its axis X2 through f'' at 2'' square to f'', from
// (X2StartX, X2StartY) to (X2EndX, X2EndY).
double X2ThroughX, X2ThroughY, X2StartX, X2StartY, X2EndX, X2EndY;

// The blue radius R in the statement's lines: a blank after the words
// before it (or at its own place), the stop or comma close after its ink.
constexpr SetFont RadiusName = {FixedHeight(23), Times, Italic};
// clang-format off
const SetLine Page1Radius[] = {
    {505, 505, 10, BlackText, {{RunFont::Body, 0, "найти  центр  сферы  радиуса"},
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
    {433, 103, "за  оси  цилиндров  вращения  радиуса"},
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
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText};
MORLIN_PAGE("9.9", Page2);
// clang-format off
const SetLine Page3Radius[] = {
    {433, 433, 335, BlackText, {{RunFont::Body, 0, "диуса"},
                                OwnX(488, RadiusName, 5, "R", -2, BlueText),
                                {RunFont::Body, 1, ".  Отсюда  находим  обра-"}}},
};
const SetLine Page4Radius[] = {
    {433, 433, 295, BlackText, {{RunFont::Body, 0, "стью  того  же  самого  радиуса"},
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
double Shift(double k) { return BandShift(0, 0, k, 0, 0); }

// The point table holds device pixels: the horizontal view (tx, ty) and the
// frontal one (tx, tz).
// The given lines f (F1 to F2), h1 and h2; in the first new view the
// points h4 and h3 where the cylinders of h1 and h2 meet; the ends of the
// horizontals h4 and h3 (Start near X1, End on the axis X; their tz the
// heights read in the first new view); in the second new view f as a
// point, the new views of h4 and h3 (their Ends on X2, their Starts and
// the feet on X2 of the Starts' link lines), and the four centres where h4
// and h3 cut f's circle, then the centres themselves; the anchors of the
// labels R, h' and h'' and the point of f'' whose link line carries f to
// the second new view.
// clang-format off
enum : int {
    F1 = 1, F2, H1Start, H1End, H2Start, H2End, H4New = 11, H3New, H4Start, H3Start, H4End, H3End,
    FNew = 20, H4EndNew, H3EndNew, H4StartFoot, H3StartFoot, H4StartNew, H3StartNew,
    Centre1New, Centre3New, Centre2New, Centre4New, Centre1, Centre3, Centre2, Centre4,
    RMarkOnH1 = 50, RMarkOnH2, H4LabelPoint = 60, H3LabelPoint, H3FrontLabelPoint, FLinkPoint, RMarkOnF,
    // Before the centres are found (step 8), the feet on X1 of h4 and h3
    // in the first new view.
    H4NewFoot = Centre1, H3NewFoot = Centre3,
};
// clang-format on
// From a centre's entry in the second new view to its entry in the views.
constexpr int NewToCentre = Centre1 - Centre1New;
const Drawing plan(DevicePixels), front(DevicePixels, tx, tz);
// Points of the table in the new views keep their y in ty.

void ShelfStroke(double x, double y, double dx1, double dy, double dx2) {
    Line(ThinPen(Black), x + dx1 * ScaleX, y + dy * ScaleY, x + dx2 * ScaleX, y + dy * ScaleY);
}
void LabelLeader(double x, double y, double dx, double dy, double dx2) {
    Select(ThinPen(Black));
    Path({{x, y}, {x + dx * ScaleX, y + dy * ScaleY}, {x + dx2 * ScaleX, y + dy * ScaleY}});
}

void LabelsOfLines(bool axisName) {
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[F1], tz[F1], 11, -50, "f ''"},
              {tx[H1End], tz[H1End], 5, -12, "h''"},
              {tx[H2End], tz[H2End], 5, 3, "h''"},
              {tx[F1], ty[F1], 2, 3, "f '"},
              {tx[H1End], ty[H1End], -15, -36, "h'"},
              {tx[H2End], ty[H2End], -55, -30, "h'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H1End], tz[H1End], 15, -2, "1"},
              {tx[H2End], tz[H2End], 15, 13, "2"},
              {tx[H1End], ty[H1End], -5, -26, "1"},
              {tx[H2End], ty[H2End], -45, -20, "2"}});
    if (axisName) Labels(20, Times, Regular, {{8 * ScaleX, OriginY - 20 * ScaleY, 0, 0, "X"}});
}

// The labels and strokes of the first new view and of h3, h4 (steps 2-8).
void FirstViewMarks() {
    Labels(20, Times, Regular, {{X1StartX, X1StartY, -5, 3, "X"}});
    LabelsIn(BlackText, 14, Times, Regular, {{X1StartX, X1StartY, 10, 13, "1"}});
    ShelfStroke(H1NewX, H1NewY, 8, -12, 25);
    ShelfStroke(H2NewX, H2NewY, 5, 3, 22);
    LabelsIn(BlackText, 20, Times, Italic, {{H1NewX, H1NewY, 8, -12, "h''"}, {H2NewX, H2NewY, 5, 3, "h''"}});
    LabelsIn(BlackText, 14, Times, Regular, {{H1NewX, H1NewY, 18, -2, "1"}, {H2NewX, H2NewY, 15, 13, "2"}});
    LabelLeader(tx[RMarkOnH1], ty[RMarkOnH1], 30, 30, 50);
    LabelLeader(tx[RMarkOnH2], ty[RMarkOnH2], 30, 20, 50);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[RMarkOnH1], ty[RMarkOnH1], 35, 10, "R"}, {tx[RMarkOnH2], ty[RMarkOnH2], 35, 0, "R"}});
    LabelLeader(tx[H4New], ty[H4New], 60, -60, 85);
    ShelfStroke(tx[H4New], ty[H4New], 65, -84, 82);
    ShelfStroke(tx[H3New], ty[H3New], 3, 5, 20);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[H4New], ty[H4New], 65, -84, "h''"}, {tx[H3New], ty[H3New], 3, 5, "h''"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H4New], ty[H4New], 76, -74, "4"}, {tx[H3New], ty[H3New], 13, 15, "3"}});
}
void H34Marks() {
    LabelLeader(tx[H4LabelPoint], ty[H4LabelPoint], 70, -40, 98);
    LabelLeader(tx[H3LabelPoint], ty[H3LabelPoint], -50, 40, -80);
    LabelsIn(
        BlackText, 20, Times, Italic,
        {{tx[H4LabelPoint], ty[H4LabelPoint], 77, -63, "h'"}, {tx[H3LabelPoint], ty[H3LabelPoint], -72, 17, "h'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H4LabelPoint], ty[H4LabelPoint], 87, -53, "4"}, {tx[H3LabelPoint], ty[H3LabelPoint], -62, 27, "3"}});
    LabelLeader(tx[H3FrontLabelPoint], tz[H3Start], -50, -40, -80);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[H4Start], tz[H4Start], -40, 4, "h''"}, {tx[H3FrontLabelPoint], tz[H3Start], -72, -63, "h''"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H4Start], tz[H4Start], -30, 14, "4"}, {tx[H3FrontLabelPoint], tz[H3Start], -62, -53, "3"}});
}
void H34Lines() {
    Select(ThickPen(Red));
    DrawLine(tx[H4Start], ty[H4Start], tx[H4End], OriginY);
    DrawLine(tx[H3Start], ty[H3Start], tx[H3End], OriginY);
    DrawLine(tx[H4Start], tz[H4Start], tx[H4End], tz[H4Start]);
    DrawLine(tx[H3Start], tz[H3Start], tx[H3End], tz[H3Start]);
}
void SphereCentreLabels() {
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[Centre1], tz[Centre1], 4, 2, "1''"},
              {tx[Centre2], tz[Centre2], 4, 2, "2''"},
              {tx[Centre3], tz[Centre3], -17, 2, "3''"},
              {tx[Centre4], tz[Centre4], -9, -17, "4''"},
              {tx[Centre1], ty[Centre1], -5, 2, "1'"},
              {tx[Centre2], ty[Centre2], 6, -12, "2'"},
              {tx[Centre3], ty[Centre3], -7, 3, "3'"},
              {tx[Centre4], ty[Centre4], -7, 3, "4'"}});
}

// Step 13's construction for h4 (k = 0) or h3 (k = 1), in the given pens.
void SecondViewLinks(int k, Pen linkPen, Pen depthPen) {
    const int end = H4End + k, mid = H4Start + k, a = H4EndNew + k, b = H4StartFoot + k, c = H4StartNew + k;
    const double z = tz[H4Start + k];
    Select(linkPen);
    Path({{tx[end], OriginY}, {tx[end], z}, {tx[a], ty[a]}});
    Path({{tx[mid], OriginY}, {tx[mid], z}, {tx[b], ty[b]}});
    Select(depthPen);
    DrawLine(tx[mid], ty[mid], tx[mid], OriginY);
    plan.Line(b, c);
}

void DrawGivenLines() {
    ProjectionAxis(OriginX);
    Select(ThickPen(DarkBlue));
    for (int i : {F1, H1Start, H2Start}) {
        DrawLine(tx[i], tz[i], tx[i + 1], tz[i + 1]);
        DrawLine(tx[i], ty[i], tx[i + 1], ty[i + 1]);
    }
}

}  // namespace

// The heading stands at float products of the scale and is written before
// the statement's lines.
void Text9_9Page1() {
    if (TextHidden == 1) return;
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), Times, Regular}, 440 * ScaleX, 10 * ScaleY, "Задача:");
    PrintPage(Page1);
}

// The rule, the blue "Решение:" and R one to two blanks after the ink of
// its line, then the body.
void Text9_9Page2() {
    if (TextHidden) return;
    Line(ThinPen(DarkBlue), 433 * ScaleX, 75 * ScaleY, 800 * ScaleX, 75 * ScaleY);
    SelectTextColour(BlueText);
    const PageFont body = PageBodyFont(Page2);
    PrintPiece(body, 433 * ScaleX, 83 * ScaleY, "Решение:");
    const double lineRight = TextInk(body, Trunc(433 * ScaleX), Page2Lines[1].text).right;
    PieceWithinBlanks(lineRight, body, {ScaledFontHeight(23), Times, Italic}, "R.", Trunc(755 * ScaleX + Shift(-10)),
                      101 * ScaleY);
    PrintPage(Page2);
    Select(ThinPen(DarkBlue));
}

// The blue number at the float product of the scale, then the body.
void Text9_9Page3() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), Times, Regular}, 433 * ScaleX, 195 * ScaleY, "1)");
    PrintPage(Page3);
}

// The panel over step 1, the blue number at the float product of the scale,
// then the body.
void Text9_9Page4() {
    if (TextHidden) return;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(430 * ScaleX), Trunc(190 * ScaleY), ScreenWidth, ScreenHeight);
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), Times, Regular}, 433 * ScaleX, 195 * ScaleY, "2)");
    PrintPage(Page4);
}

void Text9_9Page5(int high) { PrintPage(high ? Page5High : Page5Low); }

namespace {

void GivenLines() {
    SetCaption("    9.9  Касающаяся  прямых  сфера");
    OriginX = 390 * ScaleX;
    OriginY = 275 * ScaleY;
    SphereRadius = 44 * ScaleY;
    // clang-format off
    const double pts[6][3] = {{60, 248, 323}, {185, 98, 323}, {134, 200, 287},
                              {260, 200, 389}, {104, 218, 347}, {248, 218, 0}};
    // clang-format on
    for (int i = 0; i < 6; ++i) StoreViewPoint(F1 + i, pts[i][0], pts[i][2], pts[i][1]);
    HPlanSlope = (ty[H1End] - ty[H1Start]) / (tx[H1End] - tx[H1Start]);
    PointAtX(plan, H2End, H2Start, HPlanSlope, tx[H2End]);
    FFrontSlope = (tz[F2] - tz[F1]) / (tx[F2] - tx[F1]);
    X1ThroughX = tx[H2End];
    X1ThroughY = ty[H2End];
    X2ThroughX = tx[F2];
    X2ThroughY = tz[F2];
    LabelsOfLines(true);
    DrawGivenLines();
    Text9_9Page1();
}

void SolutionPage() { Text9_9Page2(); }

void NewAxisX1() {
    const Crossings x1StartCrossings = PointsAlong({X1ThroughX, X1ThroughY}, -1 / HPlanSlope, 70 * ScaleY);
    X1StartX = x1StartCrossings.a.x;
    X1StartY = x1StartCrossings.a.y;
    const Crossings x1EndCrossings = PointsAlong({X1ThroughX, X1ThroughY}, -1 / HPlanSlope, 150 * ScaleY);
    X1EndX = x1EndCrossings.b.x;
    X1EndY = x1EndCrossings.b.y;
    Line(ThinPen(Black), X1StartX, X1StartY, X1EndX, X1EndY);
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{X1StartX, X1StartY, -5, 3, "X"}});
    LabelsIn(BlackText, 14, Times, Regular, {{X1StartX, X1StartY, 10, 13, "1"}});
    Text9_9Page3();
}

void H1AndH2AsPoints() {
    const Pt h1Foot = Meet(plan.Stored(H1End), HPlanSlope, {X1ThroughX, X1ThroughY}, -1 / HPlanSlope);
    H1FootX = h1Foot.x;
    H1FootY = h1Foot.y;
    const Pt h2Foot = Meet(plan.Stored(H2End), HPlanSlope, {X1ThroughX, X1ThroughY}, -1 / HPlanSlope);
    H2FootX = h2Foot.x;
    H2FootY = h2Foot.y;
    const Crossings h1NewCrossings = PointsAlong({H1FootX, H1FootY}, HPlanSlope, OriginY - tz[H1End]);
    H1NewX = h1NewCrossings.b.x;
    H1NewY = h1NewCrossings.b.y;
    const Crossings h2NewCrossings = PointsAlong({H2FootX, H2FootY}, HPlanSlope, OriginY - tz[H2End]);
    H2NewX = h2NewCrossings.b.x;
    H2NewY = h2NewCrossings.b.y;
    Select(ThickPen(DarkGreen));
    DrawLine(tx[H1Start], tz[H1Start], tx[H1Start], OriginY);
    DrawLine(tx[H2Start], tz[H2Start], tx[H2Start], OriginY);
    DrawLine(H1NewX, H1NewY, H1FootX, H1FootY);
    DrawLine(H2NewX, H2NewY, H2FootX, H2FootY);
    Select(ThinPen(Green));
    DrawLine(tx[H1Start], ty[H1Start], tx[H1Start], OriginY);
    DrawLine(tx[H2Start], ty[H2Start], tx[H2Start], OriginY);
    DrawLine(H1FootX, H1FootY, tx[H1End], ty[H1End]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(H1NewX, H1NewY);
    Dot(H2NewX, H2NewY);
    Select(ColorBrush(White));
    front.Dot(H1Start, 2);
    front.Dot(H2Start, 2);
    plan.Dot(H1Start, 2);
    plan.Dot(H2Start, 2);
    ShelfStroke(H1NewX, H1NewY, 8, -12, 25);
    ShelfStroke(H2NewX, H2NewY, 5, 3, 22);
    LabelsIn(BlackText, 20, Times, Italic, {{H1NewX, H1NewY, 8, -12, "h''"}, {H2NewX, H2NewY, 5, 3, "h''"}});
    LabelsIn(BlackText, 14, Times, Regular, {{H1NewX, H1NewY, 18, -2, "1"}, {H2NewX, H2NewY, 15, 13, "2"}});
}

void CylindersOfH1AndH2() {
    const double cosine = std::cos(Pi / 4);
    tx[RMarkOnH1] = H1NewX + SphereRadius * cosine;
    ty[RMarkOnH1] = H1NewY + SphereRadius * cosine;
    tx[RMarkOnH2] = H2NewX + SphereRadius * cosine;
    ty[RMarkOnH2] = H2NewY + SphereRadius * cosine;
    Select(ThickPen(Teal));
    EllipseOutline({H1NewX, H1NewY}, SphereRadius);
    EllipseOutline({H2NewX, H2NewY}, SphereRadius);
    LabelLeader(tx[RMarkOnH1], ty[RMarkOnH1], 30, 30, 50);
    LabelLeader(tx[RMarkOnH2], ty[RMarkOnH2], 30, 20, 50);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[RMarkOnH1], ty[RMarkOnH1], 35, 10, "R"}, {tx[RMarkOnH2], ty[RMarkOnH2], 35, 0, "R"}});
}

void CylindersMeet() {
    const Crossings h4NewAnd3New = IntersectCircles({H1NewX, H1NewY}, SphereRadius, {H2NewX, H2NewY}, SphereRadius);
    tx[H4New] = h4NewAnd3New.a.x;
    ty[H4New] = h4NewAnd3New.a.y;
    tx[H3New] = h4NewAnd3New.b.x;
    ty[H3New] = h4NewAnd3New.b.y;
    LabelLeader(tx[H4New], ty[H4New], 60, -60, 85);
    ShelfStroke(tx[H4New], ty[H4New], 65, -84, 82);
    ShelfStroke(tx[H3New], ty[H3New], 3, 5, 20);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Dot(H4New);
    plan.Dot(H3New);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[H4New], ty[H4New], 65, -84, "h''"}, {tx[H3New], ty[H3New], 3, 5, "h''"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H4New], ty[H4New], 76, -74, "4"}, {tx[H3New], ty[H3New], 13, 15, "3"}});
}

void FirstLinksErased() {
    Select(ThinPen(White));
    DrawLine(tx[H1Start], ty[H1Start], tx[H1Start], OriginY);
    DrawLine(tx[H2Start], ty[H2Start], tx[H2Start], OriginY);
    DrawLine(H1FootX, H1FootY, tx[H1End], ty[H1End]);
    // The white lines cut the axis, h1' and X1: they are drawn again.
    DrawGivenLines();
    Line(ThinPen(Black), X1StartX, X1StartY, X1EndX, X1EndY);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(H1NewX, H1NewY);
    Dot(H2NewX, H2NewY);
    Select(ColorBrush(White));
    plan.Dot(H1Start, 2);
    plan.Dot(H2Start, 2);
    LabelsOfLines(true);
}

// The new views of h4 and h3 (red) and the ends of the horizontals h3 and
// h4 (white) in the plan.
void HorizontalsDots() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Dot(H4New);
    plan.Dot(H3New);
    Select(ColorBrush(White));
    plan.Dots({H4Start, H3Start, H4End, H3End}, 2);
}

void H3AndH4Plan() {
    plan.Set(H4Start, Meet(plan.Stored(H4New), HPlanSlope, {X1ThroughX - 80 * ScaleX, X1ThroughY}, -1 / HPlanSlope));
    plan.Set(H3Start, Meet(plan.Stored(H3New), HPlanSlope, {X1ThroughX - 85 * ScaleX, X1ThroughY}, -1 / HPlanSlope));
    plan.Set(H4End, Meet(plan.Stored(H4New), HPlanSlope, {0, OriginY}, 0));
    plan.Set(H3End, Meet(plan.Stored(H3New), HPlanSlope, {0, OriginY}, 0));
    for (int i : {15, 16}) ty[i] = OriginY;
    tx[H4LabelPoint] = 0.7 * tx[H4Start] + 0.3 * tx[H4End];
    ty[H4LabelPoint] = 0.7 * ty[H4Start] + 0.3 * ty[H4End];
    tx[H3LabelPoint] = 0.8 * tx[H3Start] + 0.2 * tx[H3End];
    ty[H3LabelPoint] = 0.8 * ty[H3Start] + 0.2 * ty[H3End];
    Select(ThinPen(Green));
    plan.Line(H4Start, H4New);
    plan.Line(H3Start, H3New);
    Select(ThickPen(Red));
    plan.Line(H4Start, H4End);
    plan.Line(H3Start, H3End);
    HorizontalsDots();
    LabelLeader(tx[H4LabelPoint], ty[H4LabelPoint], 70, -40, 98);
    LabelLeader(tx[H3LabelPoint], ty[H3LabelPoint], -50, 40, -80);
    LabelsIn(
        BlackText, 20, Times, Italic,
        {{tx[H4LabelPoint], ty[H4LabelPoint], 77, -63, "h'"}, {tx[H3LabelPoint], ty[H3LabelPoint], -72, 17, "h'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H4LabelPoint], ty[H4LabelPoint], 87, -53, "4"}, {tx[H3LabelPoint], ty[H3LabelPoint], -62, 27, "3"}});
}

void H3AndH4Front() {
    plan.Set(H4NewFoot, Meet(plan.Stored(H4New), HPlanSlope, {X1ThroughX, X1ThroughY}, -1 / HPlanSlope));
    plan.Set(H3NewFoot, Meet(plan.Stored(H3New), HPlanSlope, {X1ThroughX, X1ThroughY}, -1 / HPlanSlope));
    // The heights of h4 and h3: their distances from X1 in the new view.
    const double height4 = std::hypot(tx[H4New] - tx[H4NewFoot], ty[H4New] - ty[H4NewFoot]);
    const double height3 = std::hypot(tx[H3New] - tx[H3NewFoot], ty[H3New] - ty[H3NewFoot]);
    tz[H4Start] = tz[H4End] = OriginY - height4;
    tz[H3Start] = tz[H3End] = OriginY - height3;
    tx[H3FrontLabelPoint] = 0.2 * tx[H3Start] + 0.8 * tx[H3End];
    Select(ThinPen(Green));
    DrawLine(tx[H4Start], OriginY, tx[H4Start], ty[H4Start]);
    DrawLine(tx[H3Start], OriginY, tx[H3Start], ty[H3Start]);
    Select(ThickPen(DarkGreen));
    plan.Line(H4New, H4NewFoot);
    plan.Line(H3New, H3NewFoot);
    DrawLine(tx[H4Start], OriginY, tx[H4Start], tz[H4Start]);
    DrawLine(tx[H3Start], OriginY, tx[H3Start], tz[H3Start]);
    Select(ThickPen(Red));
    DrawLine(tx[H4Start], tz[H4Start], tx[H4End], tz[H4Start]);
    DrawLine(tx[H3Start], tz[H3Start], tx[H3End], tz[H3Start]);
    HorizontalsDots();
    front.Dot(H4Start, 2);
    front.Dot(H3Start, 2);
    LabelLeader(tx[H3FrontLabelPoint], tz[H3Start], -50, -40, -80);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[H4Start], tz[H4Start], -40, 4, "h''"}, {tx[H3FrontLabelPoint], tz[H3Start], -72, -63, "h''"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H4Start], tz[H4Start], -30, 14, "4"}, {tx[H3FrontLabelPoint], tz[H3Start], -62, -53, "3"}});
}

void FirstChangeClean() {
    ClearScreen();
    DrawGivenLines();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(H1NewX, H1NewY);
    Dot(H2NewX, H2NewY);
    Select(ThickPen(Teal));
    EllipseOutline({H1NewX, H1NewY}, SphereRadius);
    EllipseOutline({H2NewX, H2NewY}, SphereRadius);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Dot(H4New);
    plan.Dot(H3New);
    H34Lines();
    Line(ThinPen(Black), X1StartX, X1StartY, X1EndX, X1EndY);
    FirstViewMarks();
    H34Marks();
    LabelsOfLines(true);
    Text9_9Page1();
    Text9_9Page2();
    Text9_9Page4();
}

void NewAxisX2() {
    const Crossings x2StartCrossings = PointsAlong({X2ThroughX, X2ThroughY}, -1 / FFrontSlope, 90 * ScaleY);
    X2StartX = x2StartCrossings.a.x;
    X2StartY = x2StartCrossings.a.y;
    const Crossings x2EndCrossings = PointsAlong({X2ThroughX, X2ThroughY}, -1 / FFrontSlope, 190 * ScaleY);
    X2EndX = x2EndCrossings.b.x;
    X2EndY = x2EndCrossings.b.y;
    Line(ThinPen(Black), X2StartX, X2StartY, X2EndX, X2EndY);
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{X2EndX - 5 * ScaleX, X2EndY, 0, 0, "X"}});
    LabelsIn(BlackText, 14, Times, Regular, {{X2EndX, X2EndY, 10, 10, "2"}});
}

void FAsPoint() {
    const Crossings fNewCrossings = PointsAlong({X2ThroughX, X2ThroughY}, FFrontSlope, ty[F1] - OriginY);
    tx[FNew] = fNewCrossings.b.x;
    ty[FNew] = fNewCrossings.b.y;
    tx[FLinkPoint] = 0.91 * tx[F1] + 0.09 * tx[F2];
    tz[FLinkPoint] = 0.91 * tz[F1] + 0.09 * tz[F2];
    Line(ThinPen(Green), tx[FLinkPoint], ty[F1], tx[FLinkPoint], tz[FLinkPoint]);
    Select(ThickPen(Olive));
    DrawLine(tx[FLinkPoint], ty[F1], tx[FLinkPoint], OriginY);
    DrawLine(X2ThroughX, X2ThroughY, tx[FNew], ty[FNew]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    plan.Dot(FNew);
    Select(ColorBrush(White));
    Dot(tx[FLinkPoint], ty[F1], 2);
    Dot(tx[FLinkPoint] + 0.5 * ScaleX, tz[FLinkPoint], 2);
    ShelfStroke(tx[FNew], ty[FNew], -4, -25, 11);
    LabelsIn(BlackText, 20, Times, Italic, {{tx[FNew], ty[FNew], -4, -25, "f '"}});
}

void CylinderOfF() {
    tx[RMarkOnF] = tx[FNew] + SphereRadius * std::cos(3 * Pi / 4);
    ty[RMarkOnF] = ty[FNew] + SphereRadius * std::cos(3 * Pi / 4);
    Select(ThickPen(Teal));
    EllipseOutline({tx[FNew], ty[FNew]}, SphereRadius);
    Line(ThinPen(Black), tx[RMarkOnF], ty[RMarkOnF], tx[RMarkOnF] - 60 * ScaleX, ty[RMarkOnF]);
    LabelsIn(BlackText, 20, Times, Italic, {{tx[RMarkOnF], ty[RMarkOnF], -55, -23, "R"}});
}

void H3AndH4InSecondView() {
    for (int k = 0; k < 2; ++k) {
        const double z = tz[H4Start + k];
        plan.Set(H4EndNew + k, Meet({tx[H4End + k], z}, FFrontSlope, {X2ThroughX, X2ThroughY}, -1 / FFrontSlope));
        plan.Set(H4StartFoot + k, Meet({tx[H4Start + k], z}, FFrontSlope, {X2ThroughX, X2ThroughY}, -1 / FFrontSlope));
        const Crossings hStartNewCrossings = PointsAlong({tx[H4StartFoot + k], ty[H4StartFoot + k]}, FFrontSlope,
                                                         ty[H4Start + k] - OriginY);
        tx[H4StartNew + k] = hStartNewCrossings.b.x;
        ty[H4StartNew + k] = hStartNewCrossings.b.y;
        SecondViewLinks(k, ThinPen(Green), ThickPen(Olive));
        Line(ThickPen(Red), tx[H4EndNew + k], ty[H4EndNew + k], tx[H4StartNew + k], ty[H4StartNew + k]);
    }
    Select(ThinPen(Red));
    plan.Dots({H4Start, H3Start, H4End, H3End}, 2);
    front.Dot(H4Start, 2);
    front.Dot(H3Start, 2);
    plan.Dots({H4StartNew, H3StartNew, H4EndNew, H3EndNew}, 2);
    ShelfStroke(tx[H3StartNew], ty[H3StartNew], 7, -12, 19);
    ShelfStroke(tx[H4StartNew], ty[H4StartNew], 7, -12, 19);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[H3StartNew], ty[H3StartNew], 7, -12, "h'"}, {tx[H4StartNew], ty[H4StartNew], 7, -12, "h'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H3StartNew], ty[H3StartNew], 17, -2, "3"}, {tx[H4StartNew], ty[H4StartNew], 17, -2, "4"}});
}

void SecondChangeClean() {
    for (int k = 0; k < 2; ++k) SecondViewLinks(k, ThickPen(White), ThickPen(White));
    Select(ThickPen(White));
    DrawLine(tx[FLinkPoint], ty[F1], tx[FLinkPoint], tz[FLinkPoint]);
    DrawLine(tx[FLinkPoint], ty[F1], tx[FLinkPoint], OriginY);
    DrawLine(X2ThroughX, X2ThroughY, tx[FNew], ty[FNew]);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(tx[FLinkPoint], ty[F1], 2);
    Dot(tx[FLinkPoint] + 0.5 * ScaleX, tz[FLinkPoint], 2);
    plan.Dots({H4Start, H3Start, H4End, H3End}, 2);
    front.Dot(H4Start, 2);
    front.Dot(H3Start, 2);
    plan.Dots({H4StartNew, H3StartNew, H4EndNew, H3EndNew}, 2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    plan.Dot(FNew);
    Select(ThickPen(Teal));
    EllipseOutline({tx[FNew], ty[FNew]}, SphereRadius);
    H34Lines();
    plan.Line(H4EndNew, H4StartNew);
    plan.Line(H3EndNew, H3StartNew);
    Line(ThinPen(Black), X2StartX, X2StartY, X2EndX, X2EndY);
    DrawGivenLines();
    // What the white lines crossed: the first new view and the labels.
    Line(ThinPen(Black), X1StartX, X1StartY, X1EndX, X1EndY);
    FirstViewMarks();
    H34Marks();
    LabelsOfLines(true);
    Labels(20, Times, Regular, {{X2EndX - 5 * ScaleX, X2EndY, 0, 0, "X"}});
    LabelsIn(BlackText, 14, Times, Regular, {{X2EndX, X2EndY, 10, 10, "2"}});
    ShelfStroke(tx[FNew], ty[FNew], -4, -25, 11);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[FNew], ty[FNew], -4, -25, "f '"}, {tx[RMarkOnF], ty[RMarkOnF], -55, -23, "R"}});
    ShelfStroke(tx[H3StartNew], ty[H3StartNew], 7, -12, 19);
    ShelfStroke(tx[H4StartNew], ty[H4StartNew], 7, -12, 19);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[H3StartNew], ty[H3StartNew], 7, -12, "h'"}, {tx[H4StartNew], ty[H4StartNew], 7, -12, "h'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[H3StartNew], ty[H3StartNew], 17, -2, "3"}, {tx[H4StartNew], ty[H4StartNew], 17, -2, "4"}});
}

void CentresInSecondView() {
    const double hSlope = Slope(tx[H4EndNew], ty[H4EndNew], tx[H4StartNew], ty[H4StartNew]);
    for (int k = 0; k < 2; ++k) {
        const Crossings centresNew = IntersectLineCircle({tx[FNew], ty[FNew]}, SphereRadius,
                                                         {tx[H4EndNew + k], ty[H4EndNew + k]}, hSlope);
        tx[Centre1New + k] = centresNew.a.x + (k == 0 ? 2 * ScaleX : 0);
        ty[Centre1New + k] = centresNew.a.y;
        tx[Centre2New + k] = centresNew.b.x;
        ty[Centre2New + k] = centresNew.b.y;
    }
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    plan.Dots({Centre1New, Centre3New, Centre2New, Centre4New});
    ShelfStroke(tx[Centre1New], ty[Centre1New], -2, -19, 10);
    ShelfStroke(tx[Centre2New], ty[Centre2New], 3, 5, 15);
    ShelfStroke(tx[Centre3New], ty[Centre3New], -14, -16, -2);
    ShelfStroke(tx[Centre4New], ty[Centre4New], 2, -17, 12);
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[Centre1New], ty[Centre1New], -2, -19, "1'"},
              {tx[Centre2New], ty[Centre2New], 3, 5, "2'"},
              {tx[Centre3New], ty[Centre3New], -14, -16, "3'"},
              {tx[Centre4New], ty[Centre4New], 2, -17, "4'"}});
    Text9_9Page5(0);
}

void CentresCarriedBack() {
    for (int j : {Centre1New, Centre2New, Centre3New, Centre4New}) {
        const int h = (j == Centre1New || j == Centre2New) ? H4Start : H3Start;
        front.Set(j + NewToCentre, Meet(plan.Stored(j), FFrontSlope, {0, tz[h]}, 0));
        ty[j + NewToCentre] = ty[h] + (tx[j + NewToCentre] - tx[h]) * HPlanSlope;
        Select(ThinPen(DarkGreen));
        Path({{tx[j], ty[j]}, {tx[j + NewToCentre], tz[j + NewToCentre]}, {tx[j + NewToCentre], ty[j + NewToCentre]}});
        Select(ThinPen(Red));
        front.Dot(j + NewToCentre);
        plan.Dot(j + NewToCentre);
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
