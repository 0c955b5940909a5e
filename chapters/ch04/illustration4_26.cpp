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

constexpr int A = 1, B = 2, C = 3, LineAStart = 4, LineAEnd = 5, LineBStart = 6, LineBEnd = 7, P1 = 8, HEnd = 9,
              P2 = 10, FEnd = 11;
constexpr int P3 = 12;  // points 3 to 8 are P3 .. P3 + 5
// From FeetOfABC the feet on the line 3'6' of the perpendiculars to h' from
// A', B' and C', from A1 the mirror images of A, B and C, from TicksOfABC
// two tick points for each vertex.
constexpr int FeetOfABC = 18, A1 = 21, TicksOfABC = 24;
constexpr Brush TriangleBrush = PlaneQuadBrush;
constexpr Brush StripBrush = MistBrush;

// The corner lists: the triangles A'B'C', A''B''C'', A1'B1'C1', A1''B1''C1''
// and the plane's strips between the parallels a and b in both views.
POINT TrianglePlan[3], TriangleFront[3], ImagePlan[3], ImageFront[3], StripPlan[4], StripFront[4];
// The slopes of a'' and b'' and of a' and b' (the lines are parallel), of the
// horizontal h' and the frontal f''.
double SlopeParallelsFront, SlopeParallelsPlan, SlopeH, SlopeF;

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
    DrawPolygon(StripPlan, 4);
    DrawPolygon(StripFront, 4);
    plan.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    front.Line(LineAStart, LineAEnd);
    plan.Line(LineBStart, LineBEnd);
    front.Line(LineBStart, LineBEnd);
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
           {{tx[LineAEnd], ty[LineAEnd], 10, -12, "a'"},
            {tx[LineBEnd], ty[LineBEnd], 10, -12, "b'"},
            {tx[LineAEnd], tz[LineAEnd], 10, -12, "a''"},
            {tx[LineBEnd], tz[LineBEnd], 10, first ? -15.0 : -12.0, "b''"}});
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
};

const TextLine Page2Lines[] = {
    {530, 104, "Из вершин треугольника"},
    {440, 127, "ABC опускаем перпендикуляры на"},
    {453, 196, "От точек пересечения продолжаем"},
    {440, 219, "перпендикуляры на расстояния, рав-"},
};

const TextLine Page3Lines[] = {
    {460, 270, "Заметим, что в построении исполь-"},
    {440, 293, "зована только одна проекция точек"},
    {440, 316, "встречи перпендикуляров с плоско-"},
    {438, 341, "стью, а истинные расстояния от вершин"},
    {440, 364, "ABC до"},
    {526, 364, "не определялись."},
};

// The plane's name Σ (the Symbol face's "S") a word space after the words
// before it, the lines' names after their bracket and the bracket after
// their ink, one unit clear.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Sigma = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Names = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page2SetLines[] = {
    {440, 440, 150, BlackText, {{Words, 0, "плоскость"}, {Sigma, 5, "S", -4}, {Words, 5, "и находим точки их пере-"}}},
    {440, 440, 173, BlackText, {{Words, 0, "сечения с"}, {Sigma, 5, "S .", -4}}},
    {440, 440, 242, BlackText, {{Words, 0, "ные расстояниям от вершин до"}, {Sigma, 5, "S .", -4}}},
};
// clang-format on
const TextLine Page3Sigma[] = {{506, 360, "S"}};
// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.
// The statement continues its heading a word space after its ink.
// clang-format off
const SetLine Page1Heading[] = {
    {440, 440, 28, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                               {Words, 5, "Построить треугольник, симмет-", 2}}},
    {440, 440, 76, BlackText, {{Words, 0, "общего положения"}, {Sigma, 5, "S", -4}, {Words, 3, "("},
                               {Names, 1, "a | | b"}, {Words, 1, ") ."}}},
};
// clang-format on
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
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
};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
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

void Given() {
    SetCaption("   4.26  Фигуры, симметричные  относительно  плоскости");
    OriginY = 300 * ScaleY;
    StoreAxisPoint(A, 246, 24, 50);
    StoreAxisPoint(B, 279, 90, 112);
    StoreAxisPoint(C, 350, 74, 33);
    StoreAxisPoint(LineAStart, 92, 123, 22);
    StoreAxisPoint(LineAEnd, 257, 211, 154);
    StoreAxisPoint(LineBStart, 114, 68, 110);
    SlopeParallelsFront = Slope(tx[LineAStart], tz[LineAStart], tx[LineAEnd], tz[LineAEnd]);
    SlopeParallelsPlan = Slope(tx[LineAStart], ty[LineAStart], tx[LineAEnd], ty[LineAEnd]);
    tx[LineBEnd] = 279 * ScaleX;
    PointAtX(front, LineBEnd, LineBStart, SlopeParallelsFront, tx[LineBEnd]);
    PointAtX(plan, LineBEnd, LineBStart, SlopeParallelsPlan, tx[LineBEnd]);
    CornersOfEntries(TrianglePlan, {A, B, C}, false);
    CornersOfEntries(TriangleFront, {A, B, C}, true);
    CornersOfEntries(StripPlan, {LineAStart, LineAEnd, LineBEnd, LineBStart}, false);
    CornersOfEntries(StripFront, {LineAStart, LineAEnd, LineBEnd, LineBStart}, true);
    LowAxis();
    FilledTriangle(TrianglePlan);
    FilledTriangle(TriangleFront);
    Plane();
    SelectTextColour(BlackText);
    LabelsOfTriangleABC(true);
    Text4_26Page1();
}

void HorizontalOfThePlane() {
    tz[P1] = tz[LineBEnd];
    tx[P1] = (tz[P1] - tz[LineAStart]) / SlopeParallelsFront + tx[LineAStart];
    ty[P1] = (tx[P1] - tx[LineAStart]) * SlopeParallelsPlan + ty[LineAStart];
    SlopeH = Slope(tx[LineBEnd], ty[LineBEnd], tx[P1], ty[P1]);
    tx[HEnd] = tx[P1] - 30 * ScaleX;
    ty[HEnd] = (tx[HEnd] - tx[P1]) * SlopeH + ty[P1];
    Line(ThickPen(Teal), tx[HEnd], tz[P1], tx[LineBEnd], tz[LineBEnd]);
    plan.Line(HEnd, LineBEnd);
    Connect(P1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[P1], tz[P1]}, {tx[P1], ty[P1]}});
    Labels(21, Times, Italic, {{tx[HEnd], tz[P1], 0, -22, "h''"}, {tx[HEnd], ty[HEnd], 3, -20, "h'"}});
    Labels(16, Times, Regular, {{tx[P1], tz[P1], 4, 3, "1''"}, {tx[P1], ty[P1], -10, 3, "1'"}});
    Text4_26Page2();
}

void FrontalOfThePlane() {
    ty[P2] = ty[LineAEnd];
    tx[P2] = (ty[P2] - ty[LineBStart]) / SlopeParallelsPlan + tx[LineBStart];
    tz[P2] = (tx[P2] - tx[LineBStart]) * SlopeParallelsFront + tz[LineBStart];
    SlopeF = Slope(tx[LineAEnd], tz[LineAEnd], tx[P2], tz[P2]);
    tx[FEnd] = tx[P2] - 35 * ScaleX;
    tz[FEnd] = (tx[FEnd] - tx[P2]) * SlopeF + tz[P2];
    Line(ThickPen(Olive), tx[FEnd], ty[P2], tx[LineAEnd], ty[LineAEnd]);
    front.Line(FEnd, LineAEnd);
    Connect(P2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[P2], tz[P2]}, {tx[P2], ty[P2]}});
    Labels(19, Times, Italic, {{tx[FEnd], tz[FEnd], -6, 2, "f ''"}, {tx[FEnd] - 4 * ScaleX, ty[P2], 0, 4, "f '"}});
    Labels(16, Times, Regular, {{tx[P2], tz[P2], -8, -19, "2''"}, {tx[P2], ty[P2], 5, -19, "2'"}});
}

void PerpendicularsOnPlan() {
    Select(ThickPen(Red));
    for (int v : {A, B, C}) {
        const Pt foot2 = IntersectLines({tx[LineBStart], ty[LineBStart]}, SlopeParallelsPlan, {tx[v], ty[v]},
                                        -1 / SlopeH);
        DrawLine(tx[v], ty[v], foot2.x, foot2.y);
    }
    const Pt foot3 = IntersectLines({tx[LineBEnd], ty[LineBEnd]}, SlopeH, {tx[A], ty[A]}, -1 / SlopeH);
    // The small sign at the foot: size 9, its dot of radius 1.
    RightAngleSign(CornersAlong(foot3, {SlopeH, 1}, {-1 / SlopeH, -1}, 9 * ScaleY, {.dotDx = 1, .dotDy = 1}),
                   1 * ScaleY);
}

void PerpendicularsOnFrontal() {
    int k = 0;
    for (int v : {A, B, C}) {
        const Pt foot2 = IntersectLines({tx[LineAStart], tz[LineAStart]}, SlopeParallelsFront, {tx[v], tz[v]},
                                        -1 / SlopeF);
        tx[P3 + k] = foot2.x;
        tz[P3 + k] = foot2.y;
        ty[P3 + k] = (tx[P3 + k] - tx[LineAStart]) * SlopeParallelsPlan + ty[LineAStart];
        const Pt foot3 = IntersectLines({tx[LineBStart], tz[LineBStart]}, SlopeParallelsFront, {tx[v], tz[v]},
                                        -1 / SlopeF);
        tx[P3 + 3 + k] = foot3.x;
        tz[P3 + 3 + k] = foot3.y;
        ty[P3 + 3 + k] = (tx[P3 + 3 + k] - tx[LineBStart]) * SlopeParallelsPlan + ty[LineBStart];
        front.Line(ThickPen(Red), v, P3 + k);
        ++k;
    }
    const Pt foot4 = IntersectLines({tx[LineAEnd], tz[LineAEnd]}, SlopeF, {tx[C], tz[C]}, -1 / SlopeF);
    // The small sign at the foot, its corner moved by (1, -1).
    RightAngleSign(
        CornersAlong(foot4, {SlopeF, 1}, {-1 / SlopeF, -1}, 9 * ScaleY, {.dotDx = 1, .cornerDx = 1, .cornerDy = -1}),
        1 * ScaleY);
}

void CutPointsOnFrontal() {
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

void CutPointsOnPlan() {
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

void CutLinesOnPlan() {
    Select(ThickPen(Magenta));
    for (int k = 0; k < 3; ++k) DrawLine(tx[P3 + k], ty[P3 + k], tx[P3 + 3 + k], ty[P3 + 3 + k]);
    for (int i = P3; i < P3 + 6; ++i) Dots(ThinPen(Red), ColorBrush(White), {{tx[i], ty[i]}});
}

void MeetingPointsOnPlan() {
    const double slopeCut = Slope(tx[P3], ty[P3], tx[P3 + 3], ty[P3 + 3]);
    int k = 0;
    for (int v : {A, B, C}) {
        const Pt foot = IntersectLines({tx[v], ty[v]}, -1 / SlopeH, {tx[P3 + k], ty[P3 + k]}, slopeCut);
        tx[FeetOfABC + k] = foot.x;
        ty[FeetOfABC + k] = foot.y;
        Dots(ThinPen(Magenta), ColorBrush(White), {{tx[FeetOfABC + k], ty[FeetOfABC + k]}});
        ++k;
    }
}

void MeetingPointsShown() {
    Erase();
    LowAxis();
    FilledTriangle(TrianglePlan);
    FilledTriangle(TriangleFront);
    Plane();
    Select(ThinPen(Red));
    for (int k = 0; k < 3; ++k) DrawLine(tx[A + k], tz[A + k], tx[P3 + k], tz[P3 + k]);
    for (int k = 0; k < 3; ++k) DrawLine(tx[A + k], ty[A + k], tx[FeetOfABC + k], ty[FeetOfABC + k]);
    for (int k = 0; k < 3; ++k) Dots(ThinPen(Magenta), ColorBrush(White), {{tx[FeetOfABC + k], ty[FeetOfABC + k]}});
    SelectTextColour(BlackText);
    LabelsOfTriangleABC(false);
}

void SymmetricVerticesOnPlan() {
    for (int k = 0; k < 3; ++k) {
        tx[A1 + k] = 2 * tx[FeetOfABC + k] - tx[A + k];
        ty[A1 + k] = 2 * ty[FeetOfABC + k] - ty[A + k];
        tz[A1 + k] = tz[A + k] - (tx[A1 + k] - tx[A + k]) / SlopeF;
    }
    CornersOfEntries(ImagePlan, {A1, A1 + 1, A1 + 2}, false);
    CornersOfEntries(ImageFront, {A1, A1 + 1, A1 + 2}, true);
    // Tick points on the horizontal view: two for each vertex.
    const double w[6] = {0.55, 0.5, 0.6, 0.45, 0.5, 0.45};
    for (int k = 0; k < 3; ++k) {
        const int v = A + k, footIndex = FeetOfABC + k, imageIndex = A1 + k;
        tx[TicksOfABC + 2 * k] = w[2 * k] * tx[v] + (1 - w[2 * k]) * tx[footIndex];
        ty[TicksOfABC + 2 * k] = w[2 * k] * ty[v] + (1 - w[2 * k]) * ty[footIndex];
        tx[TicksOfABC + 2 * k + 1] = w[2 * k + 1] * tx[footIndex] + (1 - w[2 * k + 1]) * tx[imageIndex];
        ty[TicksOfABC + 2 * k + 1] = w[2 * k + 1] * ty[footIndex] + (1 - w[2 * k + 1]) * ty[imageIndex];
    }
    FilledTriangle(ImagePlan);
    Select(ThinPen(Red));
    for (int k = 0; k < 3; ++k) DrawLine(tx[FeetOfABC + k], ty[FeetOfABC + k], tx[A1 + k], ty[A1 + k]);
    for (int k = 0; k < 3; ++k) Dots(ThinPen(Magenta), ColorBrush(White), {{tx[FeetOfABC + k], ty[FeetOfABC + k]}});
    Select(ThinPen(Black));
    for (int t = 0; t < 6; ++t) {
        const double x = tx[TicksOfABC + t], y = ty[TicksOfABC + t];
        const int strokes = t / 2 + 1;
        for (int s = 0; s < strokes; ++s)
            DrawLine(x + (-7 + 5 * s) * ScaleX, y + (-2 - 3 * s) * ScaleY, x + (7 + 5 * s) * ScaleX,
                     y + (2 - 3 * s) * ScaleY);
    }
    NewLabelsH();
}

void SymmetricVerticesOnFrontal() {
    FilledTriangle(ImageFront);
    Select(ThinPen(Red));
    for (int k = 0; k < 3; ++k) DrawLine(tx[A1 + k], tz[A1 + k], tx[P3 + k], tz[P3 + k]);
    for (int k = 0; k < 3; ++k) Connect(A1 + k);
    NewLabelsF();
    Text4_26Page3();
}

void FinishedDrawing() {
    Erase();
    LowAxis();
    FilledTriangle(TrianglePlan);
    FilledTriangle(TriangleFront);
    FilledTriangle(ImagePlan);
    FilledTriangle(ImageFront);
    Plane();
    LabelsOfTriangleABC(false);
    NewLabelsH();
    NewLabelsF();
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalOfThePlane, FrontalOfThePlane, PerpendicularsOnPlan, PerpendicularsOnFrontal, CutPointsOnFrontal, CutPointsOnPlan, CutLinesOnPlan, MeetingPointsOnPlan, MeetingPointsShown, SymmetricVerticesOnPlan,
                              SymmetricVerticesOnFrontal, FinishedDrawing};
// clang-format on

}  // namespace

void Illustration4_26() { RunStep(Steps); }
