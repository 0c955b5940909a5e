// Illustration 10.22, the cube puzzle.
//
// The first step (SizePage) offers three sample faces, one per size (2 x 2,
// 3 x 3, 4 x 4); a click on one chooses the size and the next step (Net)
// draws the solved cube as a net.  The next click or key (Scrambled)
// scrambles it by ten random moves and shows
// the buttons "подсказка" (the moves backwards, each with the clicks that
// undo it) and "старт" (starts the clock).  Then every click on a sticker of
// the bottom, centre or right square of the net turns its layer a quarter
// turn; while the pointer moves, the layer a click would turn is hatched.
// When every face shows one colour the time taken and the number of moves
// are printed.
#include <cmath>
#include <optional>
#include <string>

#include "chapters/ch10/ch10_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/format.h"

namespace {

// The game's presses: the size page, the net of the chosen cube, then
// scrambled boards.
enum Press { SizePage, Net, Scrambled, StepCount };
constexpr double SecondsPerDay = 24 * 3600;
constexpr const char* Title = "10.22  Кубик-головоломка";

// The size page, the net's strips and the panel's texts, in design units.
const View Board(DesignUnits);

// The device position (x, y), taken into design units, strictly inside the
// design rectangle x1 < x < x2, y1 < y < y2.
bool Inside(double x, double y, double x1, double x2, double y1, double y2) {
    const double designX = DesignX(x), designY = DesignY(y);
    return x1 < designX && designX < x2 && y1 < designY && designY < y2;
}

// The sample faces of the size page: left edge, top edge, cell and colour
// indices row by row from the top, cells from the left.
struct SampleFace {
    int n;
    double left, top, cell;
    int colours[16];
};
const SampleFace Samples[] = {
    {2, 70, 280, 50, {14, 6, 9, 11}},
    {3, 210, 260, 40, {6, 6, 11, 11, 9, 11, 10, 10, 10}},
    {4, 370, 230, 37.5, {9, 9, 11, 10, 6, 11, 11, 10, 11, 14, 6, 10, 6, 11, 11, 10}},
};

void DrawSizes() {
    Select(ThickPen(Black));
    for (const SampleFace& s : Samples) {
        // The sample is kept in face 2 while it is drawn: [column][row].
        for (int row = 0; row < s.n; ++row) {
            for (int col = 0; col < s.n; ++col) CubeGame.faces[2][col][row] = s.colours[row * s.n + col];
        }
        for (int row = 0; row < s.n; ++row) {
            for (int col = 0; col < s.n; ++col) {
                Select(ColorBrush(StickerColour(CubeGame.faces[2][col][row])));
                const double x = s.left + col * s.cell, y = s.top + row * s.cell;
                Board.Rectangle({x, y}, {x + s.cell, y + s.cell});
            }
        }
    }
    CubeGame.size = 0;
    CubeGame.mode = CubeSizesOffered;
}

void ShowNet() {
    BuildCube();
    ClearScreen();
    DrawCubeNet();
    CubeGame.mode = CubeShown;
}

int LayerAxisOf(double r) { return r < 0.33 ? 1 : (r < 0.66 ? 2 : 3); }

int Layer(double r, int n) {
    if (n == 2) return r <= 0.5 ? 1 : 2;
    if (n == 3) return r <= 0.33 ? 1 : (r <= 0.66 ? 2 : 3);
    if (r <= 0.21) return 1;
    if (r <= 0.5) return 2;
    return r <= 0.75 ? 3 : 4;
}

int QuarterTurns(double r) { return r <= 0.322 ? 1 : (r <= 0.68 ? 2 : 3); }

// ScrambleMoves random moves, after as many draws thrown away; a move
// never turns the layer the move before turned (across two scrambles too):
// its numbers are drawn again until it differs.
constexpr int ScrambleMoves = 10;
void Scramble() {
    const int n = CubeGame.size;
    SeedRandomFromClock();
    for (int k = 0; k < ScrambleMoves; ++k) RandomDraw();
    for (int m = 0; m < ScrambleMoves; ++m) {
        int axis, layer, turns;
        do {
            axis = LayerAxisOf(RandomKey());
            layer = Layer(RandomKey(), n);
            turns = QuarterTurns(RandomKey());
        } while (axis == AnswerFlags[1] && layer == AnswerFlags[11]);
        AnswerFlags[1] = (short)axis;
        AnswerFlags[11] = (short)layer;
        AnswerFlags[51 + m] = (short)axis;
        AnswerFlags[101 + m] = (short)layer;
        AnswerFlags[151 + m] = (short)(4 - turns);
        AnswerFlags[2] = (short)axis;
        AnswerFlags[12] = (short)layer;
        AnswerFlags[13] = (short)turns;
        for (int t = 0; t < turns; ++t) TurnCubeFaces();
    }
    // The net in its scrambled colours at once: the same picture as the
    // repainting after each turn, which no one sees in between, and a
    // tenth of the drawing.
    DrawCubeNet();
    DrawHintStartButton(0);
    DrawHintStartButton(2);
    CubeGame.moves = 0;
    CubeGame.mode = CubeShown;
}

void ChooseSize(double x, double y) {
    // A click inside a sample face chooses its size.
    for (const SampleFace& s : Samples) {
        const double side = s.n * s.cell;
        if (Inside(x, y, s.left, s.left + side, s.top, s.top + side)) CubeGame.size = static_cast<short>(s.n);
    }
    // A miss draws the size page, its first step, again.
    if (CubeGame.size == 0) RestartSteps();
}

void ShowHint() {
    DrawHintStartButton(1);
    char hint[200];
    FormatCubeHint(hint, sizeof hint);
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, {{0, 0, 420, 400, hint}});
    Sleep(100);
    WhiteRect(50, 390, 170, 450);
}

ClockReading ReadClock() {
    GetSystemTime(&ClockTime);
    return {static_cast<double>(ClockTime.wHour), static_cast<double>(ClockTime.wMinute),
            static_cast<double>(ClockTime.wSecond)};
}

void ShowStartPanel() {
    DrawHintStartButton(3);
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{0, 0, 420, 450, "Время:"}, {0, 0, 420, 480, "Количество ходов:"}});
    Sleep(100);
    WhiteRect(50, 390, 170, 550);
    CubeGame.moves = 0;
    CubeGame.start = ReadClock();
    CubeGame.mode = CubeRunning;
}

// A strip of the net: the layer a click on it turns (its axis and number)
// and its design rectangle.
struct Strip {
    int axis, layer;
    double x1, y1, x2, y2;
};

// The strip of the net under the window point (x, y): rows of the centre
// square (axis 2), columns of the square below it (axis 1), columns of the
// square right of it (axis 3); none when no strip holds the point.
std::optional<Strip> FindStrip(double x, double y) {
    const int n = CubeGame.size;
    const auto &across = CubeGame.net.acrossX, &face5 = CubeGame.net.face5X, &middle = CubeGame.net.middleY;
    for (int j = 0; j < n; ++j) {
        if (Inside(x, y, across[n], across[0], middle[j + 1], middle[j]))
            return Strip{2, j + 1, across[n], middle[j + 1], across[0], middle[j]};
    }
    for (int i = 0; i < n; ++i) {
        if (Inside(x, y, across[i + 1], across[i], CubeGame.net.face1Y[0], CubeGame.net.face1Y[n]))
            return Strip{1, i + 1, across[i + 1], CubeGame.net.face1Y[0], across[i], CubeGame.net.face1Y[n]};
    }
    for (int i = 0; i < n; ++i) {
        if (Inside(x, y, face5[i], face5[i + 1], middle[n], middle[0]))
            return Strip{3, i + 1, face5[i], middle[n], face5[i + 1], middle[0]};
    }
    return std::nullopt;
}

void ShowEnd() {
    const ClockReading end = ReadClock(), &start = CubeGame.start;
    double t = ((end.hour - start.hour) * 60 + (end.minute - start.minute)) * 60 + (end.second - start.second);
    // The clock gives the time of day: a game across midnight counts the
    // day it crossed.
    if (t < 0) t += SecondsPerDay;
    const double h = std::floor(t / 3600);
    const double m = std::floor((t - 3600 * h) / 60);
    const double s = t - 3600 * h - 60 * m;
    SelectTextColour(BlackText);
    const std::string moves = FormatString("%i", (int)CubeGame.moves);
    const std::string time = FormatString("%i ч  %i мин  %i сек", (int)h, (int)m, (int)s);
    Labels(20, Times, Regular, {{0, 0, 565, 480, moves.c_str()}, {0, 0, 485, 450, time.c_str()}});
    CubeGame.mode = CubeAtRest;
}

void Play(double x, double y) {
    if (const std::optional<Strip> strip = FindStrip(x, y)) {
        AnswerFlags[2] = (short)strip->axis;
        AnswerFlags[12] = (short)strip->layer;
        TurnCubeLayer();
        CubeGame.moves++;
    }
    if (CubeNotSolved() == 0) ShowEnd();
}

}  // namespace

void CubeGameClick(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    const double x = MouseX, y = MouseY;
    switch (CubeGame.mode) {
    case CubeSizesOffered: ChooseSize(x, y); break;
    case CubeShown:
        if (Inside(x, y, 58, 160, 400, 430)) ShowHint();
        if (Inside(x, y, 58, 120, 500, 530)) ShowStartPanel();
        break;
    case CubeRunning: Play(x, y); break;
    default: break;
    }
}

void CubeGameHover(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    if (CubeGame.mode != CubeRunning) return;
    DrawCubeNet();
    const std::optional<Strip> strip = FindStrip(MouseX, MouseY);
    if (!strip) return;
    BeginClipPath();
    Board.Rectangle({strip->x1, strip->y1}, {strip->x2, strip->y2});
    ClipToPath();
    // Parallel lines 10 units apart rising to the right across the net;
    // only the part inside the strip shows.
    Select(ThinPen(Black));
    for (int k = 0; k < 1000; ++k) {
        const double a = 10.0 * k - 50, b = 10.0 * k + 228;
        Board.Line({a, 552}, {b, 198});
    }
    RemoveClip();
}

void Illustration10_22() {
    SetCaption(Title);
    if (StepIndex < SizePage || StepIndex >= StepCount) return;
    // A game: a key before a size is chosen leaves the step where it is.
    switch (StepIndex) {
    case SizePage: DrawSizes(); break;
    case Net:
        // A key on the size page before any size was chosen has no cube
        // to build: it is ignored, and the page keeps waiting.
        if (CubeGame.size < 2 || CubeGame.size > 4) return;
        ShowNet();
        break;
    case Scrambled: Scramble(); break;
    }
    AdvanceStep();
}
