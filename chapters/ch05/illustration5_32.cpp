// Illustration 5.32: the segments from a point A to a line m inclined to m
// at 65 degrees.  The plane of A and m is made projecting by a new axis X1
// normal to the frontal f'' through A, then level by a second axis X2
// parallel to its edge view; in the second new view the plane shows in true
// shape and the two segments at 65 degrees are drawn there, then carried
// back through the first new view to m'' and m'.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_32 {
double SlopeM2, SlopeAB2, SlopeAC2;
}  // namespace ill5_32

using namespace ill5_32;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of m'' and m', of the frontal f'' through A (the axis X1 runs
// perpendicular to it) and of the plane's edge view in the first new view
// (the axis X2 runs parallel to it).
double SlopeMf, SlopeMh, SlopeF, SlopeEdge;

void Blue(double x, double y) { Dots(ThinPen(4), ColorBrush(4), {{x, y}}); }
void White(double x, double y) { Dots(ThinPen(4), ColorBrush(14), {{x, y}}); }
void MeetAt(int i, double x1, double y1, double k1, double x2, double y2, double k2) {
    front.Set(i, Meet({x1, y1}, k1, {x2, y2}, k2));
}
// Point i at distance r from point c (tx, tz) along slope k, larger or
// smaller x.
void AlongAt(int i, int c, double r, double k, bool larger) {
    const Crossings ends = IntersectLineCircle(tx[c], tz[c], r, tx[c], tz[c], k);
    tx[i] = larger ? ends.b.x : ends.a.x;
    tz[i] = larger ? ends.b.y : ends.a.y;
}
void FrontLine(int i, int j) { front.Line(i, j); }

// The x correction of both pages: -15 pixels up to ScaleY 1.15.
double PageShift32() { return ScaleY <= 1.15 ? -15.0 : 0.0; }

const TextLine Page1Heading[] = {{385, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {450, 20, "Соединить  точку  A  с  прямой  m"},
    {450, 40, "отрезком  под  углом  к  m:"},
};
const char* const Page1Formula = "a  =  65  .";

const TextPiece Page2Lines[] = {
    {385, 630, 80, "переводим  в"},
    {385, 385, 100, "положение  уровня  и  строим  отрезки."},
};
const TextPiece Page2First[] = {{400, 400, 80, "Плоскость"}};
const TextPiece Page2Name[] = {{400, 574, 78, "(A, m)"}};
const TextPiece Page2Sigma[] = {{400, 560, 78, "S"}};

// Both pages stand 15 pixels left up to ScaleY 1.15 (PageShift32).
constexpr ShiftRule Shift32 = {-15};
// The task: the heading in blue, the lines in black, the angle in the
// Symbol face at its own correction of the band; its degree ring follows
// (Text5_32Page1).
const TextPiece Page1Angle[] = {{450, 697, 40, Page1Formula}};
const PageBlock Page1Rows[] = {
    {.height = Body5_28, .colour = BlackText, .lines = Page1Lines, .shift = Shift32},
    {.height = Body5_28, .colour = BlackText, .face = 1, .shift = WholeShift(-5, -2, -2, -7, 0), .pieces = Page1Angle}};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .shift = Shift32,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true};
// The first word 5 pixels further left, the rest as page 1.
const PageBlock Page2Rows[] = {{.height = Body5_28, .colour = BlackText, .shift = Shift32, .pieces = Page2Name},
                               {.height = Body5_28, .colour = BlackText, .shift = Shift32, .pieces = Page2Lines},
                               {.height = FixedHeight(23), .colour = BlackText, .face = 1, .shift = Shift32, .pieces = Page2Sigma}};
const PageDescription Page2 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = {},
                               .shift = {-20},
                               .pieces = Page2First,
                               .runs = Page2Rows,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.32", Page1);
MORLIN_PAGE("5.32", Page2);

// The final picture: m'' and m', the two solutions, the points and labels.
void DrawFinal32() {
    Select(ThickPen(4));
    front.Line(0, 1);
    plan.Line(0, 1);
    Select(ThickPen(9));
    plan.Line(2, 38);
    plan.Line(2, 39);
    front.Line(2, 38);
    front.Line(2, 39);
    White(tx[39], tz[39]);
    White(tx[38], tz[38]);
    White(tx[38], ty[38]);
    White(tx[39], ty[39]);
    Blue(tx[2], tz[2]);
    Blue(tx[2], ty[2]);
    Labels(19, 0, 3, {{tx[2], tz[2], -2, 1, "A''"},    {tx[2], ty[2], 8, -10, "A'"},
                      {tx[1], tz[1], -30, -5, "m''"},  {tx[1], ty[1], -30, -7, "m'"},
                      {tx[38], tz[38], -19, -15, "B''"}, {tx[39], tz[39], -22, -12, "C''"},
                      {tx[38], ty[38], -22, -5, "B'"},  {tx[39], ty[39], -22, -5, "C'"}});
}

}  // namespace

void Text5_32Page1() {
    const double shift = PageShift32();
    if (!PrintPage(Page1)) return;
    const PageFont sign = {TextFontHeight, 1, 0};
    const double x = Trunc(PageX(450, 697) + shift + Trunc(BandShift(10, -2, -2, -7, 0)));
    // The degree ring after 65, at its own place or just clear of the 65.
    double ring = PageX(450, 753) + shift + Trunc(BandShift(12, -2, -2, -5, 0));
    const double after = RingAfterNumber(sign, x, "a  =  65", 3 * ScaleY, 1);
    if (ring < after) ring = after;
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Dot(Trunc(ring), DevY(46), FloatScaled{3});
}

// Takes its x correction itself, so that it stands right even when the first
// page was hidden and printed nothing.
void Text5_32Page2() {
    const double shift = PageShift32();
    if (!PrintPage(Page2)) return;
    Line(ThinPen(4), Trunc(385 * ScaleX + shift), DevY(70), ScreenWidth, DevY(70));
}

namespace {

void Step0() {
    SetCaption("   5.32  Соединить  точку  с  прямой  отрезком");
    OriginY = 350 * ScaleY;
    StoreAxisPoint(0, 40, 30, 50);
    StoreAxisPoint(1, 160, 150, 190);
    StoreAxisPoint(2, 180, 80, 80);
    Select(ThickPen(4));
    front.Line(0, 1);
    plan.Line(0, 1);
    Blue(tx[2], tz[2]);
    Blue(tx[2], ty[2]);
    ProjectionAxis(250 * ScaleX);
    SelectTextColour(BlackText);
    Labels(19, 0, 3, {{tx[2], tz[2], -2, 1, "A''"},   {tx[2], ty[2], 8, -10, "A'"},
                      {tx[1], tz[1], -30, -5, "m''"}, {tx[1], ty[1], -30, -7, "m'"}});
    Text5_32Page1();
}

void Step1() {
    SlopeMf = front.Slope(0, 1);
    SlopeMh = plan.Slope(0, 1);
    ty[3] = ty[2];
    tx[3] = tx[0] + (ty[2] - ty[0]) / SlopeMh;
    tz[3] = tz[0] + (tx[3] - tx[0]) * SlopeMf;
    Select(ThickPen(5));
    front.Line(2, 3);
    plan.Line(2, 3);
    Line(EmeraldPen, tx[3], ty[3], tx[3], tz[3]);
    Blue(tx[2], ty[2]);
    Blue(tx[2], tz[2]);
    White(tx[3], ty[3]);
    White(tx[3], tz[3]);
    Labels(16, 0, 0, {{tx[3], tz[3], -18, -10, "1''"}, {tx[3], ty[3], -18, -8, "1'"}});
    Text5_32Page2();
}

void Step2() {
    SlopeF = front.Slope(3, 2);
    AlongAt(4, 2, 50 * ScaleY, SlopeF, true);
    AlongAt(5, 4, 110 * ScaleY, -1 / SlopeF, false);
    AlongAt(6, 4, 60 * ScaleY, -1 / SlopeF, true);
    Select(ThinPen(0));
    FrontLine(5, 6);
}

void Step3() {
    MeetAt(7, tx[0], tz[0], SlopeF, tx[4], tz[4], -1 / SlopeF);
    MeetAt(8, tx[1], tz[1], SlopeF, tx[4], tz[4], -1 / SlopeF);
    AlongAt(9, 7, ty[0] - OriginY, SlopeF, true);
    AlongAt(10, 8, ty[1] - OriginY, SlopeF, true);
    AlongAt(11, 4, ty[2] - OriginY, SlopeF, true);
    Select(EmeraldPen);
    DrawLine(tx[0], ty[0], tx[0], tz[0]);
    PathTo({tx[7], tz[7]});
    PathTo({tx[9], tz[9]});
    DrawLine(tx[1], ty[1], tx[1], tz[1]);
    PathTo({tx[8], tz[8]});
    PathTo({tx[10], tz[10]});
    FrontLine(2, 11);
    Blue(tx[2], tz[2]);
    Blue(tx[11], tz[11]);
    Select(ThickPen(4));
    FrontLine(9, 10);
    WhiteRectPx(tx[10] - 40 * ScaleX, tz[10] - 12 * ScaleY, tx[10] - 12 * ScaleX, tz[10] + 10 * ScaleY);
    front.Labels(19, 0, 3, {{11, 10, -10, "A'"}, {10, -35, -12, "m'"}});
    front.Labels(14, 0, 0, {{11, 20, 0, "1"}, {10, -23, -2, "1"}});
}

void Step4() {
    SlopeEdge = front.Slope(10, 9);
    AlongAt(13, 11, 60 * ScaleY, -1 / SlopeEdge, true);
    AlongAt(14, 13, 80 * ScaleY, SlopeEdge, false);
    AlongAt(15, 13, 160 * ScaleY, SlopeEdge, true);
    Select(ThinPen(0));
    FrontLine(14, 15);
}

void Step5() {
    MeetAt(19, tx[9], tz[9], -1 / SlopeEdge, tx[14], tz[14], SlopeEdge);
    MeetAt(20, tx[10], tz[10], -1 / SlopeEdge, tx[14], tz[14], SlopeEdge);
    const double depthM1 = std::hypot(tx[0] - tx[7], tz[0] - tz[7]);
    const double depthM2 = std::hypot(tx[1] - tx[8], tz[1] - tz[8]);
    const double depthA = std::hypot(tx[2] - tx[4], tz[2] - tz[4]);
    AlongAt(30, 19, depthM1, -1 / SlopeEdge, true);
    AlongAt(31, 20, depthM2, -1 / SlopeEdge, true);
    AlongAt(32, 13, depthA, -1 / SlopeEdge, true);
    Select(EmeraldPen);
    FrontLine(9, 19);
    FrontLine(10, 20);
    FrontLine(11, 13);
    FrontLine(19, 30);
    FrontLine(20, 31);
    FrontLine(13, 32);
    Select(ThickPen(4));
    FrontLine(30, 31);
    Blue(tx[32], tz[32]);
    front.Labels(19, 0, 3, {{32, -15, 3, "A''"}, {31, 8, 5, "m''"}});
    front.Labels(14, 0, 0, {{32, -5, 13, "2"}, {31, 22, 15, "2"}});
}

void Step6() {
    SlopeM2 = front.Slope(30, 31);
    MeetAt(33, tx[32], tz[32], -1 / SlopeM2, tx[31], tz[31], SlopeM2);
    const double tan65 = std::tan(Radians(65));
    const double heightA = std::hypot(tx[32] - tx[33], tz[32] - tz[33]);
    const double offset = heightA / tan65;
    AlongAt(34, 33, offset, SlopeM2, false);
    AlongAt(35, 33, offset, SlopeM2, true);
    SlopeAB2 = front.Slope(34, 32);
    SlopeAC2 = front.Slope(35, 32);
    Select(ThickPen(9));
    FrontLine(32, 34);
    FrontLine(32, 35);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(tx[34], tz[34], 20 * ScaleY, SlopeM2, SlopeAB2, FirstToSecond);
    DrawCircleArcBetweenSlopes(tx[35], tz[35], 20 * ScaleY, SlopeAC2, SlopeM2, SecondToSecond);
    Blue(tx[32], tz[32]);
    White(tx[34], tz[34]);
    White(tx[35], tz[35]);
    front.Labels(19, 1, 0, {{34, -15, -38, "a"}, {35, -21, 10, "a"}});
    front.Labels(19, 0, 3, {{34, 7, -5, "B''"}, {35, 7, -5, "C''"}});
    front.Labels(14, 0, 0, {{34, 17, 5, "2"}, {35, 18, 5, "2"}});
}

void Step7() {
    MeetAt(36, tx[34], tz[34], -1 / SlopeEdge, tx[9], tz[9], SlopeEdge);
    MeetAt(37, tx[35], tz[35], -1 / SlopeEdge, tx[9], tz[9], SlopeEdge);
    Select(EmeraldPen);
    FrontLine(34, 36);
    FrontLine(35, 37);
    for (int i = 34; i <= 37; ++i) White(tx[i], tz[i]);
    front.Labels(19, 0, 3, {{36, 9, -10, "B'"}, {37, 9, -10, "C'"}});
    front.Labels(14, 0, 0, {{36, 19, 0, "1"}, {37, 20, 0, "1"}});
}

void Step8() {
    for (int i = 38; i <= 39; ++i) {
        MeetAt(i, tx[i - 2], tz[i - 2], SlopeF, tx[0], tz[0], SlopeMf);
        ty[i] = ty[0] + (tx[i] - tx[0]) * SlopeMh;
    }
    Select(EmeraldPen);
    FrontLine(36, 38);
    FrontLine(37, 39);
    Select(ThickPen(9));
    FrontLine(2, 38);
    FrontLine(2, 39);
    Blue(tx[2], tz[2]);
    White(tx[39], tz[39]);
    White(tx[38], tz[38]);
    White(tx[36], tz[36]);
    White(tx[37], tz[37]);
    front.Labels(19, 0, 3, {{38, -19, -15, "B''"}, {39, -22, -12, "C''"}});
}

void Step9() {
    Select(EmeraldPen);
    DrawLine(tx[38], tz[38], tx[38], ty[38]);
    DrawLine(tx[39], tz[39], tx[39], ty[39]);
    Select(ThickPen(9));
    plan.Line(2, 38);
    plan.Line(2, 39);
    Blue(tx[2], ty[2]);
    White(tx[39], tz[39]);
    White(tx[38], tz[38]);
    White(tx[38], ty[38]);
    White(tx[39], ty[39]);
    plan.Labels(19, 0, 3, {{38, -22, -5, "B'"}, {39, -22, -5, "C'"}});
}

void Step10() {
    ClearScreen();
    DrawFinal32();
    Text5_32Page1();
    Text5_32Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration5_32() { RunStep(Steps); }
