// Hallor's state, palette, font, random numbers and the deal of a test.
#include <cstring>
#include <utility>

#include "hallor/hallor.h"

short PageIndex = 0;
CheckedArray<short, PageSlots> TaskOrder{};
CheckedArray<short, PageSlots> PageScoreState{};
CheckedArray<short, PageSlots> ManualMarks{};
CheckedArray<short, 51> TaskAnswers{};
short FirstChoice = 0, SecondChoice = 0, ThirdChoice = 0;

short DefaultStyle = 1, StepwiseStyle = 0, ReviewStyle = 0, ManualStyle = 0;
short NormalDifficulty = 0, TimerCounts = 0;
int TimeLimitSeconds = 600;
int SettingsLock = 1;
short NoFinalScore = 0;
short FinalPageShown = 0;

short PanelState = 0, InfoPanelHit = 0;
short CardState = 0, ActiveField = 1, CardDragging = 0;
double CardLeft, CardTop, CardRight, CardBottom;
double DragStartX, DragStartY;

int TestStartSeconds = 0;
DWORD TestStartTicks = 0;
int ClockHour, ClockMinute, ClockSecond;
double GaugeLeft, GaugeTop, GaugeHeight;

CheckedArray<double, 12> ItemRowTop{};
CheckedArray<double, 6> CaptionRowTop{};
CheckedArray<double, 5> PictureLeft{}, PictureTop{};
double AnswerColumnTop = 0;
CheckedArray<double, 5> PlaceHitLeft{}, PlaceHitTop{};

short MouseX, MouseY;
HMENU MainMenu = nullptr;
const char WindowTitle[] = "      ИНЖЕНЕРНАЯ  ГРАФИКА  - ТЕСТ              Hallor   V  4.6";

FinalPageRecord FinalRecord{};

// ------------------------------------------------------------------ palette
namespace {

constexpr int BrushKind = -1;
struct TestPaletteEntry {
    int slot;
    int style;  // BrushKind or a pen style
    int width;
    COLORREF colour;
};
const TestPaletteEntry TestPalette[] = {
    {18, BrushKind, 0, 13168890},
    {118, PS_SOLID, 2, 13168890},
    {29, BrushKind, 0, 16772075},
    {149, PS_SOLID, 2, 16772075},
    {30, BrushKind, 0, 15785180},
    {33, BrushKind, 0, 15790335},
    {37, BrushKind, 0, 10551295},
    {140, PS_SOLID, 1, 9871590},
    {49, BrushKind, 0, 11192500},
    {129, PS_SOLID, 1, 15461355},
    {136, PS_SOLID, 3, RGB(235, 196, 187)},
    {137, PS_SOLID, 2, RGB(190, 154, 147)},
    {153, PS_SOLID, 3, 0},
    {154, PS_SOLID, 5, 0},
    {200, PS_DASHDOT, 1, 0},
    {203, PS_DASH, 1, 0},
    {205, PS_DOT, 1, 0},
};

struct BaseColour {
    COLORREF colour;
    COLORREF thick;
    int thickWidth;
};
// clang-format off
const BaseColour TestBaseColours[16] = {
    {0, 0, 2},           {160, 160, 3},           {35840, 35840, 2},
    {46260, 46260, 2},   {12451840, 12451840, 2}, {11796660, 11796660, 2},
    {12823040, 12824320, 2}, {9868950, 9868950, 2}, {15132390, 13158600, 2},
    {255, 255, 2},       {61440, 61440, 2},       {59110, 59110, 2},
    {16711680, 16711680, 2}, {16711935, 16711935, 2}, {16777215, 16777215, 2},
    {13107280, 13107280, 2},
};
// clang-format on

void FreeSlot(int slot) {
    if (GdiSlots[slot]) DeleteObject(GdiSlots[slot]);
    GdiSlots[slot] = nullptr;
}

}  // namespace

void MakeTestDrawingTools() {
    for (int k = 0; k < 16; ++k) {
        const Colour c = static_cast<Colour>(k);
        if (c != Violet) ColorBrush(c).Handle() = CreateSolidBrush(TestBaseColours[k].colour);
        ThinPen(c).Handle() = CreatePen(PS_SOLID, 1, TestBaseColours[k].colour);
        ThickPen(c).Handle() = CreatePen(PS_SOLID, TestBaseColours[k].thickWidth, TestBaseColours[k].thick);
    }
    for (const TestPaletteEntry& e : TestPalette) {
        GdiSlots[e.slot] = e.style == BrushKind ? CreateSolidBrush(e.colour) : CreatePen(e.style, e.width, e.colour);
    }
    GdiSlots[SlotMemoryDC] = CreateCompatibleDC(ScreenDC);
    GdiSlots[SlotMemoryBitmap] = CreateCompatibleBitmap(ScreenDC, ScreenWidth, ScreenHeight);
    if (GdiSlots[SlotMemoryDC] && GdiSlots[SlotMemoryBitmap])
        SelectObject(GdiSlots[SlotMemoryDC], GdiSlots[SlotMemoryBitmap]);
}

void FreeTestDrawingTools() {
    for (int k = 0; k < 16; ++k) {
        FreeSlot(ColorBrushBase + k);
        FreeSlot(ThinPenBase + k);
        FreeSlot(ThickPenBase + k);
    }
    for (const TestPaletteEntry& e : TestPalette) FreeSlot(e.slot);
    FreeSlot(TempPen.Slot());
    if (GdiSlots[SlotMemoryDC]) DeleteDC(GdiSlots[SlotMemoryDC]);
    GdiSlots[SlotMemoryDC] = nullptr;
    FreeSlot(SlotMemoryBitmap);
}

// ------------------------------------------------------------------- fonts
namespace {

// "Масштаб" narrows the drawing (ScaleX) while its texts, whose heights
// follow ScaleY, would keep their width and cross their boxes.  A text keeps
// its height while the drawing is at least as wide as the design's
// proportions (ScaleY) or as the window's width gives it ("Авто"); narrower
// than both, the text narrows with the drawing.
int NarrowedTextHeight(int height) {
    const float autoScale = static_cast<float>(ScreenWidth / 800.0);
    const float full = ScaleY < autoScale ? ScaleY : autoScale;
    if (!(ScaleX < full)) return height;
    return Trunc(height * static_cast<double>(ScaleX) / full);
}

}  // namespace

void SelectTestFont(int escapement, int height, FontFace face, FontStyle style) {
    std::memset(&FontSpec, 0, sizeof FontSpec);
    FontSpec.lfHeight = FontHeightAsked(NarrowedTextHeight(height));
    static const char* const faces[] = {"Times New Roman", "Symbol", "Arial"};
    if (face <= Arial) std::strcpy(FontSpec.lfFaceName, faces[face]);
    FontSpec.lfEscapement = escapement;
    if (style == Regular) FontSpec.lfWeight = FW_NORMAL;
    else if (style == Bold) FontSpec.lfWeight = FW_BOLD;
    else FontSpec.lfWeight = FW_DONTCARE;
    FontSpec.lfItalic = style == Italic ? 1 : 0;
    FontSpec.lfCharSet = DEFAULT_CHARSET;
    FontSpec.lfOutPrecision = OUT_TT_PRECIS;
    CurrentFont = CreateFontIndirectA(&FontSpec);
    if (CurrentFont) PreviousFont = SelectObject(ScreenDC, CurrentFont);
}

// Selects the font that the last SelectTestFont replaced and deletes the
// one it made, so that no deleted font stays selected.
void ReleaseTestFont() { ReleaseFont(); }

// ---------------------------------------------------------- random numbers
int TestRandom() { return RandomDraw(); }

int ReadTestClock() {
    GetSystemTime(&ClockTime);
    ClockHour = ClockTime.wHour + 3;
    ClockMinute = ClockTime.wMinute;
    ClockSecond = ClockTime.wSecond;
    return ClockHour * 3600 + ClockMinute * 60 + ClockSecond;
}

int TestElapsedSeconds() { return static_cast<int>((GetTickCount() - TestStartTicks) / 1000); }

void SeedTestRandom() {
    int n = ReadTestClock();
    if (n > 65534) n -= 65534;
    if (n > 32767) n -= 32767;
    // The n draws the clock skips, and one more: the key that ends the
    // seeding, which no page reads.
    for (int i = 0; i <= n; ++i) TestRandom();
}

// -------------------------------------------------------------------- deal
namespace {

struct SliceSpec {
    int base;
    int count;
};
// Slices of TaskAnswers in the order they are dealt.
// clang-format off
const SliceSpec Slices[] = {{0, 7}, {7, 7}, {14, 7}, {21, 4}, {25, 4},
                            {29, 5}, {34, 4}, {38, 4}, {42, 4}, {46, 4}};
// clang-format on
constexpr int MaxSliceCount = 7;

const double CaptionTops[6] = {0, 108, 188, 268, 348, 428};
const double PlaceLefts[5] = {0, 25, 365, 25, 365};
const double PlaceTops[5] = {0, 105, 105, 330, 330};
const double HitLefts[5] = {0, 20, 365, 20, 365};
const double HitTops[5] = {0, 109, 109, 337, 337};

void ResetPages() {
    for (int p = 1; p <= TaskCount; ++p) {
        TaskOrder[p] = static_cast<short>(p - 1);
        PageScoreState[p] = 1;
        ManualMarks[p] = 0;
    }
}

void SetHitBoxes() {
    for (int k = 1; k <= 4; ++k) {
        PlaceHitLeft[k] = HitLefts[k] * ScaleX;
        PlaceHitTop[k] = HitTops[k] * ScaleY;
    }
}

void SetGauge() {
    GaugeHeight = 145 * ScaleX;
    GaugeLeft = 760 * ScaleX;
    GaugeTop = 352 * ScaleY;
}

// Deals one slice as a derangement: each answer gets a random key, the
// answers are sorted by key (largest first), and a deal that leaves an
// answer in its own place is dealt again.
void DealSlice(const SliceSpec& s) {
    CheckedArray<double, MaxSliceCount + 1> keys{};  // keys[1..count]
    for (;;) {
        for (int i = 1; i <= s.count; ++i) TaskAnswers[s.base + i] = static_cast<short>(i);
        for (int i = 1; i <= s.count; ++i) keys[i] = TestRandom() / 32767.0;
        for (int i = 1; i < s.count; ++i) {
            for (int j = i + 1; j <= s.count; ++j) {
                if (!(keys[i] > keys[j])) {
                    std::swap(keys[i], keys[j]);
                    short a = TaskAnswers[s.base + i];
                    TaskAnswers[s.base + i] = TaskAnswers[s.base + j];
                    TaskAnswers[s.base + j] = a;
                }
            }
        }
        bool deranged = true;
        for (int i = 1; i <= s.count; ++i)
            if (TaskAnswers[s.base + i] == i) deranged = false;
        if (deranged) return;
    }
}

}  // namespace

void ShuffleTasks() {
    for (int k = 1; k <= 11; ++k) ItemRowTop[k] = 120 * ScaleY + 61 * (k - 1) * ScaleY;
    ResetPages();
    SetHitBoxes();
    for (int k = 1; k <= 4; ++k) {
        PictureLeft[k] = PlaceLefts[k] * ScaleX;
        PictureTop[k] = PlaceTops[k] * ScaleY;
    }
    for (int k = 1; k <= 5; ++k) CaptionRowTop[k] = CaptionTops[k] * ScaleY;
    SeedTestRandom();
    for (const SliceSpec& s : Slices) DealSlice(s);
    AnswerColumnTop = 115 * ScaleY;
    SetGauge();
    TestStartSeconds = ReadTestClock();
    TestStartTicks = GetTickCount();
}

void ShowReferenceLayout() {
    ResetPages();
    SetHitBoxes();
    for (int k = 1; k <= 10; ++k) ItemRowTop[k] = 120 * ScaleY + 61 * (k - 1) * ScaleY;
    for (const SliceSpec& s : Slices)
        for (int i = 1; i <= s.count; ++i) TaskAnswers[s.base + i] = static_cast<short>(i);
    SetGauge();
    TestStartSeconds = ReadTestClock();
    TestStartTicks = GetTickCount();
}
