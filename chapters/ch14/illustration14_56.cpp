// 14.56: the horizontal projection of the line a of the plane Gamma(a, h1),
// perpendicular to the plane Sigma(h, f).  A perpendicular n to Sigma through
// A lies in Gamma (n'' perpendicular to f'', n' to h'); here n' falls on h1',
// so Gamma projects horizontally and a' lies on h1'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

constexpr int StepCount = 5;
constexpr COLORREF NoteBlue = 0x640000;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

constexpr RunFont N = RunFont::Body;
constexpr RunFont I = RunFont::Italic;
constexpr RunFont S = RunFont::Symbol;
constexpr RunFont X = RunFont::Index;

const PageRun Page1[] = {
    {440, 10, N, RunBlue, "Задача:"},
    {508, 10, S, RunBlue, "S ("},
    {0, 10, I, RunBlue, "h ,  f"},
    {0, 10, S, RunBlue, ") ^ G ("},
    {0, 10, I, RunBlue, "a ,  h"},
    {0, 10, X, RunBlue, "1"},
    {0, 10, S, RunBlue, ")"},
    {0, 10, N, RunBlack, ".  Найти"},
    {450, 32, N, RunBlack, "горизонтальную  проекцию  прямой  "},
    {0, 32, I, RunBlue, "a ."},
    {440, 57, RunFont::Rule, RunBlack, nullptr},
};

const PageRun Page2[] = {
    {470, 65, N, RunBlack, "Так  как  плоскости  "},
    {0, 65, S, RunBlack, "S"},
    {0, 65, N, RunBlack, "  и  "},
    {0, 65, S, RunBlack, "G"},
    {0, 65, N, RunBlack, "  взаим-"},
    {460, 85, N, RunBlack, "но  перпендикулярны,  через  точку  "},
    {0, 85, S, RunBlack, "G"},
    {460, 105, N, RunBlack, "можно  провести  прямую,  перпенди-"},
    {460, 125, N, RunBlack, "кулярную  плоскости  "},
    {0, 125, S, RunBlack, "S ."},
    {490, 150, N, RunBlack, "1)  "},
    {0, 150, I, RunBlack, "A"},
    {0, 150, S, RunBlack, " О "},
    {0, 150, I, RunBlack, " n, n"},
    {0, 150, S, RunBlack, " ^ S"},
    {0, 150, N, RunBlack, " ("},
    {0, 150, I, RunBlack, "n''"},
    {0, 150, S, RunBlack, " ^ "},
    {0, 150, I, RunBlack, " f '', n'"},
    {0, 150, S, RunBlack, " ^ "},
    {0, 150, I, RunBlack, " h'"},
    {0, 150, N, RunBlack, ")"},
    {490, 175, N, RunBlack, "2)  так  как  "},
    {0, 175, I, RunBlack, "n' = h'"},
    {0, 175, X, RunBlack, "1"},
    {0, 175, N, RunBlack, ",  плоскость  "},
    {0, 175, S, RunBlack, "G"},
    {515, 195, N, RunBlack, "горизонтально  проецирующая,"},
    {515, 215, N, RunBlack, "поэтому  "},
    {0, 215, I, RunBlack, "a' = n'"},
};

const PageRun Page3[] = {
    {490, 240, N, NoteBlue, "Если  горизонтали  двух  взаимно"},
    {455, 260, N, NoteBlue, "перпендикулярных  плоскостей  перпен-"},
    {455, 280, N, NoteBlue, "дикулярны,  а  одна  из  плоскостей  -"},
    {455, 300, N, NoteBlue, "общего  положения,  то  другая  -  гори-"},
    {455, 320, N, NoteBlue, "зонтально  проецирующая."},
};

void Step0() {
    SetCaption("    14.56  Доопределить  плоскость");
    OriginX = 40;
    OriginY = 230;
    Slope25 = 2.8;
    const double u = Slope25;
    tx[0] = OriginX;
    ty[0] = OriginY + 35 * u;
    tz[0] = OriginY - 20 * u;
    tx[1] = tx[0] + 60 * u;
    ty[1] = ty[0];
    tz[1] = tz[0] - 50 * u;
    tx[2] = tx[0] + 75 * u;
    ty[2] = ty[0] + 45 * u;
    tz[2] = tz[0];
    Slope2 = H.Slope(0, 2);
    tx[3] = tx[2] + 5 * u;
    ty[3] = ty[0] + 20 * u;
    tz[3] = OriginY;
    tx[4] = tx[1] - 15 * u;
    ty[4] = ty[3] - (tx[4] - tx[3]) / Slope2;
    tz[4] = tz[3];
    tx[5] = tx[3] + 40 * u;
    tz[5] = tz[3] - 55 * u;
    SetTextColor(ScreenDC, 0);
    SelectSlot(205);
    F.Line(0, 1);
    H.Line(0, 1);
    F.Line(0, 2);
    H.Line(0, 2);
    F.Line(3, 4);
    H.Line(3, 4);
    F.Line(3, 5);
    SelectSlot(131);
    Line(F.At(0), H.At(0));
    Line(F.At(3), H.At(3));
    FloatDots(185, 0, {F.At(0), H.At(0), F.At(3), H.At(3)});
    Labels(20, 0, 3, {{F.X(1), F.Y(1), -20, -17, "f ''"}, {H.X(1), H.Y(1), -20, 3, "f '"},
                      {F.X(2), F.Y(2), -20, -22, "h''"}, {H.X(2), H.Y(2), -10, 3, "h'"},
                      {F.X(4), F.Y(4), 5, 3, "h''"}, {H.X(4), H.Y(4), 18, -20, "h'"},
                      {F.X(3), F.Y(3), 8, -8, "A''"}, {H.X(3), H.Y(3), 10, -12, "A'"},
                      {F.X(5), F.Y(5), -3, 8, "a''"}});
    Labels(15, 0, 0, {{F.X(4), F.Y(4), 15, 13, "1"}, {H.X(4), H.Y(4), 28, -10, "1"}});
    TextPage14_56_1();
}

void Step1() {
    Slope3 = F.Slope(0, 1);
    F.Meet(10, 3, -1 / Slope3, 0, Slope3);
    F.Set(11, 1.1 * tx[10] - 0.1 * tx[3], 1.1 * tz[10] - 0.1 * tz[3]);
    F.Line(205, 3, 11);
    RightAngleSign(F.At(10), Slope3, -1 / Slope3, 13, Root::Second, Root::Second, Root::Second);
    FloatDots(185, 85, {F.At(3)});
    F.Labels(20, 0, 3, {{10, 42, 28, "n''"}});
    TextPage14_56_2();
}

void Step2() {
    H.Meet(12, 3, -1 / Slope2, 0, Slope2);
    RightAngleSign(H.At(12), Slope2, -1 / Slope2, 13, Root::First, Root::First, Root::First);
    H.Labels(20, 0, 3, {{4, 43, -20, "=  n'"}});
}

void Step3() {
    H.Labels(20, 0, 3, {{4, 93, -20, "=>"}});
    H.Labels(22, 1, 0, {{4, 128, -22, "G ^ P"}});
    H.Labels(15, 0, 0, {{4, 178, -12, "1"}});
    TextPage14_56_3();
}

void Step4() {
    ty[5] = ty[3] - (tx[5] - tx[3]) / Slope2;
    H.Line(205, 3, 5);
    FloatDots(185, 85, {H.At(3)});
    // The names of the drawing are black, whatever colour the note left.
    LabelsIn(0, 20, 0, 3, {{H.X(5), H.Y(5), -10, 20, "a'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void TextPage14_56_1() { PrintRuns(Page1); }
void TextPage14_56_2() { PrintRuns(Page2); }
void TextPage14_56_3() { PrintRuns(Page3); }

void Illustration14_56() { RunStep(Steps); }
