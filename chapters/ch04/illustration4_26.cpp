// Illustration 4.26: the triangle symmetric to a triangle ABC about a plane
// given by two parallel lines a and b.  A horizontal h and a frontal f of
// the plane fix the directions of the perpendiculars; the frontally
// projecting plane through each frontal perpendicular cuts a and b, and the
// horizontal projection of that cut meets the horizontal perpendicular at
// the meeting point K.  Each vertex is carried beyond K by the same distance
// on the horizontal view, its frontal projection taken by its x alone.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int A = 1, B = 2, C = 3, Pa = 4, Qa = 5, Pb = 6, Qb = 7, P1 = 8, Eh = 9, P2 = 10, Ef = 11;
constexpr int P3 = 12;  // points 3 to 8 are P3 .. P3 + 5
constexpr int KA = 18, A1 = 21, TA = 24;
constexpr Brush TriangleBrush = PlaneQuadBrush;
constexpr Brush StripBrush = MistBrush;

// The corner lists: the triangles A'B'C', A''B''C'', A1'B1'C1', A1''B1''C1''
// and the plane's strips Pa Qa Qb Pb in both views.
POINT TriangleH[3], TriangleF[3], ImageH[3], ImageF[3], StripH[4], StripF[4];
// The slopes of a'' and b'' and of a' and b' (the lines are parallel), of the
// horizontal h' and the frontal f''.
double SlopeParallelsF, SlopeParallelsH, SlopeH, SlopeF;

void LowAxis() { Line(ThinPen(Black), 0, 300 * ScaleY, 380 * ScaleX, 300 * ScaleY); }
void Erase() { WhiteRectPx(0, 0, 380 * ScaleX, ScreenHeight); }

void CornersOfEntries(POINT* list, std::initializer_list<int> ids, bool frontal) {
    int k = 0;
    for (int i : ids) list[k++] = {Trunc(tx[i]), Trunc(frontal ? tz[i] : ty[i])};
}
void FilledTriangle(const POINT* list) {
    Select(ThickPen(DarkBlue));
    Select(TriangleBrush);
    DrawPolygon(list, 3);
}
void Plane() {
    Select(ThinPen(White));
    Select(StripBrush);
    DrawPolygon(StripH, 4);
    DrawPolygon(StripF, 4);
    plan.Line(ThickPen(DarkBlue), Pa, Qa);
    front.Line(Pa, Qa);
    plan.Line(Pb, Qb);
    front.Line(Pb, Qb);
}

void LabelsOfTriangleABC(bool first) {
    Labels(20, Times, Italic,
           {{tx[A], ty[A], -5, -22, "A'"},
            {tx[C], ty[C], 7, -13, "C '"},
            {tx[A], tz[A], -8, 2, "A''"},
            {tx[C], tz[C], 7, -10, "C ''"},
            {tx[B], ty[B], 0, 2, first ? "B '" : "B'"},
            {tx[B], tz[B], 0, -20, first ? "B ''" : "B''"}});
    Labels(21, Times, Italic,
           {{tx[Qa], ty[Qa], 10, -12, "a'"},
            {tx[Qb], ty[Qb], 10, -12, "b'"},
            {tx[Qa], tz[Qa], 10, -12, "a''"},
            {tx[Qb], tz[Qb], 10, first ? -15.0 : -12.0, "b''"}});
}

void NewLabelsH() {
    const int b1 = A1 + 1, c1 = A1 + 2;
    Labels(20, Times, Italic,
           {{tx[A1], ty[A1], -20, -20, "A'"}, {tx[b1], ty[b1], 0, 2, "B'"}, {tx[c1], ty[c1], -6, 2, "C '"}});
    Labels(14, Times, Regular,
           {{tx[A1], ty[A1], -9, -10, "1"}, {tx[b1], ty[b1], 12, 12, "1"}, {tx[c1], ty[c1], 6, 12, "1"}});
}
void NewLabelsF() {
    const int b1 = A1 + 1, c1 = A1 + 2;
    Labels(20, Times, Italic,
           {{tx[A1], tz[A1], -23, -20, "A''"}, {tx[b1], tz[b1], 3, -19, "B''"}, {tx[c1], tz[c1], -24, -13, "C ''"}});
    Labels(14, Times, Regular,
           {{tx[A1], tz[A1], -12, -10, "1"}, {tx[b1], tz[b1], 15, -9, "1"}, {tx[c1], tz[c1], -12, -3, "1"}});
}

const TextLine Page1Lines[] = {
    {440, 53, "ричный данному относительно плоскости"},
    {440, 76, "общего положения"},
    {609, 76, "("},
    {663, 76, ") ."},
};

const TextLine Page2Lines[] = {
    {530, 104, "Из вершин треугольника"},
    {440, 127, "ABC опускаем перпендикуляры на"},
    {440, 150, "плоскость"},
    {542, 150, "и находим точки их пере-"},
    {440, 173, "сечения с"},
    {453, 196, "От точек пересечения продолжаем"},
    {440, 219, "перпендикуляры на расстояния, рав-"},
    {440, 242, "ные расстояниям от вершин до"},
};

const TextLine Page3Lines[] = {
    {460, 270, "Заметим, что в построении исполь-"},
    {440, 293, "зована только одна проекция точек"},
    {440, 316, "встречи перпендикуляров с плоско-"},
    {438, 341, "стью, а истинные расстояния от вершин"},
    {440, 364, "ABC до"},
    {526, 364, "не определялись."},
};

const TextLine Page1Sigma[] = {{591, 72, "S"}};
const TextLine Page1Lines2[] = {{617, 76, "a | | b"}};
const TextLine Page2Sigmas[] = {{522, 146, "S"}, {519, 169, "S ."}, {687, 238, "S ."}};
const TextLine Page3Sigma[] = {{506, 360, "S"}};
// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.
// The statement continues its heading a word space after its ink.
const SetLine Page1Heading[] = {
    {440,
     440,
     28,
     BlackText,
     {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
      {SetFont(PageBody, Times, Regular), 5, "Построить треугольник, симмет-", 2}}},
};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
    {FixedHeight(25), BlackText, Page1Sigma, Symbol, Regular},
    {FixedHeight(21), BlackText, Page1Lines2, Times, Italic},
};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = {},
                               .runs = Page1Text,
                               .setLines = Page1Heading};
MORLIN_PAGE("4.26", Page1);

const TextLine Page2Heading[] = {{440, 102, "Решение:"}};
const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
    {FixedHeight(25), BlackText, Page2Sigmas, Symbol, Regular},
};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text};
MORLIN_PAGE("4.26", Page2);

const PageBlock Page3Text[] = {
    {FixedHeight(25), BlackText, Page3Sigma, Symbol, Regular},
};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Text,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.26", Page3);

}  // namespace

void Text4_26Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

void Text4_26Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

void Text4_26Page3() { PrintPage(Page3); }

namespace {

void Step0() {
    SetCaption("   4.26  Фигуры, симметричные  относительно  плоскости");
    OriginY = 300 * ScaleY;
    StoreAxisPoint(A, 246, 24, 50);
    StoreAxisPoint(B, 279, 90, 112);
    StoreAxisPoint(C, 350, 74, 33);
    StoreAxisPoint(Pa, 92, 123, 22);
    StoreAxisPoint(Qa, 257, 211, 154);
    StoreAxisPoint(Pb, 114, 68, 110);
    SlopeParallelsF = Slope(tx[Pa], tz[Pa], tx[Qa], tz[Qa]);
    SlopeParallelsH = Slope(tx[Pa], ty[Pa], tx[Qa], ty[Qa]);
    tx[Qb] = 279 * ScaleX;
    PointAtX(front, Qb, Pb, SlopeParallelsF, tx[Qb]);
    PointAtX(plan, Qb, Pb, SlopeParallelsH, tx[Qb]);
    CornersOfEntries(TriangleH, {A, B, C}, false);
    CornersOfEntries(TriangleF, {A, B, C}, true);
    CornersOfEntries(StripH, {Pa, Qa, Qb, Pb}, false);
    CornersOfEntries(StripF, {Pa, Qa, Qb, Pb}, true);
    LowAxis();
    FilledTriangle(TriangleH);
    FilledTriangle(TriangleF);
    Plane();
    SelectTextColour(BlackText);
    LabelsOfTriangleABC(true);
    Text4_26Page1();
}

void Step1() {
    tz[P1] = tz[Qb];
    tx[P1] = (tz[P1] - tz[Pa]) / SlopeParallelsF + tx[Pa];
    ty[P1] = (tx[P1] - tx[Pa]) * SlopeParallelsH + ty[Pa];
    SlopeH = Slope(tx[Qb], ty[Qb], tx[P1], ty[P1]);
    tx[Eh] = tx[P1] - 30 * ScaleX;
    ty[Eh] = (tx[Eh] - tx[P1]) * SlopeH + ty[P1];
    Line(ThickPen(Teal), tx[Eh], tz[P1], tx[Qb], tz[Qb]);
    plan.Line(Eh, Qb);
    Connect(P1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[P1], tz[P1]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[P1], ty[P1]}});
    Labels(21, Times, Italic, {{tx[Eh], tz[P1], 0, -22, "h''"}, {tx[Eh], ty[Eh], 3, -20, "h'"}});
    Labels(16, Times, Regular, {{tx[P1], tz[P1], 4, 3, "1''"}, {tx[P1], ty[P1], -10, 3, "1'"}});
    Text4_26Page2();
}

void Step2() {
    ty[P2] = ty[Qa];
    tx[P2] = (ty[P2] - ty[Pb]) / SlopeParallelsH + tx[Pb];
    tz[P2] = (tx[P2] - tx[Pb]) * SlopeParallelsF + tz[Pb];
    SlopeF = Slope(tx[Qa], tz[Qa], tx[P2], tz[P2]);
    tx[Ef] = tx[P2] - 35 * ScaleX;
    tz[Ef] = (tx[Ef] - tx[P2]) * SlopeF + tz[P2];
    Line(ThickPen(Olive), tx[Ef], ty[P2], tx[Qa], ty[Qa]);
    front.Line(Ef, Qa);
    Connect(P2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[P2], tz[P2]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[P2], ty[P2]}});
    Labels(19, Times, Italic, {{tx[Ef], tz[Ef], -6, 2, "f ''"}, {tx[Ef] - 4 * ScaleX, ty[P2], 0, 4, "f '"}});
    Labels(16, Times, Regular, {{tx[P2], tz[P2], -8, -19, "2''"}, {tx[P2], ty[P2], 5, -19, "2'"}});
}

void Step3() {
    Select(ThickPen(Red));
    for (int v : {A, B, C}) {
        const Pt foot2 = IntersectLines({tx[Pb], ty[Pb]}, SlopeParallelsH, {tx[v], ty[v]}, -1 / SlopeH);
        DrawLine(tx[v], ty[v], foot2.x, foot2.y);
    }
    const Pt foot3 = IntersectLines({tx[Qb], ty[Qb]}, SlopeH, {tx[A], ty[A]}, -1 / SlopeH);
    // The small sign at the foot: size 9, its dot of radius 1.
    RightAngleSign(CornersAlong(foot3, {SlopeH, 1}, {-1 / SlopeH, -1}, 9 * ScaleY, {.dotDx = 1, .dotDy = 1}),
                   1 * ScaleY);
}

void Step4() {
    int k = 0;
    for (int v : {A, B, C}) {
        const Pt foot2 = IntersectLines({tx[Pa], tz[Pa]}, SlopeParallelsF, {tx[v], tz[v]}, -1 / SlopeF);
        tx[P3 + k] = foot2.x;
        tz[P3 + k] = foot2.y;
        ty[P3 + k] = (tx[P3 + k] - tx[Pa]) * SlopeParallelsH + ty[Pa];
        const Pt foot3 = IntersectLines({tx[Pb], tz[Pb]}, SlopeParallelsF, {tx[v], tz[v]}, -1 / SlopeF);
        tx[P3 + 3 + k] = foot3.x;
        tz[P3 + 3 + k] = foot3.y;
        ty[P3 + 3 + k] = (tx[P3 + 3 + k] - tx[Pb]) * SlopeParallelsH + ty[Pb];
        front.Line(ThickPen(Red), v, P3 + k);
        ++k;
    }
    const Pt foot4 = IntersectLines({tx[Qa], tz[Qa]}, SlopeF, {tx[C], tz[C]}, -1 / SlopeF);
    // The small sign at the foot, its corner moved by (1, -1).
    RightAngleSign(
        CornersAlong(foot4, {SlopeF, 1}, {-1 / SlopeF, -1}, 9 * ScaleY, {.dotDx = 1, .cornerDx = 1, .cornerDy = -1}),
        1 * ScaleY);
}

void Step5() {
    for (int i = P3; i < P3 + 6; ++i) Dots(ThinPen(Red), ColorBrush(White), {{tx[i], tz[i]}});
    SelectTextColour(RedText);
    Labels(16, Times, Regular,
           {{tx[P3], tz[P3], -8, -19, "3''"},
            {tx[P3 + 1], tz[P3 + 1], -8, -19, "4''"},
            {tx[P3 + 2], tz[P3 + 2], -8, -19, "5''"},
            {tx[P3 + 3], tz[P3 + 3], -21, -8, "6''"},
            {tx[P3 + 4], tz[P3 + 4], -2, -18, "7''"},
            {tx[P3 + 5], tz[P3 + 5], 11, -6, "8''"}});
}

void Step6() {
    for (int i = P3; i < P3 + 6; ++i) Connect(i);
    for (int i = P3; i < P3 + 6; ++i) Dots(ThinPen(Red), ColorBrush(White), {{tx[i], ty[i]}});
    for (int i = P3; i < P3 + 6; ++i) Dots(ThinPen(Red), ColorBrush(White), {{tx[i], tz[i]}});
    Labels(16, Times, Regular,
           {{tx[P3], ty[P3], -12, 2, "3'"},
            {tx[P3 + 1], ty[P3 + 1], 4, -15, "4'"},
            {tx[P3 + 2], ty[P3 + 2], 5, -15, "5'"},
            {tx[P3 + 3], ty[P3 + 3], -18, -6, "6'"},
            {tx[P3 + 4], ty[P3 + 4], -10, 3, "7'"},
            {tx[P3 + 5], ty[P3 + 5], -10, 3, "8'"}});
}

void Step7() {
    Select(ThickPen(Magenta));
    for (int k = 0; k < 3; ++k) DrawLine(tx[P3 + k], ty[P3 + k], tx[P3 + 3 + k], ty[P3 + 3 + k]);
    for (int i = P3; i < P3 + 6; ++i) Dots(ThinPen(Red), ColorBrush(White), {{tx[i], ty[i]}});
}

void Step8() {
    const double slopeCut = Slope(tx[P3], ty[P3], tx[P3 + 3], ty[P3 + 3]);
    int k = 0;
    for (int v : {A, B, C}) {
        const Pt foot = IntersectLines({tx[v], ty[v]}, -1 / SlopeH, {tx[P3 + k], ty[P3 + k]}, slopeCut);
        tx[KA + k] = foot.x;
        ty[KA + k] = foot.y;
        Dots(ThinPen(Magenta), ColorBrush(White), {{tx[KA + k], ty[KA + k]}});
        ++k;
    }
}

void Step9() {
    Erase();
    LowAxis();
    FilledTriangle(TriangleH);
    FilledTriangle(TriangleF);
    Plane();
    Select(ThinPen(Red));
    for (int k = 0; k < 3; ++k) DrawLine(tx[A + k], tz[A + k], tx[P3 + k], tz[P3 + k]);
    for (int k = 0; k < 3; ++k) DrawLine(tx[A + k], ty[A + k], tx[KA + k], ty[KA + k]);
    for (int k = 0; k < 3; ++k) Dots(ThinPen(Magenta), ColorBrush(White), {{tx[KA + k], ty[KA + k]}});
    SelectTextColour(BlackText);
    LabelsOfTriangleABC(false);
}

void Step10() {
    for (int k = 0; k < 3; ++k) {
        tx[A1 + k] = 2 * tx[KA + k] - tx[A + k];
        ty[A1 + k] = 2 * ty[KA + k] - ty[A + k];
        tz[A1 + k] = tz[A + k] - (tx[A1 + k] - tx[A + k]) / SlopeF;
    }
    CornersOfEntries(ImageH, {A1, A1 + 1, A1 + 2}, false);
    CornersOfEntries(ImageF, {A1, A1 + 1, A1 + 2}, true);
    // Tick points on the horizontal view: two for each vertex.
    const double w[6] = {0.55, 0.5, 0.6, 0.45, 0.5, 0.45};
    for (int k = 0; k < 3; ++k) {
        const int v = A + k, kk = KA + k, img = A1 + k;
        tx[TA + 2 * k] = w[2 * k] * tx[v] + (1 - w[2 * k]) * tx[kk];
        ty[TA + 2 * k] = w[2 * k] * ty[v] + (1 - w[2 * k]) * ty[kk];
        tx[TA + 2 * k + 1] = w[2 * k + 1] * tx[kk] + (1 - w[2 * k + 1]) * tx[img];
        ty[TA + 2 * k + 1] = w[2 * k + 1] * ty[kk] + (1 - w[2 * k + 1]) * ty[img];
    }
    FilledTriangle(ImageH);
    Select(ThinPen(Red));
    for (int k = 0; k < 3; ++k) DrawLine(tx[KA + k], ty[KA + k], tx[A1 + k], ty[A1 + k]);
    for (int k = 0; k < 3; ++k) Dots(ThinPen(Magenta), ColorBrush(White), {{tx[KA + k], ty[KA + k]}});
    Select(ThinPen(Black));
    for (int t = 0; t < 6; ++t) {
        const double x = tx[TA + t], y = ty[TA + t];
        const int strokes = t / 2 + 1;
        for (int s = 0; s < strokes; ++s)
            DrawLine(x + (-7 + 5 * s) * ScaleX, y + (-2 - 3 * s) * ScaleY, x + (7 + 5 * s) * ScaleX,
                     y + (2 - 3 * s) * ScaleY);
    }
    NewLabelsH();
}

void Step11() {
    FilledTriangle(ImageF);
    Select(ThinPen(Red));
    for (int k = 0; k < 3; ++k) DrawLine(tx[A1 + k], tz[A1 + k], tx[P3 + k], tz[P3 + k]);
    for (int k = 0; k < 3; ++k) Connect(A1 + k);
    NewLabelsF();
    Text4_26Page3();
}

void Step12() {
    Erase();
    LowAxis();
    FilledTriangle(TriangleH);
    FilledTriangle(TriangleF);
    FilledTriangle(ImageH);
    FilledTriangle(ImageF);
    Plane();
    LabelsOfTriangleABC(false);
    NewLabelsH();
    NewLabelsF();
}

// clang-format off
const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12};
// clang-format on

}  // namespace

void Illustration4_26() { RunStep(Steps); }
