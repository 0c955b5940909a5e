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

const TextLine Page1Lines[] = {{505, 10, "найти  центр  сферы  радиуса"}};
// The comma after R, moved as R is in the middle bands.
const TextLine Page1Comma[] = {{757, 8, ","}};
const TextLine Page1Question[] = {
    {440, 30, "касающейся  трёх  данных  прямых."},
    {450, 50, "Сколько  решений  имеет  задача?"},
};
const PageBlock Page1Rest[] = {
    {.height = PageBody, .colour = BlackText, .lines = Page1Comma, .shift = WholeShift(0, 0, -8, 0, 0)},
    {.height = PageBody, .colour = BlackText, .lines = Page1Question},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Rest,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText};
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
    {433, 335, "диуса"},
    {508, 335, ".  Отсюда  находим  обра-"},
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
    {433, 295, "стью  того  же  самого  радиуса"},
    {698, 295, "."},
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
const PageDescription Page2 = {
    .height = PageBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true, .colourAfter = BlueText};
MORLIN_PAGE("9.9", Page2);
const PageDescription Page3 = {
    .height = PageBody, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true, .colourAfter = BlueText};
MORLIN_PAGE("9.9", Page3);
const PageDescription Page4 = {
    .height = PageBody, .colour = BlackText, .lines = Page4Lines, .setsTextFontHeight = true, .colourAfter = BlueText};
MORLIN_PAGE("9.9", Page4);
const PageDescription Page5High = {
    .height = PageBody, .colour = BlackText, .lines = Page5LinesHigh, .setsTextFontHeight = true};
MORLIN_PAGE("9.9", Page5High);
const PageDescription Page5Low = {
    .height = PageBody, .colour = BlackText, .lines = Page5LinesLow, .setsTextFontHeight = true};
MORLIN_PAGE("9.9", Page5Low);
double Shift(double k) { return BandShift(0, 0, k, 0, 0); }

// The point table holds device pixels: the horizontal view (tx, ty) and the
// frontal one (tx, tz).
const Drawing plan(DevicePixels), front(DevicePixels, tx, tz);
// Points of the table in the new views keep their y in ty.
void MeetP(int m, double x1, double y1, double k1, double x2, double y2, double k2) {
    plan.Set(m, Meet({x1, y1}, k1, {x2, y2}, k2));
}

void ShelfStroke(double x, double y, double dx1, double dy, double dx2) {
    Line(ThinPen(0), x + dx1 * ScaleX, y + dy * ScaleY, x + dx2 * ScaleX, y + dy * ScaleY);
}
void LabelLeader(double x, double y, double dx, double dy, double dx2) {
    Select(ThinPen(0));
    Path({{x, y}, {x + dx * ScaleX, y + dy * ScaleY}, {x + dx2 * ScaleX, y + dy * ScaleY}});
}

void LabelsOfLines(bool axisName) {
    LabelsIn(BlackText, 20, 0, 3, {{tx[1], tz[1], 11, -50, "f ''"},
            {tx[4], tz[4], 5, -12, "h''"},
            {tx[6], tz[6], 5, 3, "h''"},
            {tx[1], ty[1], 2, 3, "f '"},
            {tx[4], ty[4], -15, -36, "h'"},
            {tx[6], ty[6], -55, -30, "h'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[4], tz[4], 15, -2, "1"},
         {tx[6], tz[6], 15, 13, "2"},
         {tx[4], ty[4], -5, -26, "1"},
         {tx[6], ty[6], -45, -20, "2"}});
    if (axisName) Labels(20, 0, 0, {{8 * ScaleX, OriginY - 20 * ScaleY, 0, 0, "X"}});
}

// The labels and strokes of the first new view and of h3, h4 (steps 2-8).
void FirstViewMarks() {
    Labels(20, 0, 0, {{X1StartX, X1StartY, -5, 3, "X"}});
    LabelsIn(BlackText, 14, 0, 0, {{X1StartX, X1StartY, 10, 13, "1"}});
    ShelfStroke(H1NewX, H1NewY, 8, -12, 25);
    ShelfStroke(H2NewX, H2NewY, 5, 3, 22);
    LabelsIn(BlackText, 20, 0, 3, {{H1NewX, H1NewY, 8, -12, "h''"}, {H2NewX, H2NewY, 5, 3, "h''"}});
    LabelsIn(BlackText, 14, 0, 0, {{H1NewX, H1NewY, 18, -2, "1"}, {H2NewX, H2NewY, 15, 13, "2"}});
    LabelLeader(tx[50], ty[50], 30, 30, 50);
    LabelLeader(tx[51], ty[51], 30, 20, 50);
    LabelsIn(BlackText, 20, 0, 3, {{tx[50], ty[50], 35, 10, "R"}, {tx[51], ty[51], 35, 0, "R"}});
    LabelLeader(tx[11], ty[11], 60, -60, 85);
    ShelfStroke(tx[11], ty[11], 65, -84, 82);
    ShelfStroke(tx[12], ty[12], 3, 5, 20);
    LabelsIn(BlackText, 20, 0, 3, {{tx[11], ty[11], 65, -84, "h''"}, {tx[12], ty[12], 3, 5, "h''"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[11], ty[11], 76, -74, "4"}, {tx[12], ty[12], 13, 15, "3"}});
}
void H34Marks() {
    LabelLeader(tx[60], ty[60], 70, -40, 98);
    LabelLeader(tx[61], ty[61], -50, 40, -80);
    LabelsIn(BlackText, 20, 0, 3, {{tx[60], ty[60], 77, -63, "h'"}, {tx[61], ty[61], -72, 17, "h'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[60], ty[60], 87, -53, "4"}, {tx[61], ty[61], -62, 27, "3"}});
    LabelLeader(tx[62], tz[14], -50, -40, -80);
    LabelsIn(BlackText, 20, 0, 3, {{tx[13], tz[13], -40, 4, "h''"}, {tx[62], tz[14], -72, -63, "h''"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[13], tz[13], -30, 14, "4"}, {tx[62], tz[14], -62, -53, "3"}});
}
void H34Lines() {
    Select(ThickPen(9));
    DrawLine(tx[13], ty[13], tx[15], OriginY);
    DrawLine(tx[14], ty[14], tx[16], OriginY);
    DrawLine(tx[13], tz[13], tx[15], tz[13]);
    DrawLine(tx[14], tz[14], tx[16], tz[14]);
}
void SphereCentreLabels() {
    LabelsIn(BlackText, 16, 0, 0, {{tx[31], tz[31], 4, 2, "1''"},
           {tx[33], tz[33], 4, 2, "2''"},
           {tx[32], tz[32], -17, 2, "3''"},
           {tx[34], tz[34], -9, -17, "4''"},
           {tx[31], ty[31], -5, 2, "1'"},
           {tx[33], ty[33], 6, -12, "2'"},
           {tx[32], ty[32], -7, 3, "3'"},
           {tx[34], ty[34], -7, 3, "4'"}});
}

// Step 13's construction for h4 (k = 0) or h3 (k = 1), in the given pens.
void SecondViewLinks(int k, Pen linkPen, Pen depthPen) {
    const int end = 15 + k, mid = 13 + k, a = 21 + k, b = 23 + k, c = 25 + k;
    const double z = tz[13 + k];
    Select(linkPen);
    Path({{tx[end], OriginY}, {tx[end], z}, {tx[a], ty[a]}});
    Path({{tx[mid], OriginY}, {tx[mid], z}, {tx[b], ty[b]}});
    Select(depthPen);
    DrawLine(tx[mid], ty[mid], tx[mid], OriginY);
    plan.Line(b, c);
}

void DrawGivenLines() {
    ProjectionAxis(OriginX);
    Select(ThickPen(4));
    for (int i : {1, 3, 5}) {
        DrawLine(tx[i], tz[i], tx[i + 1], tz[i + 1]);
        DrawLine(tx[i], ty[i], tx[i + 1], ty[i + 1]);
    }
}

}  // namespace

// The heading and the name R stand at float products of the scale and are
// written before the statement's lines.
void Text9_9Page1() {
    if (TextHidden == 1) return;
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), 0, 0}, 440 * ScaleX, 10 * ScaleY, "Задача:");
    PrintPiece({Trunc(23 * ScaleY), 0, 3}, Trunc(739 * ScaleX + Shift(-6)), 8 * ScaleY, "R");
    PrintPage(Page1);
}

// The rule, the blue "Решение:" and R at the float product of the scale,
// then the body.
void Text9_9Page2() {
    if (TextHidden) return;
    Line(ThinPen(4), 433 * ScaleX, 75 * ScaleY, 800 * ScaleX, 75 * ScaleY);
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), 0, 0}, 433 * ScaleX, 83 * ScaleY, "Решение:");
    PrintPiece({ScaledFontHeight(23), 0, 3}, Trunc(755 * ScaleX + Shift(-10)), 101 * ScaleY, "R.");
    PrintPage(Page2);
    Select(ThinPen(4));
}

// The blue number and R at the float product of the scale, then the body.
void Text9_9Page3() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), 0, 0}, 433 * ScaleX, 195 * ScaleY, "1)");
    PrintPiece({ScaledFontHeight(23), 0, 3}, 488 * ScaleX, 333 * ScaleY, "R");
    PrintPage(Page3);
}

// The panel over step 1, the blue number and R at the float product of
// the scale, then the body.
void Text9_9Page4() {
    if (TextHidden) return;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(430 * ScaleX), Trunc(190 * ScaleY), ScreenWidth, ScreenHeight);
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), 0, 0}, 433 * ScaleX, 195 * ScaleY, "2)");
    PrintPiece({ScaledFontHeight(23), 0, 3}, 680 * ScaleX, 293 * ScaleY, "R");
    PrintPage(Page4);
}

void Text9_9Page5(int high) { PrintPage(high ? Page5High : Page5Low); }

namespace {

void Step0() {
    SetCaption("    9.9  Касающаяся  прямых  сфера");
    OriginX = 390 * ScaleX;
    OriginY = 275 * ScaleY;
    SphereRadius = 44 * ScaleY;
    const double pts[6][3] = {{60, 248, 323}, {185, 98, 323}, {134, 200, 287},
                              {260, 200, 389}, {104, 218, 347}, {248, 218, 0}};
    for (int i = 0; i < 6; ++i) StoreViewPoint(i + 1, pts[i][0], pts[i][2], pts[i][1]);
    HPlanSlope = (ty[4] - ty[3]) / (tx[4] - tx[3]);
    ty[6] = ty[5] + (tx[6] - tx[5]) * HPlanSlope;
    FFrontSlope = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    X1ThroughX = tx[6];
    X1ThroughY = ty[6];
    X2ThroughX = tx[2];
    X2ThroughY = tz[2];
    LabelsOfLines(true);
    DrawGivenLines();
    Text9_9Page1();
}

void Step1() {
    Text9_9Page2();
}

void Step2() {
    const Crossings onCircle = IntersectLineCircle(X1ThroughX, X1ThroughY, 70 * ScaleY, X1ThroughX, X1ThroughY, -1 / HPlanSlope);
    X1StartX = onCircle.a.x;
    X1StartY = onCircle.a.y;
    const Crossings onCircle2 = IntersectLineCircle(X1ThroughX, X1ThroughY, 150 * ScaleY, X1ThroughX, X1ThroughY, -1 / HPlanSlope);
    X1EndX = onCircle2.b.x;
    X1EndY = onCircle2.b.y;
    Line(ThinPen(0), X1StartX, X1StartY, X1EndX, X1EndY);
    SelectTextColour(BlackText);
    Labels(20, 0, 0, {{X1StartX, X1StartY, -5, 3, "X"}});
    LabelsIn(BlackText, 14, 0, 0, {{X1StartX, X1StartY, 10, 13, "1"}});
    Text9_9Page3();
}

void Step3() {
    const Pt p15 = Meet(plan.Stored(4), HPlanSlope, {X1ThroughX, X1ThroughY}, -1 / HPlanSlope);
    H1FootX = p15.x;
    H1FootY = p15.y;
    const Pt p17 = Meet(plan.Stored(6), HPlanSlope, {X1ThroughX, X1ThroughY}, -1 / HPlanSlope);
    H2FootX = p17.x;
    H2FootY = p17.y;
    const Crossings onCircle = IntersectLineCircle(H1FootX, H1FootY, OriginY - tz[4], H1FootX, H1FootY, HPlanSlope);
    H1NewX = onCircle.b.x;
    H1NewY = onCircle.b.y;
    const Crossings onCircle2 = IntersectLineCircle(H2FootX, H2FootY, OriginY - tz[6], H2FootX, H2FootY, HPlanSlope);
    H2NewX = onCircle2.b.x;
    H2NewY = onCircle2.b.y;
    Select(ThickPen(2));
    DrawLine(tx[3], tz[3], tx[3], OriginY);
    DrawLine(tx[5], tz[5], tx[5], OriginY);
    DrawLine(H1NewX, H1NewY, H1FootX, H1FootY);
    DrawLine(H2NewX, H2NewY, H2FootX, H2FootY);
    Select(ThinPen(10));
    DrawLine(tx[3], ty[3], tx[3], OriginY);
    DrawLine(tx[5], ty[5], tx[5], OriginY);
    DrawLine(H1FootX, H1FootY, tx[4], ty[4]);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(H1NewX, H1NewY);
    Dot(H2NewX, H2NewY);
    Select(ColorBrush(14));
    front.Dot(3, 2);
    front.Dot(5, 2);
    plan.Dot(3, 2);
    plan.Dot(5, 2);
    ShelfStroke(H1NewX, H1NewY, 8, -12, 25);
    ShelfStroke(H2NewX, H2NewY, 5, 3, 22);
    LabelsIn(BlackText, 20, 0, 3, {{H1NewX, H1NewY, 8, -12, "h''"}, {H2NewX, H2NewY, 5, 3, "h''"}});
    LabelsIn(BlackText, 14, 0, 0, {{H1NewX, H1NewY, 18, -2, "1"}, {H2NewX, H2NewY, 15, 13, "2"}});
}

void Step4() {
    const double c = std::cos(Pi / 4);
    tx[50] = H1NewX + SphereRadius * c;
    ty[50] = H1NewY + SphereRadius * c;
    tx[51] = H2NewX + SphereRadius * c;
    ty[51] = H2NewY + SphereRadius * c;
    Select(ThickPen(6));
    EllipseOutline({H1NewX, H1NewY}, SphereRadius);
    EllipseOutline({H2NewX, H2NewY}, SphereRadius);
    LabelLeader(tx[50], ty[50], 30, 30, 50);
    LabelLeader(tx[51], ty[51], 30, 20, 50);
    LabelsIn(BlackText, 20, 0, 3, {{tx[50], ty[50], 35, 10, "R"}, {tx[51], ty[51], 35, 0, "R"}});
}

void Step5() {
    const Crossings meet = IntersectCircles(H1NewX, H1NewY, SphereRadius, H2NewX, H2NewY, SphereRadius);
    tx[11] = meet.a.x;
    ty[11] = meet.a.y;
    tx[12] = meet.b.x;
    ty[12] = meet.b.y;
    LabelLeader(tx[11], ty[11], 60, -60, 85);
    ShelfStroke(tx[11], ty[11], 65, -84, 82);
    ShelfStroke(tx[12], ty[12], 3, 5, 20);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    plan.Dot(11);
    plan.Dot(12);
    LabelsIn(BlackText, 20, 0, 3, {{tx[11], ty[11], 65, -84, "h''"}, {tx[12], ty[12], 3, 5, "h''"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[11], ty[11], 76, -74, "4"}, {tx[12], ty[12], 13, 15, "3"}});
}

void Step6() {
    Select(ThinPen(14));
    DrawLine(tx[3], ty[3], tx[3], OriginY);
    DrawLine(tx[5], ty[5], tx[5], OriginY);
    DrawLine(H1FootX, H1FootY, tx[4], ty[4]);
    // The white lines cut the axis, h1' and X1: they are drawn again.
    DrawGivenLines();
    Line(ThinPen(0), X1StartX, X1StartY, X1EndX, X1EndY);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(H1NewX, H1NewY);
    Dot(H2NewX, H2NewY);
    Select(ColorBrush(14));
    plan.Dot(3, 2);
    plan.Dot(5, 2);
    LabelsOfLines(true);
}

// The points 11 and 12 (red) and the ends 13 to 16 of the horizontals h3
// and h4 (white) in the plan.
void HorizontalsDots() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    plan.Dot(11);
    plan.Dot(12);
    Select(ColorBrush(14));
    plan.Dots({13, 14, 15, 16}, 2);
}

void Step7() {
    MeetP(13, tx[11], ty[11], HPlanSlope, X1ThroughX - 80 * ScaleX, X1ThroughY, -1 / HPlanSlope);
    MeetP(14, tx[12], ty[12], HPlanSlope, X1ThroughX - 85 * ScaleX, X1ThroughY, -1 / HPlanSlope);
    MeetP(15, tx[11], ty[11], HPlanSlope, 0, OriginY, 0);
    MeetP(16, tx[12], ty[12], HPlanSlope, 0, OriginY, 0);
    for (int i : {15, 16}) ty[i] = OriginY;
    tx[60] = 0.7 * tx[13] + 0.3 * tx[15];
    ty[60] = 0.7 * ty[13] + 0.3 * ty[15];
    tx[61] = 0.8 * tx[14] + 0.2 * tx[16];
    ty[61] = 0.8 * ty[14] + 0.2 * ty[16];
    Select(ThinPen(10));
    plan.Line(13, 11);
    plan.Line(14, 12);
    Select(ThickPen(9));
    plan.Line(13, 15);
    plan.Line(14, 16);
    HorizontalsDots();
    LabelLeader(tx[60], ty[60], 70, -40, 98);
    LabelLeader(tx[61], ty[61], -50, 40, -80);
    LabelsIn(BlackText, 20, 0, 3, {{tx[60], ty[60], 77, -63, "h'"}, {tx[61], ty[61], -72, 17, "h'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[60], ty[60], 87, -53, "4"}, {tx[61], ty[61], -62, 27, "3"}});
}

void Step8() {
    MeetP(31, tx[11], ty[11], HPlanSlope, X1ThroughX, X1ThroughY, -1 / HPlanSlope);
    MeetP(32, tx[12], ty[12], HPlanSlope, X1ThroughX, X1ThroughY, -1 / HPlanSlope);
    // The heights of h4 and h3: their distances from X1 in the new view.
    const double height4 = std::hypot(tx[11] - tx[31], ty[11] - ty[31]);
    const double height3 = std::hypot(tx[12] - tx[32], ty[12] - ty[32]);
    tz[13] = tz[15] = OriginY - height4;
    tz[14] = tz[16] = OriginY - height3;
    tx[62] = 0.2 * tx[14] + 0.8 * tx[16];
    Select(ThinPen(10));
    DrawLine(tx[13], OriginY, tx[13], ty[13]);
    DrawLine(tx[14], OriginY, tx[14], ty[14]);
    Select(ThickPen(2));
    plan.Line(11, 31);
    plan.Line(12, 32);
    DrawLine(tx[13], OriginY, tx[13], tz[13]);
    DrawLine(tx[14], OriginY, tx[14], tz[14]);
    Select(ThickPen(9));
    DrawLine(tx[13], tz[13], tx[15], tz[13]);
    DrawLine(tx[14], tz[14], tx[16], tz[14]);
    HorizontalsDots();
    front.Dot(13, 2);
    front.Dot(14, 2);
    LabelLeader(tx[62], tz[14], -50, -40, -80);
    LabelsIn(BlackText, 20, 0, 3, {{tx[13], tz[13], -40, 4, "h''"}, {tx[62], tz[14], -72, -63, "h''"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[13], tz[13], -30, 14, "4"}, {tx[62], tz[14], -62, -53, "3"}});
}

void Step9() {
    ClearScreen();
    DrawGivenLines();
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(H1NewX, H1NewY);
    Dot(H2NewX, H2NewY);
    Select(ThickPen(6));
    EllipseOutline({H1NewX, H1NewY}, SphereRadius);
    EllipseOutline({H2NewX, H2NewY}, SphereRadius);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    plan.Dot(11);
    plan.Dot(12);
    H34Lines();
    Line(ThinPen(0), X1StartX, X1StartY, X1EndX, X1EndY);
    FirstViewMarks();
    H34Marks();
    LabelsOfLines(true);
    Text9_9Page1();
    Text9_9Page2();
    Text9_9Page4();
}

void Step10() {
    const Crossings onCircle = IntersectLineCircle(X2ThroughX, X2ThroughY, 90 * ScaleY, X2ThroughX, X2ThroughY, -1 / FFrontSlope);
    X2StartX = onCircle.a.x;
    X2StartY = onCircle.a.y;
    const Crossings onCircle2 = IntersectLineCircle(X2ThroughX, X2ThroughY, 190 * ScaleY, X2ThroughX, X2ThroughY, -1 / FFrontSlope);
    X2EndX = onCircle2.b.x;
    X2EndY = onCircle2.b.y;
    Line(ThinPen(0), X2StartX, X2StartY, X2EndX, X2EndY);
    SelectTextColour(BlackText);
    Labels(20, 0, 0, {{X2EndX - 5 * ScaleX, X2EndY, 0, 0, "X"}});
    LabelsIn(BlackText, 14, 0, 0, {{X2EndX, X2EndY, 10, 10, "2"}});
}

void Step11() {
    const Crossings onCircle = IntersectLineCircle(X2ThroughX, X2ThroughY, ty[1] - OriginY, X2ThroughX, X2ThroughY, FFrontSlope);
    tx[20] = onCircle.b.x;
    ty[20] = onCircle.b.y;
    tx[63] = 0.91 * tx[1] + 0.09 * tx[2];
    tz[63] = 0.91 * tz[1] + 0.09 * tz[2];
    Line(ThinPen(10), tx[63], ty[1], tx[63], tz[63]);
    Select(ThickPen(3));
    DrawLine(tx[63], ty[1], tx[63], OriginY);
    DrawLine(X2ThroughX, X2ThroughY, tx[20], ty[20]);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    plan.Dot(20);
    Select(ColorBrush(14));
    Dot(tx[63], ty[1], 2);
    Dot(tx[63] + 0.5 * ScaleX, tz[63], 2);
    ShelfStroke(tx[20], ty[20], -4, -25, 11);
    LabelsIn(BlackText, 20, 0, 3, {{tx[20], ty[20], -4, -25, "f '"}});
}

void Step12() {
    tx[64] = tx[20] + SphereRadius * std::cos(3 * Pi / 4);
    ty[64] = ty[20] + SphereRadius * std::cos(3 * Pi / 4);
    Select(ThickPen(6));
    EllipseOutline({tx[20], ty[20]}, SphereRadius);
    Line(ThinPen(0), tx[64], ty[64], tx[64] - 60 * ScaleX, ty[64]);
    LabelsIn(BlackText, 20, 0, 3, {{tx[64], ty[64], -55, -23, "R"}});
}

void Step13() {
    for (int k = 0; k < 2; ++k) {
        const double z = tz[13 + k];
        MeetP(21 + k, tx[15 + k], z, FFrontSlope, X2ThroughX, X2ThroughY, -1 / FFrontSlope);
        MeetP(23 + k, tx[13 + k], z, FFrontSlope, X2ThroughX, X2ThroughY, -1 / FFrontSlope);
        const Crossings onCircle = IntersectLineCircle(tx[23 + k], ty[23 + k], ty[13 + k] - OriginY, tx[23 + k], ty[23 + k], FFrontSlope);
        tx[25 + k] = onCircle.b.x;
        ty[25 + k] = onCircle.b.y;
        SecondViewLinks(k, ThinPen(10), ThickPen(3));
        Line(ThickPen(9), tx[21 + k], ty[21 + k], tx[25 + k], ty[25 + k]);
    }
    Select(ThinPen(9));
    plan.Dots({13, 14, 15, 16}, 2);
    front.Dot(13, 2);
    front.Dot(14, 2);
    plan.Dots({25, 26, 21, 22}, 2);
    ShelfStroke(tx[26], ty[26], 7, -12, 19);
    ShelfStroke(tx[25], ty[25], 7, -12, 19);
    LabelsIn(BlackText, 20, 0, 3, {{tx[26], ty[26], 7, -12, "h'"}, {tx[25], ty[25], 7, -12, "h'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[26], ty[26], 17, -2, "3"}, {tx[25], ty[25], 17, -2, "4"}});
}

void Step14() {
    for (int k = 0; k < 2; ++k) SecondViewLinks(k, ThickPen(14), ThickPen(14));
    Select(ThickPen(14));
    DrawLine(tx[63], ty[1], tx[63], tz[63]);
    DrawLine(tx[63], ty[1], tx[63], OriginY);
    DrawLine(X2ThroughX, X2ThroughY, tx[20], ty[20]);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(tx[63], ty[1], 2);
    Dot(tx[63] + 0.5 * ScaleX, tz[63], 2);
    plan.Dots({13, 14, 15, 16}, 2);
    front.Dot(13, 2);
    front.Dot(14, 2);
    plan.Dots({25, 26, 21, 22}, 2);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    plan.Dot(20);
    Select(ThickPen(6));
    EllipseOutline({tx[20], ty[20]}, SphereRadius);
    H34Lines();
    plan.Line(21, 25);
    plan.Line(22, 26);
    Line(ThinPen(0), X2StartX, X2StartY, X2EndX, X2EndY);
    DrawGivenLines();
    // What the white lines crossed: the first new view and the labels.
    Line(ThinPen(0), X1StartX, X1StartY, X1EndX, X1EndY);
    FirstViewMarks();
    H34Marks();
    LabelsOfLines(true);
    Labels(20, 0, 0, {{X2EndX - 5 * ScaleX, X2EndY, 0, 0, "X"}});
    LabelsIn(BlackText, 14, 0, 0, {{X2EndX, X2EndY, 10, 10, "2"}});
    ShelfStroke(tx[20], ty[20], -4, -25, 11);
    LabelsIn(BlackText, 20, 0, 3, {{tx[20], ty[20], -4, -25, "f '"}, {tx[64], ty[64], -55, -23, "R"}});
    ShelfStroke(tx[26], ty[26], 7, -12, 19);
    ShelfStroke(tx[25], ty[25], 7, -12, 19);
    LabelsIn(BlackText, 20, 0, 3, {{tx[26], ty[26], 7, -12, "h'"}, {tx[25], ty[25], 7, -12, "h'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[26], ty[26], 17, -2, "3"}, {tx[25], ty[25], 17, -2, "4"}});
}

void Step15() {
    const double hSlope = Slope(tx[21], ty[21], tx[25], ty[25]);
    for (int k = 0; k < 2; ++k) {
        const Crossings onCircle = IntersectLineCircle(tx[20], ty[20], SphereRadius, tx[21 + k], ty[21 + k], hSlope);
        tx[27 + k] = onCircle.a.x + (k == 0 ? 2 * ScaleX : 0);
        ty[27 + k] = onCircle.a.y;
        tx[29 + k] = onCircle.b.x;
        ty[29 + k] = onCircle.b.y;
    }
    Select(ThinPen(9));
    Select(ColorBrush(14));
    plan.Dots({27, 28, 29, 30});
    ShelfStroke(tx[27], ty[27], -2, -19, 10);
    ShelfStroke(tx[29], ty[29], 3, 5, 15);
    ShelfStroke(tx[28], ty[28], -14, -16, -2);
    ShelfStroke(tx[30], ty[30], 2, -17, 12);
    LabelsIn(BlackText, 16, 0, 0, {{tx[27], ty[27], -2, -19, "1'"},
           {tx[29], ty[29], 3, 5, "2'"},
           {tx[28], ty[28], -14, -16, "3'"},
           {tx[30], ty[30], 2, -17, "4'"}});
    Text9_9Page5(0);
}

void Step16() {
    for (int j : {27, 29, 28, 30}) {
        const int h = (j == 27 || j == 29) ? 13 : 14;
        front.Set(j + 4, Meet(plan.Stored(j), FFrontSlope, {0, tz[h]}, 0));
        ty[j + 4] = ty[h] + (tx[j + 4] - tx[h]) * HPlanSlope;
        Select(ThinPen(2));
        Path({{tx[j], ty[j]}, {tx[j + 4], tz[j + 4]}, {tx[j + 4], ty[j + 4]}});
        Select(ThinPen(9));
        front.Dot(j + 4);
        plan.Dot(j + 4);
    }
    plan.Dots({27, 28, 29, 30});
    SphereCentreLabels();
}

void Step17() {
    ClearScreen();
    DrawGivenLines();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int i : {31, 32, 33, 34}) {
        front.Dot(i);
        plan.Dot(i);
    }
    LabelsOfLines(false);
    SphereCentreLabels();
    Text9_9Page1();
    Text9_9Page2();
    Text9_9Page5(1);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17,
};

}  // namespace

void Illustration9_9() { RunStep(Steps); }
