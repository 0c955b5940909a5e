// 14.50: the point K of the line a equidistant from the horizontally
// projecting plane Sigma and the frontally projecting plane Gamma.  K lies
// on a bisector plane Omega of their dihedral angle, the plane through
// m = Sigma x Gamma and n = Sigma1 x Gamma1, Sigma1 and Gamma1 parallel to
// them at one distance; the frontally projecting plane Lambda through a
// cuts Omega in k, and k meets a in K.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

constexpr int StepCount = 7;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

constexpr RunFont N = RunFont::Body;
constexpr RunFont I = RunFont::Italic;
constexpr RunFont S = RunFont::Symbol;
constexpr RunFont X = RunFont::Index15;

const PageRun Page1[] = {
    {440, 10, N, RunBlue, "Задача:"},
    {508, 10, N, RunBlack, "На  прямой  "},
    {0, 10, I, RunBlue, "a"},
    {0, 10, N, RunBlack, "  найти  точку,  равно-"},
    {450, 30, N, RunBlack, "удалённую  от  плоскостей  "},
    {0, 30, S, RunBlue, "S"},
    {0, 30, N, RunBlack, "  и  "},
    {0, 30, S, RunBlue, "G."},
    {480, 50, N, RunBlack, "Сколько  возможно  решений ?"},
    {440, 77, RunFont::Rule, RunBlack, nullptr},
};

const PageRun Page2[] = {
    {478, 80, N, RunBlack, "Искомая  точка  -  точка  пересечения"},
    {450, 100, N, RunBlack, "прямой  "},
    {0, 100, I, RunBlack, "a"},
    {0, 100, N, RunBlack, "  с  биссекторной  плоскостью"},
    {450, 120, N, RunBlack, "двугранного  угла  между  "},
    {0, 120, S, RunBlack, "S"},
    {0, 120, N, RunBlack, "  и  "},
    {0, 120, S, RunBlack, "G"},
    {0, 120, N, RunBlack, "."},
    {450, 145, N, RunBlack, "1)  "},
    {0, 145, I, RunBlack, "m"},
    {0, 145, S, RunBlack, " = S З G"},
    {0, 145, I, RunBlack, "  (m' ="},
    {0, 145, S, RunBlack, " S"},
    {0, 145, I, RunBlack, "' ,  m'' ="},
    {0, 145, S, RunBlack, " G"},
    {0, 145, I, RunBlack, "'')"},
    {450, 170, N, RunBlack, "2)  "},
    {0, 170, S, RunBlack, "S"},
    {0, 170, X, RunBlack, "1"},
    {0, 170, S, RunBlack, " || S ,  G"},
    {0, 170, X, RunBlack, "1"},
    {0, 170, S, RunBlack, " || G"},
    {0, 170, N, RunBlack, "  ( на  одинаковых  рас-"},
    {700, 190, N, RunBlack, "стояниях )"},
    {450, 215, N, RunBlack, "3)  "},
    {0, 215, I, RunBlack, "n"},
    {0, 215, S, RunBlack, " = S"},
    {0, 215, X, RunBlack, "1"},
    {0, 215, S, RunBlack, " З G"},
    {0, 215, X, RunBlack, "1"},
    {0, 215, I, RunBlack, "  (n' ="},
    {0, 215, S, RunBlack, " S"},
    {0, 215, I, RunBlack, "'"},
    {0, 215, X, RunBlack, "1"},
    {0, 215, I, RunBlack, " ,  n'' ="},
    {0, 215, S, RunBlack, " G"},
    {0, 215, I, RunBlack, "''"},
    {0, 215, X, RunBlack, "1"},
    {0, 215, I, RunBlack, ")"},
    {450, 240, N, RunBlack, "4)  "},
    {0, 240, S, RunBlack, "W ("},
    {0, 240, I, RunBlack, "m || n"},
    {0, 240, S, RunBlack, ")"},
    {0, 240, N, RunBlack, "  -  биссекторная  плоскость;"},
    {450, 265, N, RunBlack, "5)  "},
    {0, 265, I, RunBlack, "k"},
    {0, 265, S, RunBlack, " = W З L"},
    {0, 265, I, RunBlack, "  ("},
    {0, 265, S, RunBlack, "L"},
    {0, 265, I, RunBlack, "'' = a'')"},
    {450, 290, N, RunBlack, "6)  "},
    {0, 290, I, RunBlack, "K = k"},
    {0, 290, S, RunBlack, " З "},
    {0, 290, I, RunBlack, " a"},
};

const PageRun Page3[] = {
    {475, 320, N, RunBlack, "В  общем  случае  задача  имеет  два"},
    {450, 340, N, RunBlack, "решения:  биссекторную  плоскость  мож-"},
    {450, 360, N, RunBlack, "но  провести  двумя  способами."},
};

// The mark of the distance between two parallel traces: the line from
// entry a to entry b of slope k, a head at each end, a stroke at entry mid.
void DistanceMark(const Drawing& d, int a, int b, double k) {
    SelectSlot(181);
    SelectSlot(71);
    d.Line(a, b);
    DrawArrowHead(d.X(a), d.Y(a), k, 9 * Sy(), 1, 2);
    DrawArrowHead(d.X(b), d.Y(b), k, 9 * Sy(), 0, 2);
}

void Step0() {
    SetCaption("    14.50  Равноудалённая точка прямой");
    OriginX = 70;
    OriginY = 350;
    Slope25 = 2.4;
    const double u = Slope25;
    H.Set(0, OriginX - 10 * u, OriginY + 30 * u);
    H.Set(1, tx[0] + 80 * u, ty[0] + 40 * u);
    F.Set(2, OriginX + 15 * u, OriginY - 40 * u);
    F.Set(3, tx[2] + 60 * u, tz[2] - 90 * u);
    tx[4] = OriginX + 40 * u;
    ty[4] = OriginY + 60 * u;
    tz[4] = OriginY - 60 * u;
    tx[5] = tx[4] + 70 * u;
    ty[5] = ty[4] - 50 * u;
    tz[5] = tz[4] - 15 * u;
    SelectSlot(205);
    H.Line(0, 1);
    F.Line(2, 3);
    F.Line(4, 5);
    H.Line(4, 5);
    Line(131, F.At(5), H.At(5));
    SelectSlot(85);
    FloatDots(185, 0, {H.At(5), F.At(5)});
    SetTextColor(ScreenDC, 0);
    H.Labels(20, 0, 3, {{5, -40, 2, "a'"}, {1, 2, 2, "'"}});
    F.Labels(20, 0, 3, {{5, -25, -18, "a''"}, {3, 2, -22, "''"}});
    H.Labels(22, 1, 0, {{1, -10, 2, "S"}});
    F.Labels(22, 1, 0, {{3, -10, -22, "G"}});
    TextPage14_50_1();
}

void Step1() {
    H.Labels(20, 0, 3, {{1, 15, 4, "=  m'"}});
    F.Labels(20, 0, 3, {{3, 15, -20, "=  m''"}});
    TextPage14_50_2();
}

void Step2() {
    Slope2 = F.Slope(2, 3);
    Slope3 = H.Slope(0, 1);
    Slope4 = F.Slope(4, 5);
    Slope5 = H.Slope(4, 5);
    Length1 = 60;
    Length3 = 220;
    Length4 = 250;
    Slope20 = 0.25;
    Slope21 = 0.8;
    AlongEntry(H, 10, 0, Length1, -1 / Slope3, Root::Second);
    AlongEntry(F, 20, 2, Length1, -1 / Slope2, Root::Second);
    AlongEntry(H, 11, 10, Length3, Slope3, Root::Second);
    AlongEntry(F, 21, 20, Length4, Slope2, Root::Second);
    LerpEntry(F, 50, 3, 2, Slope20);
    F.Meet(51, 50, -1 / Slope2, 20, Slope2);
    LerpEntry(H, 60, 0, 1, 1 - Slope21);
    H.Meet(61, 60, -1 / Slope3, 10, Slope3);
    LerpEntry(F, 52, 50, 51, 0.5);
    LerpEntry(H, 62, 60, 61, 0.5);
    SelectSlot(207);
    H.Line(10, 11);
    F.Line(20, 21);
    DistanceMark(F, 50, 51, -1 / Slope2);
    DistanceMark(H, 60, 61, -1 / Slope3);
    Tick(F.At(52), -6, 2, 6, -2);
    Tick(H.At(62), -6, 0, 6, 0);
    H.Labels(22, 1, 0, {{11, -10, 2, "S"}});
    H.Labels(20, 0, 3, {{11, 2, 2, "'"}});
    H.Labels(15, 0, 0, {{11, 3, 12, "1"}});
    F.Labels(22, 1, 0, {{21, -10, -24, "G"}});
    F.Labels(20, 0, 3, {{21, 2, -24, "''"}});
    F.Labels(15, 0, 0, {{21, 3, -14, "1"}});
}

void Step3() {
    tx[6] = tx[2] - 20;
    tz[6] = tz[4] + (tx[6] - tx[4]) * Slope4;
    F.Meet(7, 4, Slope4, 2, Slope2);
    ty[7] = ty[0] + (tx[7] - tx[0]) * Slope3;
    F.Meet(8, 4, Slope4, 20, Slope2);
    ty[8] = ty[10] + (tx[8] - tx[10]) * Slope3;
    F.Line(205, 4, 6);
    SelectSlot(85);
    FloatDots(185, 0, {F.At(7), F.At(8)});
    F.Labels(16, 0, 0, {{7, -12, -17, "1''"}, {8, -12, -17, "2''"}});
    F.Labels(20, 0, 3, {{5, -53, -20, "''"}});
    F.Labels(22, 1, 0, {{5, -65, -20, "L  ="}});
}

void Step4() {
    SelectSlot(211);
    Line(F.At(7), H.At(7));
    Line(F.At(8), H.At(8));
    FloatDots(185, 0, {F.At(7), F.At(8), H.At(7), H.At(8)});
    H.Labels(16, 0, 0, {{7, -5, 4, "1'"}, {8, 6, -19, "2'"}});
}

void Step5() {
    Slope6 = H.Slope(7, 8);
    H.Meet(9, 7, Slope6, 4, Slope5);
    LerpEntry(H, 70, 9, 7, 1.5);
    LerpEntry(H, 71, 7, 9, 1.5);
    H.Line(204, 70, 71);
    FloatDots(185, 0, {H.At(9), H.At(7), H.At(8)});
    FloatDots(190, 80, {H.At(9)});
    H.Labels(20, 0, 3, {{70, -5, 4, "k'"}, {9, -5, 3, "K'"}});
}

void Step6() {
    tz[9] = tz[4] + (tx[9] - tx[4]) * Slope4;
    Line(211, H.At(9), F.At(9));
    FloatDots(190, 80, {H.At(9), F.At(9)});
    F.Labels(20, 0, 3, {{9, 7, 2, "K''"}});
    TextPage14_50_3();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void TextPage14_50_1() { PrintRuns(Page1); }
void TextPage14_50_2() { PrintRuns(Page2); }
void TextPage14_50_3() { PrintRuns(Page3); }

void Illustration14_50() { RunStep(Steps); }
