// Illustration 4.23: on a line m, the point M equidistant from the sides of
// an angle BAC.  That locus is the plane through the bisector b of the angle
// perpendicular to the angle's plane: (1) b through the midpoint L of BK,
// where |AK| = |AB| is laid off on AC by true lengths; (2) the perpendicular
// a through A from a horizontal h and a frontal f; (3) the plane (b, a) cut
// with the horizontally projecting plane through m gives 3 and 4, and 3''4''
// crosses m'' at M''.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int B = 1, A = 2, C = 3, M1 = 4, M2 = 5, B0 = 6, C0 = 7, Q = 8, B1 = 9, K = 10, L = 11;
constexpr int T1 = 12, T2 = 13, Eh = 14, Ef = 15, P1 = 16, H = 17, P2 = 18, F = 19;
constexpr int Nf = 20, V1 = 21, Nh = 22, V2 = 23, P3 = 24, P4 = 25, M = 26;
constexpr Brush TriangleBrush = BoxFrontBrush;

// The vertices of the triangles B''A''K'' and B'A'K', kept from step 9 to
// step 13, which fills them again.
POINT TriangleF[3], TriangleH[3];
// Slopes (device pixels) of A''C'' and A'C', of the bisector b'' and b', of
// the perpendicular a' and a'', of the horizontal h' and the frontal f'', of
// m' and m''; the true length |AB|.
double SlopeACf, SlopeACh, SlopeBf, SlopeBh, SlopeAh, SlopeAf, SlopeH, SlopeF, SlopeMh, SlopeMf;
double TrueAB;

void Marker(int i, bool frontal) { (frontal ? front : plan).Dots(ThinPen(DarkBlue), ColorBrush(White), {i}); }
void Markers(std::initializer_list<int> ids, bool frontal) {
    (frontal ? front : plan).Dots(ThinPen(DarkBlue), ColorBrush(White), ids);
}
void ViewLabel(int i, bool frontal, double dx, double dy, const char* text) {
    (frontal ? front : plan).Labels(16, Times, Regular, {{i, dx, dy, text}});
}

// The angle and the line m with their markers.
void GivenTriangleAndM() {
    Select(ThickPen(DarkBlue));
    plan.Path({B, A, C});
    front.Path({B, A, C});
    front.Line(M1, M2);
    plan.Line(M1, M2);
    Markers({B, A, C}, true);
    Markers({B, A, C}, false);
}
// The labels of the given data; the label of A'' stands aDx right of it.
void LabelsOfMAndABC(double aDx) {
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[M1], tz[M1], 10, -24, "m''"},
            {tx[M1], ty[M1], 10, 8, "m'"},
            {tx[B], tz[B], -14, 5, "B''"},
            {tx[A], tz[A], aDx, -22, "A''"},
            {tx[C], tz[C], 0, 2, "C ''"},
            {tx[B], ty[B], -11, 4, "B'"},
            {tx[A], ty[A], -15, -22, "A'"},
            {tx[C], ty[C], 0, 4, "C '"}});
}

void BisectorLabels(double h) {
    Labels(h, Times, Italic,
           {{tx[Eh] - 16 * ScaleX, tz[Ef], 0, -20, "b''"}, {tx[Ef] - 23 * ScaleX, ty[Eh], 0, -12, "b'"}});
}

void Tildes() {
    SelectFont(320, Trunc(30 * ScaleY), Times, Italic);
    TextAt(Trunc(tx[T1] - 15 * ScaleX), Trunc(tz[T1] - 14 * ScaleY), "~");
    TextAt(Trunc(tx[T2] - 30 * ScaleX), Trunc(tz[T2] - 34 * ScaleY), "~");
    ReleaseFont();
}

void FillTriangles() {
    Select(ThickPen(DarkBlue));
    Select(TriangleBrush);
    DrawPolygon(TriangleF, 3);
    DrawPolygon(TriangleH, 3);
}

// The drawing area cleared to design x w and the axis drawn again to axisEnd.
void ClearWithAxis(double w, double axisEnd) {
    WhiteRectPx(0, 0, w * ScaleX, ScreenHeight);
    ProjectionAxis(axisEnd * ScaleX);
}

const TextLine Page1Lines[] = {
    {510, 20, "На прямой"},
    {619, 20, "найти точку,"},
    {445, 43, "равноудалённую от сторон угла ABC."},
};

const TextLine Page2Lines[] = {
    {519, 70, "Геометрическое место точек,"},
    {441, 90, "равноудалённых от сторон угла, - плос-"},
    {441, 110, "кость, проходящая через биссектрису"},
    {441, 130, "угла перпендикулярно плоскости угла."},
    {450, 150, "Пересечение этой биссекторной плос-"},
    {441, 170, "кости с прямой"},
    {587, 170, "даёт искомую точку."},
};

const TextLine Page3Lines[] = {
    {479, 200, "На сторонах угла откладываем один"},
    {478, 220, "и тот же отрезок | AB |. В полученном"},
    {478, 240, "равнобедренном треугольнике ABK"},
    {478, 260, "биссектриса проходит через середину"},
    {478, 280, "основания BK."},
};

const TextLine Page4Lines[] = {
    {480, 310, "В плоскости угла проводим фронталь"},
    {478, 330, "и горизонталь и по ним строим пер-"},
    {478, 350, "пендикуляр к плоскости угла:"},
    {478, 375, "A"},
    {529, 375, "("},
    {692, 375, ")."},
};
const TextLine Page4Italic[] = {
    {514, 373, "a"},
    {537, 373, "a''"},
    {585, 373, "f '' ,  a'"},
    {674, 373, "h'"},
};
const TextLine Page4Signs[] = {
    {494, 372, "О"},
    {561, 372, "^"},
    {650, 372, "^"},
};

const TextLine Page5Lines[] = {
    {475, 400, "Находим точку пересечения"},
    {477, 420, "плоскости"},
    {576, 420, "("},
    {626, 420, ")"},
    {637, 420, "с  прямой"},
};

const TextLine Page1Name[] = {{599, 18, "m"}};
const TextLine Page2Name[] = {{566, 168, "m"}};
const TextLine Page3Number[] = {{455, 200, "1)"}};
const TextLine Page4Number[] = {{455, 310, "2)"}};
const TextLine Page5Number[] = {{455, 400, "3)"}};
const TextLine Page5Sigma[] = {{561, 417, "S"}};
const TextLine Page5Names[] = {{584, 418, "b , a"}, {718, 418, "m."}};
// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
// A step already done is shown again in grey.
const TextLine Page1Heading[] = {{445, 20, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
    {FixedHeight(25), BlackText, Page1Name, Times, Italic},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.23", Page1);

const TextLine Page2Heading[] = {{435, 70, "Решение:"}};
const PageBlock Page2Text[] = {
    {FixedHeight(21.5), BlackText, Page2Lines},
    {FixedHeight(25), BlackText, Page2Name, Times, Italic},
};
const PageDescription Page2 = {.height = PageBody, .colour = HeadingBlue, .lines = Page2Heading, .runs = Page2Text};
MORLIN_PAGE("4.23", Page2);

const PageBlock Page3Text[] = {
    {PageBody, BlackText, Page3Lines},
};
const PageDescription Page3 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page3Number,
                               .runs = Page3Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page3);

const PageBlock Page3GreyText[] = {
    {PageBody, SilverText, Page3Lines},
};
const PageDescription Page3Grey = {.height = PageBody,
                                   .colour = HeadingBlue,
                                   .lines = Page3Number,
                                   .runs = Page3GreyText,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page3Grey);

const PageBlock Page4Text[] = {
    {PageBody, BlackText, Page4Lines},
    {FixedHeight(25), BlackText, Page4Italic, Times, Italic},
    {FixedHeight(25), BlackText, Page4Signs, Symbol, Regular},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page4Number,
                               .runs = Page4Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page4);

const PageBlock Page4GreyText[] = {
    {PageBody, SilverText, Page4Lines},
    {FixedHeight(25), SilverText, Page4Italic, Times, Italic},
    {FixedHeight(25), SilverText, Page4Signs, Symbol, Regular},
};
const PageDescription Page4Grey = {.height = PageBody,
                                   .colour = HeadingBlue,
                                   .lines = Page4Number,
                                   .runs = Page4GreyText,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page4Grey);

const PageBlock Page5Text[] = {
    {PageBody, BlackText, Page5Lines},
    {FixedHeight(25), BlackText, Page5Sigma, Symbol, Regular},
    {FixedHeight(25), BlackText, Page5Names, Times, Italic},
};
const PageDescription Page5 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page5Number,
                               .runs = Page5Text,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.23", Page5);

}  // namespace

void Text4_23Page1() { PrintPage(Page1); }

void Text4_23Page2() {
    // The solution's text is a little larger than the heading.
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(ScaledFontHeight(21.5));
}

void Text4_23Page3(int variant) { PrintPage(variant == 0 ? Page3 : Page3Grey); }

void Text4_23Page4(int variant) { PrintPage(variant == 0 ? Page4 : Page4Grey); }

void Text4_23Page5() { PrintPage(Page5); }

namespace {

void Step0() {
    SetCaption("   4.23   Равноудаленная  от  сторон  угла  точка  на  прямой");
    OriginY = 330 * ScaleY;
    StoreAxisPoint(B, 85, 145, 100);
    StoreAxisPoint(A, 235, 180, 40);
    StoreAxisPoint(C, 330, 25, 160);
    StoreAxisPoint(M1, 20, 230, 155);
    StoreAxisPoint(M2, 350, 255, 200);
    ProjectionAxis(390 * ScaleX);
    GivenTriangleAndM();
    LabelsOfMAndABC(10);
    Text4_23Page1();
}

void Step2() {
    const double legBX = tx[B] - 35 * ScaleX;
    Line(LinkPen, tx[B], ty[B], legBX, ty[B]);
    Line(LinkPen, tx[A], ty[A], legBX, ty[A]);
    Line(ThickPen(Magenta), legBX, ty[A], legBX, ty[B]);
    Marker(B, false);
    Marker(A, false);
    Text4_23Page3(0);
}

void Step3() {
    const double slopeABf = Slope(tx[B], tz[B], tx[A], tz[A]);
    const Crossings b0Crossings = PointsAlong({tx[B], tz[B]}, -1 / slopeABf, ty[B] - ty[A]);
    tx[B0] = b0Crossings.a.x;
    tz[B0] = b0Crossings.a.y;
    TrueAB = std::hypot(tx[B0] - tx[A], tz[B0] - tz[A]);
    front.Line(ThickPen(Magenta), B, B0);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double gx = Mid(tx[B], tx[B0]);
    const double gy = Mid(tz[B], tz[B0]);
    DrawLine(gx - 7 * ScaleX, gy, gx + 7 * ScaleX, gy);
    const double g = Mid(ty[B], ty[A]);
    DrawLine(tx[B] - 42 * ScaleX, g - 2 * ScaleY, tx[B] - 28 * ScaleX, g + 2 * ScaleY);
    RightAngleSign(CornersAlong(front.Stored(B), {-1 / slopeABf, -1}, {slopeABf, 1}, Sy(13), {.dotDx = 1}), Sy(2));
    front.Line(ThickPen(Olive), A, B0);
    Marker(B, true);
    Marker(A, true);
    front.Labels(20, Times, Italic, {{B0, 50, -15, "| AB |"}});
}

void Step4() {
    const double legCX = tx[C] + 30 * ScaleX;
    Line(LinkPen, tx[C], ty[C], legCX, ty[C]);
    Line(LinkPen, tx[A], ty[A], legCX, ty[A]);
    Line(ThickPen(Magenta), legCX, ty[A], legCX, ty[C]);
    Marker(A, false);
    Marker(C, false);
}

void Step5() {
    SlopeACf = Slope(tx[A], tz[A], tx[C], tz[C]);
    const Crossings c0Crossings = PointsAlong({tx[C], tz[C]}, -1 / SlopeACf, ty[C] - ty[A]);
    tx[C0] = c0Crossings.b.x;
    tz[C0] = c0Crossings.b.y;
    tx[Q] = 0.12 * tx[A] + 0.88 * tx[C0];
    tz[Q] = 0.12 * tz[A] + 0.88 * tz[C0];
    front.Line(ThickPen(Magenta), C, C0);
    front.Line(ThickPen(Teal), A, C0);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double gx = Mid(tx[C], tx[C0]);
    const double gy = Mid(tz[C], tz[C0]);
    DrawLine(gx - 4 * ScaleX, gy - 5 * ScaleY, gx + 10 * ScaleX, gy + 1 * ScaleY);
    DrawLine(gx - 10 * ScaleX, gy - 1 * ScaleY, gx + 4 * ScaleX, gy + 5 * ScaleY);
    const double g = Mid(ty[C], ty[A]);
    DrawLine(tx[C] + 23 * ScaleX, g - 5 * ScaleY, tx[C] + 37 * ScaleX, g - 1 * ScaleY);
    DrawLine(tx[C] + 23 * ScaleX, g + 1 * ScaleY, tx[C] + 37 * ScaleX, g + 5 * ScaleY);
    RightAngleSign(CornersAlong(front.Stored(C), {-1 / SlopeACf, 1}, {SlopeACf, -1}, Sy(13), {.dotDx = 1}), Sy(2));
    Select(ThinPen(Black));
    DrawLine(tx[Q], tz[Q], tx[Q] - 50 * ScaleX, tz[Q] - 100 * ScaleY);
    PathTo({tx[Q] - 2 * ScaleX, tz[Q] - 100 * ScaleY});
    Marker(A, true);
    Marker(C, true);
    front.Labels(20, Times, Italic, {{Q, -47, -122, "| AC |"}});
}

void Step6() {
    const double slopeAC0 = Slope(tx[A], tz[A], tx[C0], tz[C0]);
    const Crossings b1Crossings = PointsAlong({tx[A], tz[A]}, slopeAC0, TrueAB);
    tx[B1] = b1Crossings.b.x;
    tz[B1] = b1Crossings.b.y;
    front.Line(ThickPen(Olive), A, B1);
    Marker(A, true);
    front.Labels(20, Times, Italic, {{B1, -80, -63, "| AB |"}});
}

void Step7() {
    const Pt kFront = IntersectLines({tx[B1], tz[B1]}, -1 / SlopeACf, {tx[A], tz[A]}, SlopeACf);
    tx[K] = kFront.x;
    tz[K] = kFront.y;
    front.Line(ThickPen(Magenta), B1, K);
    Marker(K, true);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{K, -2, -24, "K''"}});
}

void Step8() {
    SlopeACh = Slope(tx[A], ty[A], tx[C], ty[C]);
    PointAtX(plan, K, A, SlopeACh, tx[K]);
    Line(LinkPen, tx[K], tz[K], tx[K], ty[K]);
    Marker(K, true);
    Marker(K, false);
    plan.Labels(20, Times, Italic, {{K, 5, -20, "K'"}});
}

void Step9() {
    const int ids[3] = {B, A, K};
    for (int k = 0; k < 3; ++k) {
        TriangleF[k] = {Trunc(tx[ids[k]]), Trunc(tz[ids[k]])};
        TriangleH[k] = {Trunc(tx[ids[k]]), Trunc(ty[ids[k]])};
    }
    FillTriangles();
    Markers({K, B, A}, true);
    Markers({K, B, A}, false);
}

void Step10() {
    tx[L] = Mid(tx[B], tx[K]);
    tz[L] = Mid(tz[B], tz[K]);
    ty[L] = Mid(ty[B], ty[K]);
    SlopeBf = Slope(tx[A], tz[A], tx[L], tz[L]);
    SlopeBh = Slope(tx[A], ty[A], tx[L], ty[L]);
    tx[T1] = Mid(tx[B], tx[L]);
    tz[T1] = Mid(tz[B], tz[L]);
    tx[T2] = Mid(tx[L], tx[C]);
    tz[T2] = Mid(tz[L], tz[C]);
    Marker(L, true);
    front.Labels(20, Times, Italic, {{L, 4, 7, "L''"}});
    Tildes();
}

void Step11() {
    Line(LinkPen, tx[L], tz[L], tx[L], ty[L]);
    Marker(L, false);
    Marker(L, true);
    plan.Labels(20, Times, Italic, {{L, 0, 5, "L'"}});
}

void Step12() {
    const Crossings ehCrossings = PointsAlong({tx[A], ty[A]}, SlopeBh, 200 * ScaleY);
    tx[Eh] = ehCrossings.a.x;
    ty[Eh] = ehCrossings.a.y;
    const Crossings efCrossings = PointsAlong({tx[A], tz[A]}, SlopeBf, 190 * ScaleY);
    tx[Ef] = efCrossings.a.x;
    tz[Ef] = efCrossings.a.y;
    SlopeAh = Slope(tx[A], ty[A], tx[Eh], ty[Eh]);
    SlopeAf = Slope(tx[A], tz[A], tx[Ef], tz[Ef]);
    plan.Line(ThickPen(Red), A, Eh);
    front.Line(ThickPen(Red), A, Ef);
    Markers({L, A}, false);
    Markers({L, A}, true);
    BisectorLabels(20);
}

void Step13() {
    ClearWithAxis(440, 390);
    FillTriangles();
    front.Line(ThickPen(DarkBlue), K, C);
    plan.Line(K, C);
    front.Line(M1, M2);
    plan.Line(M1, M2);
    plan.Line(ThickPen(Red), A, Eh);
    front.Line(A, Ef);
    Markers({B, A, C}, true);
    Markers({B, A, C, K}, false);
    Markers({K}, true);
    Markers({L}, false);
    Markers({L}, true);
    LabelsOfMAndABC(10);
    BisectorLabels(21);
    Labels(21, Times, Italic,
           {{tx[K], ty[K], 5, -20, "K'"},
            {tx[K], tz[K], 0, -24, "K''"},
            {tx[L], tz[L], -4, 7, "L''"},
            {tx[L], ty[L], 0, 5, "L'"}});
    Tildes();
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page3(1);
    Text4_23Page4(0);
}

void Step14() {
    tz[P1] = tz[B];
    tx[P1] = tx[A] + (tz[B] - tz[A]) / SlopeACf;
    SlopeACh = Slope(tx[A], ty[A], tx[C], ty[C]);
    PointAtX(plan, P1, A, SlopeACh, tx[P1]);
    SlopeH = Slope(tx[B], ty[B], tx[P1], ty[P1]);
    tx[H] = tx[P1] + 80 * ScaleX;
    tz[H] = tz[B];
    PointAtX(plan, H, B, SlopeH, tx[H]);
    Line(LinkPen, tx[P1], tz[P1], tx[P1], ty[P1]);
    front.Line(ThinPen(DarkBlue), B, H);
    plan.Line(B, H);
    Markers({P1, B}, true);
    Markers({P1, B}, false);
    ViewLabel(P1, true, 4, -19, "1''");
    ViewLabel(P1, false, 4, -20, "1'");
    Labels(20, Times, Italic, {{tx[H] - 10 * ScaleX, tz[B], 0, -22, "h''"}, {tx[H], ty[H], -5, 4, "h'"}});
}

void Step15() {
    ty[P2] = ty[B];
    tx[P2] = tx[A] + (ty[B] - ty[A]) / SlopeACh;
    PointAtX(front, P2, A, SlopeACf, tx[P2]);
    SlopeF = Slope(tx[B], tz[B], tx[P2], tz[P2]);
    tx[F] = tx[P2] + 90 * ScaleX;
    ty[F] = ty[B];
    PointAtX(front, F, B, SlopeF, tx[F]);
    Line(LinkPen, tx[P2], tz[P2], tx[P2], ty[P2]);
    plan.Line(ThinPen(DarkBlue), B, F);
    front.Line(B, F);
    Markers({P2, B}, true);
    Markers({P2, B}, false);
    ViewLabel(P2, true, 4, -18, "2''");
    ViewLabel(P2, false, 4, -18, "2'");
    Labels(20, Times, Italic, {{tx[F] - 10 * ScaleX, ty[B], 0, 4, "f '"}, {tx[F], tz[F], -10, 3, "f ''"}});
}

void Step16() {
    const Crossings nfCrossings = PointsAlong({tx[A], tz[A]}, -1 / SlopeF, 170 * ScaleY);
    tx[Nf] = nfCrossings.a.x;
    tz[Nf] = nfCrossings.a.y;
    const Pt v1Front = IntersectLines({tx[A], tz[A]}, -1 / SlopeF, {tx[B], tz[B]}, SlopeF);
    tx[V1] = v1Front.x;
    tz[V1] = v1Front.y;
    RightAngleSign(CornersAlong(front.Stored(V1), {-1 / SlopeF, 1}, {SlopeF, 1}, Sy(13), {.dotDx = 1}), Sy(2));
    front.Line(ThickPen(Red), A, Nf);
    Marker(A, true);
    front.Labels(21, Times, Italic, {{Nf, 8, -15, "a''"}});
}

void Step17() {
    const Crossings nhCrossings = PointsAlong({tx[A], ty[A]}, -1 / SlopeH, 185 * ScaleY);
    tx[Nh] = nhCrossings.b.x;
    ty[Nh] = nhCrossings.b.y;
    const Pt v2Plan = IntersectLines({tx[A], ty[A]}, -1 / SlopeH, {tx[B], ty[B]}, SlopeH);
    tx[V2] = v2Plan.x;
    ty[V2] = v2Plan.y;
    plan.Line(ThickPen(Red), A, Nh);
    RightAngleSign(CornersAlong(plan.Stored(V2), {-1 / SlopeH, 1}, {SlopeH, -1}, Sy(13), {.dotDx = 1, .dotDy = 1}),
                   Sy(2));
    Marker(A, false);
    plan.Labels(21, Times, Italic, {{Nh, 8, -15, "a'"}});
}

void Step18() {
    ClearWithAxis(450, 390);
    front.Line(ThickPen(Red), A, Nf);
    plan.Line(A, Nh);
    plan.Line(A, Eh);
    front.Line(A, Ef);
    GivenTriangleAndM();
    Labels(21, Times, Italic, {{tx[Nh], ty[Nh], 8, -15, "a'"}, {tx[Nf], tz[Nf], 8, -15, "a''"}});
    LabelsOfMAndABC(8);
    BisectorLabels(21);
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page4(1);
    Text4_23Page5();
}

void Step19() {
    SlopeMh = Slope(tx[M1], ty[M1], tx[M2], ty[M2]);
    SlopeMf = Slope(tx[M1], tz[M1], tx[M2], tz[M2]);
    const Pt p3Plan = IntersectLines({tx[A], ty[A]}, -1 / SlopeH, {tx[M1], ty[M1]}, SlopeMh);
    tx[P3] = p3Plan.x;
    ty[P3] = p3Plan.y;
    tz[P3] = tz[A] - (tx[P3] - tx[A]) / SlopeF;
    const Pt p4Plan = IntersectLines({tx[A], ty[A]}, SlopeAh, {tx[M1], ty[M1]}, SlopeMh);
    tx[P4] = p4Plan.x;
    ty[P4] = p4Plan.y;
    PointAtX(front, P4, A, SlopeAf, tx[P4]);
    Markers({P3, P4}, false);
    ViewLabel(P3, false, 5, -18, "3'");
    ViewLabel(P4, false, -16, -19, "4'");
}

void Step20() {
    Line(LinkPen, tx[P3], tz[P3], tx[P3], ty[P3]);
    Line(LinkPen, tx[P4], tz[P4], tx[P4], ty[P4]);
    front.Line(ThickPen(Red), A, P3);
    Markers({P3, P4, A}, true);
    ViewLabel(P3, true, 8, -10, "3''");
    ViewLabel(P4, true, 8, -8, "4''");
}

void Step21() {
    const double slope34 = Slope(tx[P4], tz[P4], tx[P3], tz[P3]);
    const Pt mFront = IntersectLines({tx[M1], tz[M1]}, SlopeMf, {tx[P3], tz[P3]}, slope34);
    tx[M] = mFront.x;
    tz[M] = mFront.y;
    PointAtX(plan, M, M1, SlopeMh, tx[M]);
    front.Line(ThickPen(Magenta), P4, P3);
    Marker(M, true);
    front.Labels(20, Times, Italic, {{M, -28, -21, "M ''"}});
}

void Step22() {
    Line(LinkPen, tx[M], tz[M], tx[M], ty[M]);
    Marker(M, false);
    Marker(M, true);
    plan.Labels(20, Times, Italic, {{M, -15, 4, "M '"}});
}

void Step23() {
    ClearWithAxis(450, 400);
    GivenTriangleAndM();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {M});
    front.Dots(ThinPen(Red), ColorBrush(Red), {M});
    Labels(20, Times, Italic, {{tx[M], tz[M], -28, -21, "M ''"}, {tx[M], ty[M], -15, 4, "M '"}});
    LabelsOfMAndABC(8);
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page3(0);
    Text4_23Page4(0);
}

// clang-format off
const StepRoutine Steps[] = {Step0, Text4_23Page2, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9,
                              Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
                              Step20, Step21, Step22, Step23};
// clang-format on

}  // namespace

void Illustration4_23() { RunStep(Steps); }
