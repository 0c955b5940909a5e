// Illustration 10.23, "Поймай меня": the chase game.
//
// A white field in a blue frame holds the red hunter (12 by 12) and the
// green prey (8 by 8).  Every mouse message over one of the four arrow
// buttons left of the field moves the hunter 3 units that way; after every
// mouse message the prey jumps in a random direction.  When the top-left
// corners of the two squares come closer than 12 units in both directions
// the game prints "Вкусно!" and ends.  There is no timer: the game moves
// only with the mouse, and keys and clicks change nothing.
//
// Positions are design units, drawn through a view of design units; each
// arrow is drawn about its button's top right corner as drawn.
#include <cmath>

#include "chapters/ch10/ch10_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

short ExerciseMode10_23 = 0;
ChaseState Chase;

namespace {

// ----------------------------------------------------------------- givens
// The field: its centre and half sizes, and its corners.
constexpr double FieldCentreX = 400, FieldCentreY = 280;
constexpr double FieldHalfWidth = 300, FieldHalfHeight = 230;
constexpr double FieldLeft = FieldCentreX - FieldHalfWidth, FieldRight = FieldCentreX + FieldHalfWidth;
constexpr double FieldTop = FieldCentreY - FieldHalfHeight, FieldBottom = FieldCentreY + FieldHalfHeight;
// The squares, the hunter's step, the prey's jump.
constexpr double HunterSize = 12, PreySize = 8, HunterStep = 3, PreyJump = 100;
// The hunter's corner keeps HunterNearInset inside the field's top left and
// HunterFarInset inside its bottom right.
constexpr double HunterNearInset = 5, HunterFarInset = 18;
constexpr double HunterMinX = FieldLeft + HunterNearInset, HunterMinY = FieldTop + HunterNearInset;
constexpr double HunterMaxX = FieldRight - HunterFarInset, HunterMaxY = FieldBottom - HunterFarInset;
// A prey that jumps out of the field is put back: past the left edge this
// far inside it, past the top this far; past its far limit (this far inside
// the right or bottom edge) this far inside that edge.
constexpr double PreyBackLeft = 18, PreyBackTop = 15, PreyFarLimit = 18, PreyBackFar = 20;
// The arrow buttons: a column of four squares left of the field, their
// right edge, their size and the top of each.
enum Button : int { LeftButton, RightButton, UpButton, DownButton, ButtonCount };
constexpr double ButtonRight = 90, ButtonSize = 30;
constexpr double ButtonTop[ButtonCount] = {190, 220, 250, 280};
// The frame: a blue band FrameWidth wide about the field, and the box
// look's faces BoxDepth deep above it and to its right, and above the
// buttons' column; the right face stops a unit short of the frame's
// bottom.
constexpr double FrameWidth = 10, BoxDepth = 15;
constexpr double FrameLeft = FieldLeft - FrameWidth, FrameTop = FieldTop - FrameWidth;
constexpr double FrameRight = FieldRight + FrameWidth, FrameBottom = FieldBottom + FrameWidth;
constexpr double ButtonsLeft = ButtonRight - ButtonSize;

constexpr const char* Title = "10.23  Поймай  меня";

const View Field(DesignUnits);
// The arrows stand centred on their buttons' corners as drawn.
const View centred(CentredMarks);

// The arrow of each button as three lines, offsets from the button's top
// right corner: x1, y1, x2, y2 per line.
struct Arrow {
    double lines[3][4];
};
// clang-format off
const Arrow Arrows[ButtonCount] = {
    {{{-4, 15, -24, 15}, {-24, 15, -13, 10}, {-24, 15, -13, 20}}},   // left
    {{{-4, 15, -24, 15}, {-4, 15, -15, 10}, {-4, 15, -15, 20}}},     // right
    {{{-14, 5, -14, 24}, {-14, 5, -19, 16}, {-14, 5, -9, 16}}},      // up
    {{{-14, 5, -14, 24}, {-14, 24, -19, 13}, {-14, 24, -9, 13}}},    // down
};
// clang-format on

// The corners of button b: top right, top left, bottom left, bottom right.
std::array<Pt, 4> ButtonCorners(int b) {
    const double right = ButtonRight, left = right - ButtonSize, top = ButtonTop[b], bottom = top + ButtonSize;
    return {Pt{right, top}, Pt{left, top}, Pt{left, bottom}, Pt{right, bottom}};
}

void Square(Pt corner, double size) { Field.Rectangle(corner, {corner.x + size, corner.y + size}); }

void DrawArrow(int b) {
    const Pt corner = ButtonCorners(b)[0];
    for (const auto& l : Arrows[b].lines) centred.Tick(corner, l[0], l[1], l[2], l[3]);
}

// A filled face of the frame's box look, corners in design units.
void BoxFace(Brush brush, std::initializer_list<double> xy) {
    Pt corners[4];
    int k = 0;
    for (auto p = xy.begin(); p != xy.end() && k < 4; p += 2, ++k) corners[k] = {p[0], p[1]};
    Select(brush);
    Field.Polygon(corners, 4);
}

void DrawFrame() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Field.Rectangle({FrameLeft, FrameTop}, {FrameRight, FrameBottom});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Field.Rectangle({FieldLeft, FieldTop}, {FieldRight, FieldBottom});
    Select(ThinPen(DarkRed));
    const double buttonsTop = ButtonTop[LeftButton];
    BoxFace(BoxTopBrush, {FrameLeft, FrameTop, FrameLeft + BoxDepth, FrameTop - BoxDepth, FrameRight + BoxDepth,
                          FrameTop - BoxDepth, FrameRight, FrameTop});
    BoxFace(BoxTopBrush, {ButtonsLeft, buttonsTop, ButtonsLeft + BoxDepth, buttonsTop - BoxDepth, ButtonRight,
                          buttonsTop - BoxDepth, ButtonRight, buttonsTop});
    BoxFace(BoxSideBrush, {FrameRight + BoxDepth, FrameTop - BoxDepth, FrameRight, FrameTop, FrameRight,
                           FrameBottom - 1, FrameRight + BoxDepth, FrameBottom - 1 - BoxDepth});
}

void DrawHunter(Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
    Square(Chase.hunter, HunterSize);
}

void DrawPrey(Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
    Square(Chase.prey, PreySize);
}

// The mouse, taken into design units, strictly inside arrow button b.
bool OnButton(int b) {
    const double x = DesignX(MouseX), y = DesignY(MouseY);
    return ButtonRight - ButtonSize < x && x < ButtonRight && ButtonTop[b] < y && y < ButtonTop[b] + ButtonSize;
}

void DrawArrowButtons() {
    Select(ThickPen(Red));
    Select(ColorBrush(White));
    for (int b = 0; b < ButtonCount; ++b) Field.Polygon(ButtonCorners(b).data(), 4);
    Select(ThickPen(DarkBlue));
    for (int b = 0; b < ButtonCount; ++b) DrawArrow(b);
}

}  // namespace

void Game10_23MouseMove(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    Sleep(70);
    DrawHunter(ThinPen(White), ColorBrush(White));
    Pt& hunter = Chase.hunter;
    Pt& prey = Chase.prey;
    // Each button is tested on its own; the borders belong to none.
    for (int b = 0; b < ButtonCount; ++b) {
        if (!OnButton(b)) continue;
        DrawArrowButtons();
        Select(ThickPen(Red));
        DrawArrow(b);
        switch (b) {
        case LeftButton:
            if (hunter.x > HunterMinX) hunter.x -= HunterStep;
            break;
        case RightButton:
            if (hunter.x < HunterMaxX) hunter.x += HunterStep;
            break;
        case UpButton:
            if (hunter.y > HunterMinY) hunter.y -= HunterStep;
            break;
        default:  // DownButton
            if (hunter.y < HunterMaxY) hunter.y += HunterStep;
            break;
        }
    }
    DrawHunter(ThinPen(Red), ColorBrush(Red));
    if (std::fabs(hunter.x - prey.x) < HunterSize && std::fabs(hunter.y - prey.y) < HunterSize) {
        ExerciseMode10_23 = 0;
        SelectTextColour(RedText);
        Labels(25, Times, Bold, {{0, 0, 200, 200, "Вкусно!"}});
        return;
    }
    Sleep(70);
    DrawPrey(ThinPen(White), ColorBrush(White));
    prey.x += PreyJump * std::cos(2 * Pi * RandomKey());
    if (prey.x < FieldLeft) prey.x = FieldLeft + PreyBackLeft;
    if (prey.x > FieldRight - PreyFarLimit) prey.x = FieldRight - PreyBackFar;
    prey.y += PreyJump * std::sin(2 * Pi * RandomKey());
    if (prey.y < FieldTop) prey.y = FieldTop + PreyBackTop;
    if (prey.y > FieldBottom - PreyFarLimit) prey.y = FieldBottom - PreyBackFar;
    DrawPrey(ThinPen(DarkGreen), ColorBrush(DarkGreen));
}

// A game, not a sequence of steps: the one step sets the board up, and the
// pointer's moves over the arrow buttons play it from then on.
void Illustration10_23() {
    constexpr int SetUp = 0;  // the one press
    if (StepIndex != SetUp) return;
    SetCaption(Title);
    SeedRandomFromClock();
    Chase = {{HunterMinX, HunterMinY}, {FieldCentreX, FieldCentreY}};
    DrawFrame();
    DrawArrowButtons();
    ExerciseMode10_23 = 1;
    DrawHunter(ThinPen(Red), ColorBrush(Red));
    DrawPrey(ThinPen(DarkGreen), ColorBrush(DarkGreen));
    AdvanceStep();
}
