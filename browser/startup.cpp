// Start-up: the splash window with the intro screen, then the main window and
// the message loop.
#include <cstdio>
#include <string>
#include <vector>

#include "browser/browser.h"

namespace {

// The collection's makers, as the intro screen and the about box name them.
const char IntroTitleLine1[] = "учебный курс для студентов";
const char IntroTitleLine2[] = "инженерных специальностей";
const char MakersCity[] = "Верхнеозёрск";
const char MakersInstitution[] = "ВОПИ";

const char* const ChapterTitleTexts[ChapterCount + 1] = {
    "",
    "    1.  ПРОЕЦИРОВАНИЕ",
    "    2.  ЗАДАЧИ  НА  ПРИНАДЛЕЖНОСТЬ",
    "    3.  ПОЗИЦИОННЫЕ  ЗАДАЧИ",
    "    4.  МЕТРИЧЕСКИЕ  ЗАДАЧИ",
    "    5.  ПРЕОБРАЗОВАНИЯ",
    "    6.  ГЕОМЕТРИЧЕСКИЕ  МЕСТА",
    "    7.  КРИВЫЕ  ЛИНИИ",
    "    8.  ПОВЕРХНОСТИ",
    "    9.  ОБОБЩЁННЫЕ  ПОЗИЦИОННЫЕ  ЗАДАЧИ",
    "    10.  ПЕРЕСЕЧЕНИЕ  ДВУХ  ПОВЕРХНОСТЕЙ",
    "    11. РАЗВЁРТКА  ПОВЕРХНОСТЕЙ",
    "    12. АКСОНОМЕТРИЯ",
    "    13. РОДСТВЕННЫЕ  СООТВЕТСТВИЯ",
    "    14. ЗАДАЧИ  ПОВЫШЕННОЙ  ТРУДНОСТИ",
    "    15. ЛИНЕЙНАЯ  ПЕРСПЕКТИВА",
    "    16. ПРОЕКЦИИ  ТЕНЕЙ",
};

// One line of the intro screen.  x and y are design units; k is the shift
// of a tall screen (ScaleY above 1.65); shifted lines move right by s pixels.
struct IntroLine {
    const char* text;  // nullptr: the city and year line
    int height;
    FontStyle style;
    COLORREF colour;
    double x, y;
    bool shifted;
    double tallShift;
};

const IntroLine IntroLines[] = {
    {"НАЧЕРТАТЕЛЬНАЯ", 80, Bold, 16711830, 50, 90, true, -20},
    {"ГЕОМЕТРИЯ", 80, Bold, 16711830, 170, 180, true, -12},
    {IntroTitleLine1, 40, Bold, 16711830, 210, 270, true, -15},
    {IntroTitleLine2, 40, Bold, 16711830, 230, 305, true, -14},
    {"сборник динамических иллюстраций", 30, Regular, 16711830, 190, 380, true, -10},
    {nullptr, 40, Regular, 0xff3c00, 250, 525, true, -10},
    {MakersInstitution, 19, Regular, 0xff3c00, 30, 13, false, 0},
    {"Zantu   v 6.6", 19, Regular, 0xff3c00, 665, 13, false, 0},
};

}  // namespace

LRESULT CALLBACK SplashWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void ShowIntro() {
    // The intro is painted on the splash window, but the drawings of the
    // whole run go to the main window: the scale factors come from the client
    // area that the maximised main window (caption, system menu, menu bar)
    // will have, so that the 600-unit design height fits it exactly.
    GetClientRect(SplashWindow, &ClientRect);
    RECT mainClient{};
    if (!GetMaximizedClientRect(WS_CAPTION | WS_SYSMENU, TRUE, &mainClient)) mainClient = ClientRect;
    ScaleX = static_cast<float>(mainClient.right / 800.0);
    ScaleY = static_cast<float>(mainClient.bottom / 600.0);
    TextScaleY = ScaleY;
    ScreenWidth = ClientRect.right;
    ScreenHeight = ClientRect.bottom;

    SetBkMode(ScreenDC, TRANSPARENT);
    const bool tall = ScaleY > 1.65;
    // The city line: the city, three blanks and the year of the system clock.
    SYSTEMTIME now{};
    GetSystemTime(&now);
    char cityName[ChapterTitleSize / 2];
    FormatText(cityName, "%s   ", MakersCity);
    char cityLine[ChapterTitleSize];
    FormatText(cityLine, "%s%i", cityName, now.wYear);
    for (const IntroLine& l : IntroLines) {
        int s = 0;
        if (l.shifted) s = tall ? Trunc(l.tallShift * ScaleX) : Trunc(5 * ScaleX);
        SelectFont(0, Trunc(l.height * ScaleY), Times, l.style);
        SetTextColor(ScreenDC, l.colour);
        TextAt(Trunc(l.x * ScaleX + s), DevY(l.y), l.text ? l.text : cityLine);
        ReleaseFont();
    }

    // The turquoise frame, in a temporary pen; the pen it replaces is the
    // device context's default black pen, kept in slot 235 for the whole run.
    TemporaryPen.Handle() = CreatePen(PS_SOLID, 2, 13813780);
    DefaultPen.Handle() = SelectObject(ScreenDC, TemporaryPen.Handle());
    DrawLine(DevX(335), DevY(430), DevX(450), DevY(430));
    DrawLine(DevX(380), DevY(455), DevX(405), DevY(455));
    MoveToEx(ScreenDC, DevX(790), DevY(575), nullptr);
    LineTo(ScreenDC, DevX(790), DevY(9));
    LineTo(ScreenDC, DevX(10), DevY(9));
    LineTo(ScreenDC, DevX(10), DevY(575));
    LineTo(ScreenDC, DevX(790), DevY(575));
    Select(DefaultPen);
    DeleteSlot(TemporaryPen);

    for (int k = 1; k <= ChapterCount; ++k) FormatText(ChapterTitles[k], "%s", ChapterTitleTexts[k]);

    PrepareAnswerSlots();
    // The intro stays five seconds; the text fonts are made ready in that
    // time (the first wait shows the intro at once).
    Sleep(0);
    const DWORD start = GetTickCount();
    // With the pages' and the drawings' fonts, the larger ones the screens
    // and the drawings write in, which no table names: the contents'
    // heading, the grids' chapter titles, a card's large number, a game's
    // level page.
    static constexpr ScreenFont LargerFonts[] = {{45, Times, Bold},    {25, Arial, BoldItalic}, {80, Arial, Regular},
                                                 {40, Times, Regular}, {50, Times, Regular},    {60, Times, Regular}};
    PrepareTextFonts(LargerFonts);
    const DWORD spent = GetTickCount() - start;
    Sleep(spent < 5000 ? 5000 - spent : 0);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // A chapter table the registry could not take would leave illustrations
    // out of the program without a word: the program does not start.
    const std::vector<std::string> faults = ChapterTableFaults();
    if (!faults.empty()) {
        for (const std::string& fault : faults) std::fprintf(stderr, "morlin: %s\n", fault.c_str());
        std::fprintf(stderr, "morlin: not started: %zu fault(s) in the chapter tables\n", faults.size());
        return 1;
    }
    ProgramInstance = instance;

    WNDCLASSA splash{};
    splash.lpfnWndProc = SplashWndProc;
    splash.hInstance = instance;
    splash.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    splash.lpszClassName = "Morlin0";
    if (!RegisterClassA(&splash)) return 0;
    SplashWindow = CreateWindowA("Morlin0", "", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, ScreenWidth, ScreenHeight,
                                 nullptr, nullptr, instance, nullptr);
    if (!static_cast<HANDLE>(SplashWindow)) return 0;
    ShowWindow(SplashWindow, SW_SHOWMAXIMIZED);
    ScreenDC = GetDC(SplashWindow);

    ShowIntro();

    WNDCLASSA main{};
    main.lpfnWndProc = MainWndProc;
    main.hInstance = instance;
    main.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    main.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    main.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    main.lpszMenuName = "IDM_MENU";
    main.lpszClassName = "Morlin1";
    if (!RegisterClassA(&main)) return 0;
    MainWindow = CreateWindowA("Morlin1", WindowTitle, WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
                               ScreenWidth, ScreenHeight, nullptr, nullptr, instance, nullptr);
    if (!static_cast<HANDLE>(MainWindow)) return 0;
    ShowWindow(MainWindow, SW_SHOWMAXIMIZED);

    DestroyWindow(SplashWindow);
    ScreenDC = GetDC(MainWindow);
    GetClientRect(MainWindow, &ClientRect);
    ScreenWidth = ClientRect.right;
    ScreenHeight = ClientRect.bottom;

    SetBkMode(ScreenDC, TRANSPARENT);
    ContentsLeft = Trunc(40 * ScaleX);
    MakeDrawingTools();

    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
