// The intro screen, the information dialogs, the menu and the text switch.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/resource.h"
#include "tests/browser_harness.h"

namespace {

using bt::Step;

// Saves the screen into $MORLIN_SHOT_DIR (when set) for a look at it.
void Keep(const char* name) {
    // With the variable unset getenv gives null and the step is skipped, so an ordinary run writes
    // no pictures.
    if (const char* dir = std::getenv("MORLIN_SHOT_DIR")) {
        std::string path = std::string(dir) + "/" + name;
        headless::SaveScreenPng(path.c_str());
    }
}

// Takes the first record whose whole text matches and returns a pointer into the caller's vector,
// valid only while that vector lives unchanged. Null means not found, so callers test it before
// reading a field.
const headless::TextRecord* FindText(const std::vector<headless::TextRecord>& texts, const std::string& text) {
    for (const headless::TextRecord& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

// The intro, painted on a splash window as WinMain does.
void PaintIntro() {
    WNDCLASSA splash{};
    splash.lpfnWndProc = SplashWndProc;
    splash.lpszClassName = "Morlin0";
    // A failed ASSERT here leaves only PaintIntro. The caller goes on with its checks, and the
    // failure still reaches its exit code through HasFailure().
    ASSERT_TRUE(RegisterClassA(&splash));
    SplashWindow = CreateWindowA("Morlin0", "", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, nullptr,
                                 nullptr);
    ShowWindow(SplashWindow, SW_SHOWMAXIMIZED);
    ScreenDC = GetDC(SplashWindow);
    // Empties the record of texts, so that what the caller takes afterwards was printed by
    // ShowIntro.
    headless::TakeTexts();
    ShowIntro();
}

TEST(Intro, TextsScaleAndShiftFollowTheScreen) {
    struct Case {
        int width, height;
        int shiftOfTitle;  // s of "НАЧЕРТАТЕЛЬНАЯ" in pixels
        const char* shot;
    };
    for (const Case& c : {Case{800, 600, 5, "intro-800x600.png"}, Case{1600, 1200, -40, "intro-1600x1200.png"},
                          Case{1024, 768, 6, "intro-1024x768.png"}}) {
        // Each size gets a child process of its own: the window class, the scales and the GDI
        // slots are global, and the next size must start from the parent's untouched copies.
        pid_t pid = fork();
        if (pid == 0) {
            headless::Config config;
            config.width = c.width;
            config.height = c.height;
            headless::Configure(config);
            // The difference of two DWORD ticks stays right even when the counter wraps: from
            // 4294967000 to 5000 it gives 5296.
            DWORD start = GetTickCount();
            PaintIntro();
            EXPECT_GE(GetTickCount() - start, 5000u);  // the intro stays five seconds
            Keep(c.shot);
            std::vector<headless::TextRecord> texts = headless::TakeTexts();
            // The comparison is exact, so the expected value is built by dividing as double and
            // rounding to float once. 1024 / 800 = 1.28 has no exact float, and another way of
            // rounding could differ in the last bit.
            EXPECT_EQ(ScaleX, static_cast<float>(c.width / 800.0));
            EXPECT_EQ(ScaleY, static_cast<float>(c.height / 600.0));
            const headless::TextRecord* title = FindText(texts, "НАЧЕРТАТЕЛЬНАЯ");
            // The child uses EXPECT and an if, not ASSERT: ASSERT would return from the test body
            // past _exit, and the child would go on running the remaining tests beside its parent.
            EXPECT_NE(title, nullptr);
            if (title) {
                // The shift is in device pixels and is added after scaling: at 1600x1200 the title
                // starts at 50 * 2 - 40 = 60, at 800x600 at 50 + 5 = 55.
                EXPECT_EQ(title->x, Trunc(50.0 * ScaleX + c.shiftOfTitle));
                EXPECT_EQ(title->y, Trunc(90 * ScaleY));
                EXPECT_EQ(title->height, Trunc(80 * ScaleY));
                EXPECT_EQ(title->style, 1);
                EXPECT_EQ(title->colour, 16711830u);
            }
            const headless::TextRecord* version = FindText(texts, "Zantu   v 6.6");
            EXPECT_NE(version, nullptr);
            if (version) {
                EXPECT_EQ(version->x, Trunc(665.0 * ScaleX));  // never shifted
            }
            // The city line carries the year of the clock (2026 by default).
            bool city = false;
            // Three spaces and four digits are seven bytes, whatever the multi-byte letters before
            // them take. The size test comes first because size() - 7 would wrap on a shorter text
            // and compare would throw.
            for (const headless::TextRecord& t : texts)
                city = city || (t.text.size() > 7 && t.text.compare(t.text.size() - 7, 7, "   2026") == 0);
            EXPECT_TRUE(city);
            EXPECT_NE(FindText(texts, "сборник динамических иллюстраций"), nullptr);
            EXPECT_EQ(GdiSlots[236], nullptr);  // the frame pen is gone
            EXPECT_NE(GdiSlots[235], nullptr);  // the default pen is kept
            EXPECT_STREQ(ChapterTitles[10], "    10.  ПЕРЕСЕЧЕНИЕ  ДВУХ  ПОВЕРХНОСТЕЙ");
            EXPECT_STREQ(ChapterTitles[16], "    16. ПРОЕКЦИИ  ТЕНЕЙ");
            // _exit does not flush stdio, so without this the child's failure messages could be
            // lost when the output goes to a pipe or a file.
            std::fflush(stdout);
            // The parent cannot see the child's test results, so they are passed on as the exit
            // code.
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first. A
        // child killed by a signal therefore fails the test too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.width << "x" << c.height;
    }
}

TEST(Menu, HasTheFourPopupsAndTheirCommands) {
    const MenuTemplate* menu = FindMenuTemplate("IDM_MENU");
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> popups;
    std::vector<std::pair<std::string, UINT>> items;
    for (int i = 0; i < menu->count; ++i) {
        const MenuEntry& e = menu->entries[i];
        // Popups and items are gathered in template order and compared as whole vectors, so an
        // added, dropped or moved one fails. Entries of other kinds are passed over.
        if (e.kind == MenuPopup) popups.push_back(e.text);
        if (e.kind == MenuItem) items.push_back({e.text, e.id});
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"ФАЙЛ", "ИЛЛЮСТРАЦИИ", "ТЕКСТ", "СПРАВКА"}));
    EXPECT_EQ(items, (std::vector<std::pair<std::string, UINT>>{{"Закончить", 108},
                                                                {"Оглавление", 40002},
                                                                {"Текст", 40009},
                                                                {"О  программе", 40006},
                                                                {"К сведению", 40007},
                                                                {"Каким образом", 40012}}));
}

TEST(Dialogs, TemplatesHoldTheirCaptionsAndOneDefaultOk) {
    struct Case {
        int number;
        const char* caption;
        const char* font;
        int width, height;
        const char* text;  // one of its texts
    };
    for (const Case& c : {Case{107, "О программе", "System", 243, 111, "Версия 6.6"},
                          Case{122, "К сведению", "Times New Roman", 253, 162, "Программа распространяется бесплатно."},
                          Case{123, "Каким образом", "MS Sans Serif", 296, 73,
                               "Используйте левую кнопку мыши, а также ENTER и ESC."}}) {
        const DialogTemplate* d = FindDialogTemplate(MAKEINTRESOURCEA(c.number));
        // The pointer is read right below, so a missing template ends the whole test, and the
        // dialogs after it are not looked at.
        ASSERT_NE(d, nullptr) << c.number;
        EXPECT_STREQ(d->caption, c.caption);
        EXPECT_STREQ(d->fontName, c.font);
        EXPECT_EQ(d->width, c.width);
        EXPECT_EQ(d->height, c.height);
        int defaults = 0;
        bool text = false;
        for (int i = 0; i < d->count; ++i) {
            const DialogControl& k = d->controls[i];
            if (k.kind == CtlPushButton) {
                EXPECT_EQ(k.id, IDOK);
                EXPECT_STREQ(k.text, "OK");
                // Adds one for a default button, so the sum checked after the loop counts the
                // defaults.
                defaults += k.isDefault;
            }
            // A control may have no text, and strcmp must not be given null.
            text = text || (k.text && std::strcmp(k.text, c.text) == 0);
        }
        EXPECT_EQ(defaults, 1) << c.number;
        EXPECT_TRUE(text) << c.number;
    }
    const BitmapResource* compasses = FindBitmapResource(119);
    ASSERT_NE(compasses, nullptr);
    EXPECT_EQ(compasses->width, 42);
    EXPECT_EQ(compasses->height, 71);
    // The 42 * 71 = 2982 pixels shrink to their distinct colours, of which at least five are
    // wanted.
    std::set<uint32_t> colours(compasses->pixels, compasses->pixels + 42 * 71);
    EXPECT_GT(colours.size(), 4u);               // a drawing, not a plain field
    EXPECT_EQ(compasses->pixels[0], 0xC0C0C0u);  // on a grey ground
}

TEST(Dialogs, CloseWithOkEnterAndEscAndLeaveTheScreenAlone) {
    struct Answer {
        std::vector<std::string> action;
        INT_PTR result;
    };
    const Answer answers[] = {{{"press", "1"}, IDOK}, {{"press", "enter"}, IDOK}, {{"press", "esc"}, IDCANCEL}};
    // Exercise 1.14 is opened first, so that every dialog comes up over a running exercise whose
    // state the last checks can examine.
    std::vector<Step> steps = {[] { bt::Driver({"open 1.14"}); }};
    for (int number : {107, 122, 123}) {
        for (const Answer& a : answers) {
            // The captures are copies because the steps run inside RunMorlin, after these loop
            // variables are gone.
            steps.push_back([number, a] {
                // The answer has to be queued beforehand: DialogBoxParamA is modal and returns
                // only once the dialog is closed.
                headless::QueueDialogAnswer(number, a.action);
                EXPECT_EQ(DialogBoxParamA(ProgramInstance, MAKEINTRESOURCEA(number), MainWindow, InfoDlgProc, 0),
                          a.result)
                    << number << " " << a.action[1];
            });
        }
    }
    // Through the menu: the command's dialog takes the queued answer (so the
    // next dialog, with none queued, is closed by the headless ENTER).
    const int commands[][2] = {{40006, 107}, {40007, 122}, {40012, 123}};
    for (auto [command, number] : commands) {
        steps.push_back([command, number] {
            // ESC is chosen because it differs from the headless ENTER. If the command opens no
            // dialog, the ESC stays queued, the next step's dialog takes it and returns IDCANCEL
            // instead of IDOK, and the check fails.
            headless::QueueDialogAnswer(number, {"press", "esc"});
            bt::Command(command);
        });
        steps.push_back([number] {
            EXPECT_EQ(DialogBoxParamA(ProgramInstance, MAKEINTRESOURCEA(number), MainWindow, InfoDlgProc, 0), IDOK)
                << "the menu did not open dialog " << number;
            // The exercise and the screen are as they were.
            EXPECT_EQ(ChapterView, 2);
            EXPECT_EQ(CurrentItem, 14);
            EXPECT_EQ(StepIndex, 1);
            // Routes are sorted by order and 1.14 has the lowest, so route 0 is its own when
            // registered; a flag above zero shows the exercise still waiting. With no routes at
            // all, the 1 lets the check pass.
            EXPECT_GT(ExerciseRouteCount() > 0 ? *ExerciseRouteAt(0)->flag : 1, 0);
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

TEST(Text, TheTextCommandHidesTheNextPagesAndShowsThemAgain) {
    const IllustrationEntry* e = FindIllustration(1, 1);
    if (!e || !e->step) GTEST_SKIP() << "illustration 1.1 is not registered";
    // Shared by the steps of all three passes. They must go into one RunMorlin call, since the
    // program runs in a child process and what it stores here does not come back to the parent.
    auto shown = std::make_shared<std::vector<std::string>>();
    auto texts = [] {
        std::vector<std::string> out;
        for (const headless::TextRecord& t : headless::TakeTexts()) out.push_back(t.text);
        return out;
    };
    // Texts drawn by steps 1 to 14 of 1.1, with the text pages on or off.
    auto stepsOf11 = [texts](std::function<void(std::vector<std::string>)> check) {
        return std::vector<Step>{
            [] { bt::Driver({"open 1.1"}); },
            [texts] {
                // Throws away what opening the illustration printed, so check gets only the texts
                // of the presses.
                texts();
                bt::Driver({"press 14"});
            },
            [texts, check] {
                // The check runs before ESC leaves the illustration. Its text command thus takes
                // effect before the next pass opens 1.1 again.
                check(texts());
                bt::Key(27);
            },
        };
    };
    std::vector<Step> steps = stepsOf11([shown](std::vector<std::string> t) {
        *shown = t;
        EXPECT_EQ(TextHidden, 0);
        bt::Command(40009);
    });
    std::vector<Step> hidden = stepsOf11([shown](std::vector<std::string> t) {
        EXPECT_EQ(TextHidden, 1);
        EXPECT_LT(t.size(), shown->size()) << "the pages were drawn while hidden";
        // What is left are the drawing's own labels, drawn either way.
        std::multiset<std::string> all(shown->begin(), shown->end());
        for (const std::string& s : t) EXPECT_TRUE(all.count(s)) << s;
        // Switches the pages back on; the third pass relies on it.
        bt::Command(40009);
    });
    std::vector<Step> again = stepsOf11([shown](std::vector<std::string> t) {
        EXPECT_EQ(TextHidden, 0);
        EXPECT_EQ(t, *shown);
    });
    // The order is fixed: the first pass fills shown and hides the pages, the second compares and
    // shows them, the third expects the first one's texts in the same sequence.
    steps.insert(steps.end(), hidden.begin(), hidden.end());
    steps.insert(steps.end(), again.begin(), again.end());
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace

// A row that turns red (or back to its colour) leaves no ink of the way it
// was drawn before: the box that wipes it takes the descenders of the plain
// row's text too.  Every row is highlighted in turn, at the sizes where the
// descenders stood clear of the old box.
TEST(Contents, AHighlightedRowKeepsNoInkOfItsPlainLook) {
    for (const auto& size : std::vector<std::pair<int, int>>{{800, 600}, {1384, 1038}, {3840, 2880}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        // The pointer starts above the first row, so that moving onto row 1 is a real change of
        // highlight.
        std::vector<bt::Step> steps = {[] { bt::Move(600, 20); }};
        for (int k = 1; k <= 16; ++k) {
            // Moving and looking are separate steps, so the row is redrawn before its pixels are
            // read.
            steps.push_back([k] { bt::Move(200, 30.0 * k + 52); });
            steps.push_back([k] {
                // Without this a row that never turned red would be searched for ink, and its own
                // plain text would be counted.
                ASSERT_EQ(CurrentChapter, k);
                // From two units above this row's top to two above the next row's.
                const int top = DevY(30.0 * k + 38), bottom = DevY(30.0 * k + 68);
                long blue = 0;
                // The bottom line is left out, so neighbouring bands do not overlap: row 1 covers
                // units 68 to 98, row 2 units 98 to 128. Only pixels of exactly the plain colour
                // count, not blended edges.
                for (int y = top; y < bottom; ++y)
                    for (int x = 0; x < ScreenWidth; ++x)
                        if ((GetPixel(ScreenDC, x, y) & 0xFFFFFF) == 0xC80000) ++blue;
                EXPECT_EQ(blue, 0) << "row " << k;
            });
        }
        EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(size.first, size.second)));
    }
}
