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
// Positions are design units: FieldCentreX, FieldCentreY the field's centre,
// FieldLeft/FieldTop and FieldRight/FieldBottom the field's corners,
// HunterX/HunterY the hunter's corner within the limits
// HunterMinX/HunterMinY and HunterMaxX/HunterMaxY, PreyX/PreyY the
// prey's corner, PreyJump the prey's jump, all drawn through a view of
// design units.  The corners of the four buttons are kept in ButtonCorners, four
// a button (top right, top left, bottom left, bottom right), and each arrow
// is drawn about the whole device pixel of its button's corner.
#include <cmath>

#include "chapters/ch10/ch10_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

short ExerciseMode10_23 = 0;
double HunterX = 0, HunterY = 0, PreyX = 0, PreyY = 0;

namespace {

// The field's centre (design units).
constexpr double FieldCentreX = 400, FieldCentreY = 280;

// The four button squares with their arrows in the normal colours.
void DrawArrowButtons();

// The field's corners, the hunter's limits, the prey's jump; the corners of
// the four arrow buttons, design units.
double FieldLeft = 0, FieldTop = 0, FieldRight = 0, FieldBottom = 0;
double HunterMinX = 0, HunterMinY = 0, HunterMaxX = 0, HunterMaxY = 0;
double PreyJump = 0;
Pt ButtonCorners[4][4] = {};

const View Field(DesignUnits);
// The arrows stand about the whole device pixels of their buttons' corners.
const View OnPixels(DesignUnitsOnPixels);

constexpr const char* Title = "10.23  Поймай  меня";
constexpr double HunterSize = 12, PreySize = 8, HunterStep = 3;

// The arrow of each button as three lines, offsets from the button's top
// right corner: x1, y1, x2, y2 per line.
struct Arrow {
    double lines[3][4];
};
// clang-format off
const Arrow Arrows[4] = {
    {{{-4, 15, -24, 15}, {-24, 15, -13, 10}, {-24, 15, -13, 20}}},   // left
    {{{-4, 15, -24, 15}, {-4, 15, -15, 10}, {-4, 15, -15, 20}}},     // right
    {{{-14, 5, -14, 24}, {-14, 5, -19, 16}, {-14, 5, -9, 16}}},      // up
    {{{-14, 5, -14, 24}, {-14, 24, -19, 13}, {-14, 24, -9, 13}}},    // down
};
// clang-format on

// The top of each button's row, design units; the rows are 30 high.
constexpr double ButtonTop[4] = {190, 220, 250, 280};

void Square(double x, double y, double size) { Field.Rectangle({x, y}, {x + size, y + size}); }

void DrawArrow(int b) {
    for (const auto& l : Arrows[b].lines) OnPixels.Tick(ButtonCorners[b][0], l[0], l[1], l[2], l[3]);
}

void ComputeButtonCorners() {
    constexpr double right = 90, left = right - 30;
    for (int b = 0; b < 4; ++b) {
        const double top = ButtonTop[b], bottom = top + 30;
        ButtonCorners[b][0] = {right, top};
        ButtonCorners[b][1] = {left, top};
        ButtonCorners[b][2] = {left, bottom};
        ButtonCorners[b][3] = {right, bottom};
    }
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
    Field.Rectangle({90, 40}, {710, 520});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Field.Rectangle({100, 50}, {700, 510});
    ComputeButtonCorners();
    Select(ThinPen(DarkRed));
    BoxFace(BoxTopBrush, {90, 40, 105, 25, 725, 25, 710, 40});
    BoxFace(BoxTopBrush, {60, 190, 75, 175, 90, 175, 90, 190});
    BoxFace(BoxSideBrush, {725, 25, 710, 40, 710, 519, 725, 504});
}

void DrawHunter(Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
    Square(HunterX, HunterY, HunterSize);
}

void DrawPrey(Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
    Square(PreyX, PreyY, PreySize);
}

// The mouse, taken into design units, strictly inside arrow button b.
bool OnButton(int b) {
    const double x = DesignX(MouseX), y = DesignY(MouseY);
    return 60 < x && x < 90 && ButtonTop[b] < y && y < ButtonTop[b] + 30;
}

void DrawArrowButtons() {
    Select(ThickPen(Red));
    Select(ColorBrush(White));
    for (int b = 0; b < 4; ++b) Field.Polygon(&ButtonCorners[b][0], 4);
    Select(ThickPen(DarkBlue));
    for (int b = 0; b < 4; ++b) DrawArrow(b);
}

}  // namespace

void Game10_23MouseMove(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    Sleep(70);
    DrawHunter(ThinPen(White), ColorBrush(White));
    // Each button is tested on its own; the borders belong to none.
    for (int b = 0; b < 4; ++b) {
        if (!OnButton(b)) continue;
        DrawArrowButtons();
        Select(ThickPen(Red));
        DrawArrow(b);
        switch (b) {
        case 0:
            if (HunterX > HunterMinX) HunterX -= HunterStep;
            break;
        case 1:
            if (HunterX < HunterMaxX) HunterX += HunterStep;
            break;
        case 2:
            if (HunterY > HunterMinY) HunterY -= HunterStep;
            break;
        default:
            if (HunterY < HunterMaxY) HunterY += HunterStep;
            break;
        }
    }
    DrawHunter(ThinPen(Red), ColorBrush(Red));
    if (std::fabs(HunterX - PreyX) < 12 && std::fabs(HunterY - PreyY) < 12) {
        ExerciseMode10_23 = 0;
        SelectTextColour(RedText);
        Labels(25, Times, Bold, {{0, 0, 200, 200, "Вкусно!"}});
        return;
    }
    Sleep(70);
    DrawPrey(ThinPen(White), ColorBrush(White));
    PreyX += PreyJump * std::cos(2 * Pi * RandomKey());
    if (PreyX < FieldLeft) PreyX = FieldLeft + 18;
    if (PreyX > FieldRight - 18) PreyX = FieldRight - 20;
    PreyY += PreyJump * std::sin(2 * Pi * RandomKey());
    if (PreyY < FieldTop) PreyY = FieldTop + 15;
    if (PreyY > FieldBottom - 18) PreyY = FieldBottom - 20;
    DrawPrey(ThinPen(DarkGreen), ColorBrush(DarkGreen));
}

// A game, not a sequence of steps: the one step sets the board up, and the
// pointer's moves over the arrow buttons play it from then on.
void Illustration10_23() {
    constexpr int SetUp = 0;  // the one press
    if (StepIndex != SetUp) return;
    SetCaption(Title);
    SeedRandomFromClock();
    FieldLeft = FieldCentreX - 300;
    FieldTop = FieldCentreY - 230;
    FieldRight = FieldCentreX + 300;
    FieldBottom = FieldCentreY + 230;
    HunterMinX = FieldLeft + 5;
    HunterMinY = FieldTop + 5;
    HunterMaxX = FieldRight - 18;
    HunterMaxY = FieldBottom - 18;
    HunterX = HunterMinX;
    HunterY = HunterMinY;
    PreyX = FieldCentreX;
    PreyY = FieldCentreY;
    PreyJump = 100;
    DrawFrame();
    DrawArrowButtons();
    ExerciseMode10_23 = 1;
    DrawHunter(ThinPen(Red), ColorBrush(Red));
    DrawPrey(ThinPen(DarkGreen), ColorBrush(DarkGreen));
    AdvanceStep();
}
