// Illustration 12.10: the parallelepiped ABCDEFGH projected onto the plane
// П along its diagonal BH, given the projection B' of B and the face ABCD
// parallel to П.  B and H share one projection; both faces project into
// translates of themselves.  Device points, truncated, in QuadPts.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

namespace {

constexpr int StepCount = 8;

const TextLine Page1Lines[] = {
    {40, 10, "Построить  проекцию  параллелепипеда"},
    {22, 30, "ABCDEFGH  на  плоскость  П  по  направ-"},
    {22, 50, "нию  диагонали   BH,  если  задана  проек-"},
    {22, 70, "ция   B'   вершины   B,  а  также  известно,"},
    {22, 90, "что  грань  ABCD  параллельна  пл. П."},
};
const TextLine Page2Lines[] = {
    {430, 10, "Грань  ABCD  параллельна  плоскости  П,"},
    {412, 30, "поэтому  её  проекция - равный  ей  парал-"},
    {412, 50, "лелограмм  A'B'C'D',  причём"},
    {412, 70, "AB || A' B',  BC || B' C',  CD || C' D',  DA || D' A'."},
    {430, 90, "То же верно и для грани  EFGH.  По пра-"},
    {411, 110, "вилам  видимости  при  проекции по s видны"},
    {412, 130, "рёбра  A' B',  B' C',  C' D',  D' A'  и  A' E',  B' F',"},
    {640, 150, "C' G',  E' F',  F' G'."},
};

int PageHeight() { return TwoLevelFontHeight(21, 20); }

// QuadPts positions: A-D 0-3, E-H 4-7, the plane 8-11, A'-D' 12-15,
// E'-H' 16-19; T, the common projection of B and H, 20.
constexpr int T = 20;
double X(int i) { return QuadPts[i].x; }
double Y(int i) { return QuadPts[i].y; }
void Set(int i, double x, double y) { QuadPts[i] = {Trunc(x), Trunc(y)}; }
void Frame(int i, double u, double v) { Set(i, 1.2 * u * ScaleX, (1.2 * v - 100) * ScaleY); }
void Line(int i, int j) { DrawLine(X(i), Y(i), X(j), Y(j)); }
void Path(std::initializer_list<int> pts) {
    const int* p = pts.begin();
    Line(p[0], p[1]);
    for (size_t k = 2; k < pts.size(); ++k) LineTo(ScreenDC, QuadPts[p[k]].x, QuadPts[p[k]].y);
}
void Dots(std::initializer_list<int> pts) {
    for (int i : pts) DrawCircle(X(i), Y(i), 3 * ScaleY);
}
void ProjectedDots() {
    SelectSlot(185);
    Dots({12, 13, 14, 15, 16, 17, 18, 19});
}

struct PointLabel {
    int point;
    double dx, dy;
    const char* text;
};
constexpr PointLabel TLabel = {T, -49, 2, "B' = H'"};
void Labels(std::initializer_list<PointLabel> labels) {
    SelectFont(0, Trunc(20 * ScaleY), 0, 3);
    for (const PointLabel& l : labels)
        TextAt(Trunc(X(l.point) + l.dx * ScaleX), Trunc(Y(l.point) + l.dy * ScaleY), l.text);
    ReleaseFont();
}

void Step0() {
    SetCaption("    12.10  Вторичные  аксонометрические  проекции");
    Frame(0, 240, 240);
    const double du = 1.2 * ScaleX, dv = 1.2 * ScaleY;
    Set(1, X(0) + 140 * du, Y(0));
    Set(2, X(0) + 220 * du, Y(0) + 50 * dv);
    Set(3, X(0) + 80 * du, Y(0) + 50 * dv);
    for (int i = 0; i < 4; ++i) Set(4 + i, X(i), Y(i) + 40 * dv);
    Frame(8, 100, 380);
    Set(9, X(8) + 380 * du, Y(8));
    Set(10, X(9) - 60 * du, Y(9) + 150 * dv);
    Set(11, X(8) - 60 * du, Y(10));
    Set(T, 2.4 * X(7) - 1.4 * X(1), 2.4 * Y(7) - 1.4 * Y(1));
    SelectSlot(205);
    SelectSlot(25);
    Polygon(ScreenDC, &QuadPts[8], 4);
    SelectSlot(85);
    Polygon(ScreenDC, &QuadPts[0], 4);
    Line(0, 4);
    Line(3, 7);
    Line(2, 6);
    Line(4, 7);
    Line(7, 6);
    SelectSlot(220);
    Line(1, 5);
    Line(6, 5);
    Line(5, 4);
    SelectSlot(210);
    Line(1, T);
    SelectSlot(185);
    Dots({T, 0, 1, 2, 3, 4, 5, 6, 7});
    SetTextColor(ScreenDC, 0);
    Labels({{0, -5, -22, "A"},
            {1, -5, -22, "B"},
            {2, -5, -22, "C"},
            {3, -19, -3, "D"},
            {4, -8, 3, "E"},
            {5, 5, -20, "F"},
            {6, -8, 3, "G"},
            {7, -1, 3, "H"},
            {7, -40, 30, "s"},
            TLabel});
    SelectFont(0, Trunc(22 * ScaleY), 1, 0);
    TextAt(Trunc(X(9) - 30 * ScaleX), Trunc(Y(9) + 3 * ScaleY), "P");
    ReleaseFont();
    Text12_10Page1();
}

void Step1() {
    for (int i = 0; i < 4; ++i) Set(12 + i, X(i) + X(T) - X(1), Y(i) + Y(T) - Y(1));
    SelectSlot(185);
    SelectSlot(25);
    Polygon(ScreenDC, &QuadPts[12], 4);
    SelectSlot(85);
    Dots({12, 13, 14, 15});
    Labels({TLabel, {12, -10, 3, "A'"}, {14, -5, 2, "C'"}, {15, -5, 2, "D'"}});
    Text12_10Page2();
}

void Step2() {
    for (int i = 0; i < 4; ++i) Set(16 + i, X(4 + i) + X(T) - X(7), Y(4 + i) + Y(T) - Y(7));
    Path({16, 17, 18, 19, 16});
    SelectSlot(85);
    Dots({16, 17, 18, 19});
    Labels({{16, -10, -22, "E'"}, {17, -5, -22, "F'"}, {18, -2, 2, "G'"}});
}

void Step3() {
    SelectSlot(185);
    for (int i = 0; i < 4; ++i) Line(12 + i, 16 + i);
    Dots({12, 13, 14, 15, 16, 17, 18, 19});
}

void Step4() {
    SelectSlot(205);
    Path({12, 13, 14, 15, 12});
    ProjectedDots();
}

void Step5() {
    SelectSlot(205);
    Line(12, 16);
    Line(14, 18);
    ProjectedDots();
}

void Step6() {
    SelectSlot(205);
    Path({16, 17, 18});
    Line(13, 17);
    ProjectedDots();
}

// The three edges at H' = B' are hidden: wiped in white 2 px, then dashed.
// The white band crosses the label of T, which is printed again.
void Step7() {
    SelectSlot(215);
    Line(15, 19);
    Path({18, 19, 16});
    SelectSlot(220);
    Line(15, 19);
    Path({18, 19, 16});
    ProjectedDots();
    Labels({TLabel});
}

}  // namespace

void Text12_10Page1() {
    if (TextHidden) return;
    PrintLines(Page1Lines, PageHeight(), 0, 0, 0);
    SelectSlot(185);
    DrawLine(0, 120 * ScaleY, 370 * ScaleX, 120 * ScaleY);
    LineTo(ScreenDC, Trunc(370 * ScaleX), 0);
}

void Text12_10Page2() {
    if (TextHidden) return;
    PrintLines(Page2Lines, PageHeight(), 0, 0, 0);
}

void Illustration12_10() {
    if (StepIndex == StepCount) return;
    switch (StepIndex) {
    case 0: Step0(); break;
    case 1: Step1(); break;
    case 2: Step2(); break;
    case 3: Step3(); break;
    case 4: Step4(); break;
    case 5: Step5(); break;
    case 6: Step6(); break;
    case 7: Step7(); break;
    default: break;
    }
    StepIndex++;
}
