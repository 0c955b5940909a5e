// Answer arrangement by mouse, the "Далее" button, the score of a page and
// the examiner's marks.
#include "hallor/hallor.h"

namespace {

// The bounds are the rectangle DrawNextButton paints, in page units scaled to pixels, and the two
// must be changed together. The comparisons are strict: at scale 1 the button answers from x 709
// to 776.
bool OnNextButton() {
    return ScaleX * 708.0 < MouseX && MouseX < ScaleX * 777.0 && ScaleY * 510.0 < MouseY && MouseY < ScaleY * 540.0;
}

// The cast to short keeps the sign: a pointer left of or above the window gives negative
// coordinates, which would otherwise turn into values near 65535.
void TakeMouse(LPARAM lParam) {
    MouseX = static_cast<short>(LOWORD(lParam));
    MouseY = static_cast<short>(HIWORD(lParam));
}

// White on the bottom and right with black on the top and left reverses the edges of
// DrawNextButton, so the button looks sunk until it is painted again.
void DrawNextButtonPressed() {
    Select(ThickPen(White));
    DrawLine(DevX(708), DevY(540), DevX(777), DevY(540));
    LineTo(ScreenDC, DevX(777), DevY(510));
    Select(ThickPen(Black));
    DrawLine(DevX(777), DevY(510), DevX(708), DevY(510));
    LineTo(ScreenDC, DevX(708), DevY(540));
}

// ---------------------------------------------------------- row types
bool InRow(int k) { return ItemRowTop[k] - 16 * ScaleY < MouseY && MouseY < ItemRowTop[k] + 42 * ScaleY; }
// x1 and x2 are page units and are scaled here, while ItemRowTop in the row test is already in
// pixels and only its margins are scaled.
bool InColumn(double x1, double x2) { return x1 * ScaleX < MouseX && MouseX < x2 * ScaleX; }

// The element of a moving column (slice base) shown in a row.
int ElementInRow(int base, int row) {
    // TaskAnswers[base + k] holds the row in which element k stands, so finding the element of a
    // row takes a search. 0 means that no element stands there.
    for (int k = 1; k <= 7; ++k)
        if (TaskAnswers[base + k] == row) return k;
    return 0;
}

// Exchanges the row numbers of two elements. With base 7, element 2 in row 3 and element 5 in row
// 6, entry 9 goes from 3 to 6 and entry 12 from 6 to 3, so no row is used twice.
void SwapRows(int base, int rowA, int rowB) {
    int a = ElementInRow(base, rowA);
    int b = ElementInRow(base, rowB);
    if (a == 0 || b == 0) return;
    short t = TaskAnswers[base + a];
    TaskAnswers[base + a] = TaskAnswers[base + b];
    TaskAnswers[base + b] = t;
}

void DrawRowType0(short state, short row) {
    DrawThreadTermItem(state, row);
    short offset = DrawThreadDefinitionItem(state, row);
    if (state == 1) SecondChoice = offset;
}
void DrawRowType1(short state, short row) {
    DrawThreadTypeItem(state, row);
    short middle = DrawThreadDesignationItem(state, row);
    short right = DrawThreadUseItem(state, row);
    if (state == 1) {
        SecondChoice = middle;
        ThirdChoice = right;
    }
}
void DrawRow(int type, short state, short row) {
    SelectTextColour(BlackText);
    if (type == 0) DrawRowType0(state, row);
    else DrawRowType1(state, row);
}

// A press in the fixed column chooses a row; a press in a moving column then brings that row's
// element into the chosen row and sends the chosen row's element back in exchange. FirstChoice is
// the chosen row, 0 for none.
void RowPress(int type) {
    // Columns: the fixed left one, then the moving ones from left to right.
    struct Column {
        double x1, x2;
        int base;  // slice base of a moving column, -1 for the fixed one
    };
    static const Column Columns0[] = {{20, 275, -1}, {330, 650, 0}};
    static const Column Columns1[] = {{20, 190, -1}, {195, 350, 7}, {355, 700, 14}};
    const Column* columns = type == 0 ? Columns0 : Columns1;
    int columnCount = type == 0 ? 2 : 3;
    for (short k = 1; k <= 7; ++k) {
        if (!InRow(k)) continue;
        for (int c = 0; c < columnCount; ++c) {
            if (!InColumn(columns[c].x1, columns[c].x2)) continue;
            if (columns[c].base < 0) {
                if (k == FirstChoice) return;
                // The old row is redrawn in state 0 while FirstChoice still names it.
                if (FirstChoice != 0) DrawRow(type, 0, FirstChoice);
                FirstChoice = k;
                DrawRow(type, 1, k);
                return;
            }
            if (FirstChoice == 0 || k == FirstChoice) return;
            int base = columns[c].base;
            SwapRows(base, FirstChoice, k);
            SelectTextColour(BlackText);
            if (base == 0) {
                DrawThreadDefinitionItem(0, k);
                SecondChoice = DrawThreadDefinitionItem(1, FirstChoice);
            } else if (base == 7) {
                DrawThreadDesignationItem(0, k);
                SecondChoice = DrawThreadDesignationItem(1, FirstChoice);
            } else {
                DrawThreadUseItem(0, k);
                ThirdChoice = DrawThreadUseItem(1, FirstChoice);
            }
            return;
        }
    }
    // Only a press well outside the table drops the choice. One in a gap between columns, such as
    // x 300 for type 0, leaves it standing.
    bool outside = MouseX > 700 * ScaleX || MouseY < AnswerColumnTop || MouseY > ItemRowTop[7] + 43 * ScaleY;
    if (outside && FirstChoice > 0) {
        DrawRow(type, 0, FirstChoice);
        FirstChoice = 0;
        SecondChoice = 0;
        ThirdChoice = 0;
    }
}

// ------------------------------------------------------ place types
using PlaceDrawer = void (*)(short, short);
struct PlaceTask {
    PlaceDrawer drawer;
    int base;
    int places;
};

// The slices of TaskAnswers follow one another without overlap, entry 0 of each being the last of
// the slice before: type 2 uses 22 to 25, type 3 uses 26 to 29, type 4 uses 30 to 34. Changing a
// count moves all later bases. Other types get a null drawer, on which PlacePress gives up.
PlaceTask PlaceTaskOf(int type) {
    switch (type) {
    case 2: return {DrawThreadViewItem, 21, 4};
    case 3: return {DrawFastenerItem, 25, 4};
    case 4: return {DrawJointCaptionItem, 29, 5};
    case 5: return {DrawFittingItem, 34, 4};
    case 6: return {DrawFixingItem, 38, 4};
    case 7: return {DrawKeyJointItem, 42, 4};
    case 8: return {DrawJointViewItem, 46, 4};
    default: return {nullptr, 0, 0};
    }
}

bool OnPlace(int type, int k) {
    if (type == 4) {
        // The captions form one column with a pitch of 80 units and a height of 75, so place 2
        // covers 188 to 263 and the 5 units between places hit nothing.
        return 395 * ScaleX < MouseX && MouseX < 730 * ScaleX && (108 + 80 * (k - 1)) * ScaleY < MouseY &&
               MouseY < (183 + 80 * (k - 1)) * ScaleY;
    }
    return PlaceHitLeft[k] < MouseX && MouseX < PlaceHitLeft[k] + 320 * ScaleX && PlaceHitTop[k] < MouseY &&
           MouseY < PlaceHitTop[k] + 165 * ScaleY;
}

// Both places stay in state 1 and both choices are kept, so a second call with the same pair
// undoes the first.
void Exchange(const PlaceTask& t) {
    short a = TaskAnswers[t.base + FirstChoice];
    TaskAnswers[t.base + FirstChoice] = TaskAnswers[t.base + SecondChoice];
    TaskAnswers[t.base + SecondChoice] = a;
    t.drawer(1, FirstChoice);
    t.drawer(1, SecondChoice);
}

// The first press chooses a place, the second exchanges it with another, and a further press on
// either of the two changes them back. A press on a third place starts a new choice there; one
// beside all places clears everything.
void PlacePress(int type) {
    PlaceTask t = PlaceTaskOf(type);
    if (!t.drawer) return;
    for (short k = 1; k <= t.places; ++k) {
        if (!OnPlace(type, k)) continue;
        if (FirstChoice == 0) {
            FirstChoice = k;
            SecondChoice = 0;
            t.drawer(1, k);
        } else if (FirstChoice == k && SecondChoice == 0) {
            // The same place pressed twice, with no partner yet, is released again.
            t.drawer(0, k);
            FirstChoice = 0;
        } else if (FirstChoice == k && SecondChoice > 0) {
            Exchange(t);
        } else if (SecondChoice == k) {
            Exchange(t);
        } else if (FirstChoice > 0 && SecondChoice == 0) {
            SecondChoice = k;
            Exchange(t);
        } else {
            for (short i = 1; i <= t.places; ++i) t.drawer(0, i);
            FirstChoice = k;
            SecondChoice = 0;
            t.drawer(1, k);
        }
        return;
    }
    for (short i = 1; i <= t.places; ++i) t.drawer(0, i);
    FirstChoice = 0;
    SecondChoice = 0;
}

}  // namespace

void DrawNextButton() {
    Select(ThickPen(White));
    Select(NextBrush);
    Rectangle(ScreenDC, DevX(708), DevY(510), DevX(777), DevY(540));
    Select(ThickPen(Black));
    DrawLine(DevX(708), DevY(540), DevX(777), DevY(540));
    LineTo(ScreenDC, DevX(777), DevY(510));
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(25), Times, Regular);
    TextAt(DevX(714), DevY(511), "Далее");
    ReleaseTestFont();
}

void TestButtonDown(LPARAM lParam) {
    TakeMouse(lParam);
    if (PageIndex == 31) return;
    if (OnNextButton()) {
        DrawNextButtonPressed();
        // ScoreCurrentTask returns 2, so the first press shows the score and the release only
        // repaints the button. The next press sets 1, and its release calls DrawTestPage.
        if (StepwiseStyle == 1) StepwiseStyle = ScoreCurrentTask();
        else if (StepwiseStyle == 2) StepwiseStyle = 1;
        return;
    }
    // Scoring sets the page's state to -2, which locks its answers here unless ManualStyle is
    // above 0. SettingsLock of 3 or more locks them in either case.
    if (!((PageScoreState[PageIndex] == 1 || ManualStyle > 0) && SettingsLock < 3)) return;
    int type = TaskOrder[PageIndex];
    if (type == 0 || type == 1) RowPress(type);
    else PlacePress(type);
}

void TestButtonUp(LPARAM lParam) {
    TakeMouse(lParam);
    if (PageIndex == 31) return;
    if (!OnNextButton()) return;
    if (StepwiseStyle == 2) DrawNextButton();
    else DrawTestPage();
}

short ScoreCurrentTask() {
    if (PageScoreState[PageIndex] != 1) return 2;
    // The state changes before the count, so a later call returns at once and a page is scored
    // once. With 7 items and 2 wrong the points are 5 - 2 = 3; with 4 wrong, 3 - 4 is raised to 0.
    PageScoreState[PageIndex] = -2;
    int type = TaskOrder[PageIndex];
    int wrong = CountWrongItems(type);
    int right = TaskItemCount(type) - wrong;
    double points = right - wrong;
    if (points < 0) points = 0;
    DrawScoreLine(right, wrong, points);
    return 2;
}

// Returns 2 when a mark from 1 to 5 was taken, 1 for Enter when ManualStyle is 2, and 3 for any
// other key. The white box covers an earlier mark, so a new digit replaces it on the screen and in
// ManualMarks.
short EnterManualMark(int ch) {
    if (ch >= '1' && ch <= '5') {
        Select(ThinPen(White));
        Select(ColorBrush(White));
        Rectangle(ScreenDC, DevX(148), DevY(65), DevX(165), DevY(87));
        SelectTextColour(RedText);
        SelectTestFont(0, DevY(20), Times, Regular);
        const char mark[2] = {static_cast<char>(ch), 0};
        TextAt(DevX(150), DevY(65), mark);
        ManualMarks[PageIndex] = static_cast<short>(ch - '0');
        ReleaseTestFont();
        SelectTextColour(BlackText);
        return 2;
    }
    if (ch == 13 && ManualStyle == 2) return 1;
    return 3;
}
