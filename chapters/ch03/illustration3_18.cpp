// Illustration 3.18, "Игра": the sliding-tile game.
//
// The first step draws the size page (five buttons for boards of 3 x 3 to
// 7 x 7); a click on a button chooses the size and runs the next step,
// which shuffles the
// tiles 1 .. n*n - 1 with the empty cell at the bottom right and draws the
// board.  A click on a tile beside the empty cell slides it there.  The game
// ends when the numbers stand in reading order, or in reading order with the
// last two numbers exchanged (the arrangement an odd shuffle can reach), and
// shows the number of moves and the time spent.
#include <iterator>

#include "chapters/ch03/ch03_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/format.h"

short ExerciseMode3_18 = NoTileGame;
short TileBoardSize = 0;
short TilePosition[MostTiles] = {};
short EmptyCellColumn = 0, EmptyCellRow = 0;
int TileGameStartSeconds = 0, TileGameEndSeconds = 0;
short MoveCount = 0;

namespace {

// The game's presses: the size page, then the board of the chosen size.
enum Press { SizePage, Board, StepCount };
constexpr int SecondsPerDay = 24 * 3600;

// The tops of the size buttons for the sizes SmallestBoard and up, design
// units; each button ButtonWidth by ButtonHeight from ButtonLeft, its digit
// at DigitLeft.
constexpr double ButtonTop[] = {100, 185, 270, 355, 440};
constexpr const char* ButtonDigit[std::size(ButtonTop)] = {"3", "4", "5", "6", "7"};
constexpr int SmallestBoard = 3;
constexpr double ButtonLeft = 310, ButtonWidth = 65, ButtonHeight = 60, DigitLeft = 330;

// A tile is TileWidth by TileHeight; the tile of column c and row r stands
// at BoardLeft + c TilePitchX, BoardTop + r TilePitchY.
constexpr double TileWidth = 45, TileHeight = 40, TilePitchX = 60, TilePitchY = 55;
constexpr double BoardLeft = 280, BoardTop = 140;

// The seconds of the time of day of the system clock.
int ClockSeconds() {
    GetSystemTime(&ClockTime);
    return ClockTime.wHour * 3600 + ClockTime.wMinute * 60 + ClockTime.wSecond;
}

// The corners of the board's frame in design units, set when a game starts
// and drawn again with the board: its inner left face (InnerFoot,
// InnerFootBack, InnerTopBack, InnerTop), its top face (TopFront,
// TopBack, TopBackRight, TopFrontRight) and its right face (TopFrontRight,
// TopBackRight, RightFootBack, RightFoot).
enum : int {
    InnerFoot,
    InnerFootBack,
    InnerTopBack,
    InnerTop,
    TopFront,
    TopBack,
    TopBackRight,
    TopFrontRight,
    RightFootBack,
    RightFoot,
    FrameCount
};
PointTable<FrameCount> P;
const View Frame(DesignUnits, P, Projection::Plan);

// The board's own edges for n tiles a side: the tiles' left and top, and
// the right and foot a whole pitch past the last column and row.
struct BoardEdges {
    double left, top, right, foot;
};
BoardEdges EdgesOfBoard(int n) { return {BoardLeft, BoardTop, BoardLeft + n * TilePitchX, BoardTop + n * TilePitchY}; }
// The frame about the board, its faces' edges as design offsets from the
// board's edges: the rim's outer left, the rim's inner left (the inner
// left face's front) and that face's back; the top face's front and back;
// the right face's front and back; the inner top edge, the ledge of the
// inner foot and the rim's foot.
constexpr double RimLeft = -33, InnerLeft = -8, InnerLeftBack = 4, TopFrontLeft = -33, TopBackLeft = -21;
constexpr double TopFrontY = -37, TopBackY = -49, InnerTopY = -12, InnerTopBackY = -17;
constexpr double RightFront = 23, RightBack = 35, InnerRight = -2, LedgeRight = 3;
constexpr double LedgeBackY = -19, InnerFootY = -7, RimFootY = 17, RightFootBackY = 2, RightFootY = 16;

void ComputeFrameCorners(int n) {
    const BoardEdges b = EdgesOfBoard(n);
    Frame.Set(InnerFoot, b.left + InnerLeft, b.foot + InnerFootY);
    Frame.Set(InnerFootBack, b.left + InnerLeftBack, b.foot + LedgeBackY);
    Frame.Set(InnerTopBack, b.left + InnerLeftBack, b.top + InnerTopBackY);
    Frame.Set(InnerTop, b.left + InnerLeft, b.top + InnerTopBackY);
    Frame.Set(TopFront, b.left + TopFrontLeft, b.top + TopFrontY);
    Frame.Set(TopBack, b.left + TopBackLeft, b.top + TopBackY);
    Frame.Set(TopBackRight, b.right + RightBack, b.top + TopBackY);
    Frame.Set(TopFrontRight, b.right + RightFront, b.top + TopFrontY);
    Frame.Set(RightFootBack, b.right + RightBack, b.foot + RightFootBackY);
    Frame.Set(RightFoot, b.right + RightFront, b.foot + RightFootY);
}

// A rectangle between two design corners, in the pen and brush in force.
void DesignRect(double x1, double y1, double x2, double y2) { Frame.Rectangle({x1, y1}, {x2, y2}); }

// The x shift of a tile's number, so that one and two digits sit alike.
double NumberShift(int number) {
    if (number <= 9) return 10;
    if (number == 21 || number == 23) return 2;
    if (number == 11 || number == 22 || number >= 24) return 1;
    return 0;
}

void DrawSizePage() {
    SetCaption("   3.18  Игра  –  ограниченные  перестановки  нумерованных  ячеек");
    Select(ThickPen(Olive));
    for (double top : ButtonTop) {
        DrawBox(Frame, {ButtonLeft, top}, ButtonWidth, ButtonHeight, 12, 12);
    }
    SelectTextColour(BlueText);
    Labels(50, Times, Regular, {{0, 0, 230, 20, "Уровень сложности"}});
    SelectTextColour(RedText);
    LabelFont(60, Times, Regular);
    for (size_t i = 0; i < std::size(ButtonTop); ++i) Label(0, 0, DigitLeft, ButtonTop[i], ButtonDigit[i]);
    ReleaseFont();
    ExerciseMode3_18 = ChoosingBoardSize;
}

void StartGame(int n) {
    ClearScreen();
    TileGameStartSeconds = ClockSeconds();
    MoveCount = 0;
    ComputeFrameCorners(n);
    Select(ThinPen(DarkRed));
    Select(BoxTopBrush);
    Frame.Polygon({TopFront, TopBack, TopBackRight, TopFrontRight});
    Select(BoxSideBrush);
    Frame.Polygon({TopFrontRight, TopBackRight, RightFootBack, RightFoot});

    const int tiles = n * n - 1;
    for (int k = 0; k < tiles; ++k) TilePosition[k] = (short)k;
    // One exchange for every ascending pair of keys; the keys stay where
    // they are, so either parity of arrangement comes out.
    SeedRandomFromClock();
    double keys[MostTiles];
    for (int k = 0; k < tiles; ++k) keys[k] = RandomKey();
    for (int i = 0; i < tiles - 1; ++i) {
        for (int j = i + 1; j < tiles; ++j) {
            if (keys[i] < keys[j]) {
                const short t = TilePosition[i];
                TilePosition[i] = TilePosition[j];
                TilePosition[j] = t;
            }
        }
    }
    EmptyCellColumn = (short)(n - 1);
    EmptyCellRow = (short)(n - 1);
    DrawTileBoard(n);
    ExerciseMode3_18 = PlayingTiles;
}

void ChooseSize(double x, double y) {
    const Pt p = {DesignX(x), DesignY(y)};
    for (size_t i = 0; i < std::size(ButtonTop); ++i) {
        if (ButtonLeft < p.x && p.x < ButtonLeft + ButtonWidth && ButtonTop[i] < p.y &&
            p.y < ButtonTop[i] + ButtonHeight) {
            TileBoardSize = (short)(SmallestBoard + i);
            Illustration3_18();
            return;
        }
    }
}

// The end of the game: its time in red (240, 0, 0), then (230, 0, 0).
constexpr COLORREF TimeRed = 240;
constexpr COLORREF TimeDarkRed = 230;

void ShowEnd() {
    TileGameEndSeconds = ClockSeconds();
    // A game that runs across midnight of the clock counts the day it
    // crossed.
    int seconds = TileGameEndSeconds - TileGameStartSeconds;
    if (seconds < 0) seconds += SecondsPerDay;
    SelectTextColour(TimeRed);
    Labels(30, Times, Italic, {{0, 0, 265, 30, "ИГРА  ЗАКОНЧЕНА"}});
    LabelFont(22, Times, Regular);
    SelectTextColour(BlueText);
    Label(0, 0, 20, 415, "количество ходов");
    Label(0, 0, 20, 440, "затраченное время");
    SelectTextColour(TimeDarkRed);
    Label(0, 0, 185, 415, FormatString("%i", (int)MoveCount).c_str());
    Label(0, 0, 185, 440, FormatString("%i c", seconds).c_str());
    ReleaseFont();
    ExerciseMode3_18 = NoTileGame;
}

void MoveTile(double x, double y) {
    const int n = TileBoardSize;
    const Pt p = {DesignX(x), DesignY(y)};
    for (int k = 0; k < n * n - 1; ++k) {
        const int r = TilePosition[k] / n, c = TilePosition[k] % n;
        const double left = BoardLeft + TilePitchX * c, top = BoardTop + TilePitchY * r;
        if (!(left < p.x && p.x < left + TileWidth && top < p.y && p.y < top + TileHeight)) continue;
        const bool sameRow = r == EmptyCellRow, sameColumn = c == EmptyCellColumn;
        const bool beside = (sameRow && (c + 1 == EmptyCellColumn || c - 1 == EmptyCellColumn)) ||
                            (sameColumn && (r + 1 == EmptyCellRow || r - 1 == EmptyCellRow));
        if (beside) {
            TilePosition[k] = (short)(EmptyCellColumn + n * EmptyCellRow);
            EmptyCellColumn = (short)c;
            EmptyCellRow = (short)r;
            DrawTileBoard(n);
            MoveCount++;
        }
        if (TileBoardSolved(n)) ShowEnd();
        return;
    }
}

}  // namespace

bool TileBoardSolved(int n) {
    const int tiles = n * n - 1;
    if (tiles < 2) return false;
    int inPlace = 0;
    for (int k = 0; k < tiles; ++k) {
        if (TilePosition[k] == k) inPlace++;
    }
    if (TilePosition[tiles - 2] == tiles - 1 && TilePosition[tiles - 1] == tiles - 2) inPlace += 2;
    return inPlace == tiles;
}

void DrawTileBoard(int n) {
    const BoardEdges b = EdgesOfBoard(n);
    const double innerLeft = b.left + InnerLeft, innerRight = b.right + InnerRight, rimLeft = b.left + RimLeft;
    const double innerTop = b.top + InnerTopY, rimTop = b.top + TopFrontY, innerFoot = b.foot + InnerFootY;
    const double rimRight = b.right + RightFront, rimFoot = b.foot + RimFootY;
    // The well of the board, then the ledge and the inner left face.
    Select(ThinPen(White));
    Select(PaleLavenderBrush);
    DesignRect(innerLeft, innerTop, innerRight, rimFoot);
    Select(ThinPen(DarkRed));
    Select(BoxTopBrush);
    DesignRect(innerLeft, innerFoot, b.right + LedgeRight, b.foot + LedgeBackY);
    Select(BoxSideBrush);
    Frame.Polygon({InnerFoot, InnerFootBack, InnerTopBack, InnerTop});
    // The rim's four sides: right, top, left and foot.
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DesignRect(innerRight, rimTop, rimRight, innerFoot);
    DesignRect(innerLeft, innerTop, innerRight, rimTop);
    DesignRect(innerLeft, rimTop, rimLeft, innerFoot);
    DesignRect(rimLeft, innerFoot, rimRight, rimFoot);

    Select(ThinPen(Olive));
    SelectTextColour(RedText);
    LabelFont(40, Times, Regular);
    for (int k = 0; k < n * n - 1; ++k) {
        const int r = TilePosition[k] / n, c = TilePosition[k] % n;
        const double left = BoardLeft + TilePitchX * c, top = BoardTop + TilePitchY * r;
        DrawBox(Frame, {left, top}, TileWidth, TileHeight, 10, 10);
        Frame.Label({left + 4 + NumberShift(k + 1), top}, 0, 0, FormatString("%i", k + 1).c_str());
    }
    ReleaseFont();
}

void Game3_18Click(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    // While the size page waits for a choice, the next press is the board's.
    if (ExerciseMode3_18 == ChoosingBoardSize && StepIndex == Board) {
        ChooseSize(MouseX, MouseY);
    } else if (ExerciseMode3_18 == PlayingTiles) {
        MoveTile(MouseX, MouseY);
    }
}

// A game keeps its own steps: a press on the size page moves on only once
// a size has been chosen, so the step stays where it is until then.
void Illustration3_18() {
    if (StepIndex == StepCount) return;
    if (StepIndex == SizePage) {
        DrawSizePage();
    } else {
        // A key on the size page before any size was chosen has no board to
        // start: it is ignored, and the page keeps waiting for a choice.
        if (TileBoardSize < SmallestBoard) return;
        StartGame(TileBoardSize);
    }
    AdvanceStep();
}
