// Navigation through real messages: the screens of Morlin, the keys, the
// pointer, the scroll bar and the menu commands.
#include "tests/browser_harness.h"

namespace {

using bt::Step;

using bt::CardX;
using bt::CardY;
using bt::RowY;

// Steps that bring the program from its start to the grid of chapter c.
std::vector<Step> ToGrid(int c) {
    // The contents must be drawn before a row can be clicked, so the first move has a step of its
    // own. The asserts stop the last step but not the script: steps appended behind it still run,
    // on whatever screen is up.
    return {
        [] { bt::Move(600, 20); },
        [c] { bt::Click(200, RowY(c)); },
        [c] {
            ASSERT_EQ(ScreenLevel, 1);
            ASSERT_EQ(CurrentChapter, c);
        },
    };
}

// Takes its left side by value, so the caller's list is left as it was and a temporary from ToGrid
// can be extended in place.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Printed by a step placed behind one that quits. When the program ends as it should, WinMain
// returns before that step's turn, so merely running it is the failure.
const char* const NotReached = "the program went on after it should have quit";

// Walks one level at a time from the contents to a grid to an illustration, then back by ESC.
// ScreenLevel is 0 on the contents and 1 from the grid on; ChapterView tells the grid (1) from an
// open illustration (2). Title and scroll bar are checked at each level because they have to
// change with it.
TEST(Navigation, ContentsGridIllustrationAndBackQuitsOnEsc) {
    std::vector<Step> steps = {
        [] {
            // Nothing is drawn before the first mouse move.
            EXPECT_EQ(ContentsDrawn, 0);
            EXPECT_EQ(bt::InkPixels(), 0);
            bt::Move(600, 20);
        },
        [] {
            EXPECT_EQ(ContentsDrawn, 1);
            EXPECT_EQ(ScreenLevel, 0);
            EXPECT_EQ(headless::WindowTitle(), WindowTitle);
            EXPECT_FALSE(headless::ScrollBarVisible());
            bt::Move(200, RowY(2));
        },
        [] {
            EXPECT_EQ(CurrentChapter, 2);
            // Press and release go in separate steps so that PressedChapter can be seen while the
            // button is down.
            bt::Press(200, RowY(2));
        },
        [] {
            EXPECT_EQ(PressedChapter, 2);
            bt::Release(200, RowY(2));
        },
        [] {
            EXPECT_EQ(ScreenLevel, 1);
            EXPECT_EQ(ChapterView, 1);  // the pointer was put on the grid
            EXPECT_EQ(ContentsDrawn, 0);
            EXPECT_EQ(headless::WindowTitle(), ChapterTitles[2]);
            EXPECT_TRUE(headless::ScrollBarVisible());
            // Nobody moved the pointer here: opening the grid put it on card 1, and that
            // highlights the card.
            EXPECT_EQ(HoverItem, 1);
            EXPECT_EQ(CurrentItem, 1);
            // CardX and CardY are worked out when the step runs, with the ScrollPos of that
            // moment; unscrolled, card 2 is at (392, 95).
            bt::Click(CardX(2), CardY(2));
        },
        [] {
            EXPECT_EQ(ChapterView, 2);
            EXPECT_EQ(CurrentItem, 2);
            EXPECT_EQ(IllustrationOpen, 1);
            EXPECT_FALSE(headless::ScrollBarVisible());
            // 27 is the ESC character. Three of them follow: illustration to grid, grid to
            // contents, contents to the end of the program.
            bt::Key(27);
        },
        [] {
            EXPECT_EQ(ScreenLevel, 1);
            EXPECT_EQ(ChapterView, 1);
            EXPECT_EQ(IllustrationOpen, 0);
            EXPECT_EQ(HoverItem, 2);  // the pointer came back onto the card
            EXPECT_EQ(headless::WindowTitle(), ChapterTitles[2]);
            EXPECT_TRUE(headless::ScrollBarVisible());
            bt::Key(27);
        },
        [] {
            EXPECT_EQ(ScreenLevel, 0);
            EXPECT_EQ(ChapterView, 0);
            EXPECT_EQ(CurrentChapter, 2);  // the pointer came back onto its row
            EXPECT_EQ(headless::WindowTitle(), WindowTitle);
            bt::Key(27);
        },
        [] { ADD_FAILURE() << NotReached; },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Each way of quitting gets a child of its own, since it ends the program. A step before the quit
// finds the black pen alive, so a null handle afterwards means that it was freed and not that it
// never existed.
TEST(Navigation, QuitCommandEscAndTheCloseBoxEndTheProgramAndFreeThePalette) {
    bt::Options options;
    options.after = [] {
        // This function runs in the child after WinMain returns, which also happens when the
        // script runs out; the missing window shows that the program really quit.
        EXPECT_FALSE(bt::ProgramRunning());
        // The palette is gone: a base-colour pen, an extra pen, a brush.
        EXPECT_EQ(ThinPen(Black).Handle(), nullptr);
        EXPECT_EQ(GdiSlots[121], nullptr);
        EXPECT_EQ(ColorBrush(LightGrey).Handle(), nullptr);
    };
    // clang-format off
    const std::function<void()> quits[] = {
        [] { bt::Command(108); },
        [] { bt::Key(27); },
        [] { headless::PostInput(WM_CLOSE, 0, 0); },   // the close box of the system menu
    };
    // clang-format on
    for (const auto& quit : quits)
        EXPECT_TRUE(bt::RunMorlin({[] { bt::Move(600, 20); }, [] { EXPECT_NE(ThinPen(Black).Handle(), nullptr); }, quit,
                                   [] { ADD_FAILURE() << NotReached; }},
                                  options));
}

// The pointer chooses the row and ENTER opens it, with no button pressed. The letter sent in
// between must neither open the chapter nor move the highlight.
TEST(Navigation, EnterOnTheContentsOpensTheHighlightedChapter) {
    std::vector<Step> steps = {
        [] { bt::Move(600, 20); },
        [] {
            bt::Move(200, RowY(3));
            bt::Key('a');  // any other character does nothing here
        },
        [] {
            // Still on the contents, with row 3 highlighted: the letter changed nothing.
            EXPECT_EQ(ScreenLevel, 0);
            EXPECT_EQ(CurrentChapter, 3);
            bt::Key(13);
        },
        [] {
            EXPECT_EQ(ScreenLevel, 1);
            EXPECT_EQ(CurrentChapter, 3);
            EXPECT_EQ(headless::WindowTitle(), ChapterTitles[3]);
        },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// A grid just opened ignores keys and clicks until a pointer move reaches it. After that a key
// opens the highlighted card, and does nothing while no card is highlighted.
TEST(Navigation, KeysOnAFreshGridDoNothingUntilThePointerMoves) {
    std::vector<Step> steps = {
        [] { bt::Move(600, 20); },
        [] { bt::Move(200, RowY(1)); },
        [] {
            // ENTER opens the grid; the key right behind it comes before
            // any pointer move and finds the grid fresh.
            bt::Key(13);
            // These messages must be posted in the same step as ENTER. In a later step the pointer
            // move made by opening the grid would already have been handled, and the space would
            // open card 1.
            bt::Key(' ');
            bt::Press(CardX(1), CardY(1));
            bt::Release(CardX(1), CardY(1));
        },
        [] {
            EXPECT_EQ(ScreenLevel, 1);
            EXPECT_EQ(IllustrationOpen, 0);
            EXPECT_EQ(ChapterView, 1);  // the pointer move came after them
            bt::Move(790, 590);         // outside the grid area
        },
        [] {
            EXPECT_EQ(HoverItem, 0);
            // With HoverItem at 0 the space has no card to open, although the grid is no longer
            // fresh.
            bt::Key(' ');
        },
        [] {
            EXPECT_EQ(ChapterView, 1);
            bt::Move(CardX(1), CardY(1));
            // Messages are handled in the order they are posted, so the move has highlighted card
            // 1 by the time the space arrives.
            bt::Key(' ');
        },
        [] {
            EXPECT_EQ(ChapterView, 2);
            EXPECT_EQ(IllustrationOpen, 1);
            EXPECT_EQ(CurrentItem, 1);
            // No button went down on the way in, so there is no pressed card.
            EXPECT_EQ(PressedCard, -1);
            // Opened by a key: the first click arms itself and advances.
            bt::Click(300, 300);
        },
        [] {
            // The step count is checked only if illustration 1.1 is registered and has a step
            // function; the other checks hold either way.
            if (FindIllustration(1, 1) && FindIllustration(1, 1)->step) {
                EXPECT_EQ(StepIndex, 2);
            }
            EXPECT_EQ(PressedCard, 1);
            bt::Key(13);  // ENTER too draws a step in an illustration
        },
        [] {
            // The click left StepIndex at 2, so ENTER has to bring it to 3.
            if (FindIllustration(1, 1) && FindIllustration(1, 1)->step) {
                EXPECT_EQ(StepIndex, 3);
            }
            EXPECT_EQ(ScreenLevel, 1);
        },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// ScrollPos counts ten to a row of cards and stays within 0 and MaxScroll. The line commands move
// it by one row, while a thumb position is rounded to the nearest row. The grid has three columns
// and shows three full rows, which is where the threes below come from.
TEST(Navigation, ScrollingStopsAtZeroAndAtTheLimitAndSnapsTheThumb) {
    // Chapter 1's rows, as its tables register them: a line down for each
    // row past the third reaches its limit; card 1's place then holds the
    // first card of the top row.
    std::vector<Step> steps = ToGrid(1) + std::vector<Step>{
                                              [] { bt::Scroll(SB_LINEUP); },
                                              [] {
                                                  EXPECT_EQ(ScrollPos, 0);
                                                  EXPECT_EQ(HoverItem, 1);  // nothing was redrawn
                                                  // Sends one line down more than there are rows to
                                                  // scroll, so that the last one meets the limit: with
                                                  // MaxScroll 20, three commands for two rows.
                                                  for (int i = 0; i <= MaxScroll(1) / 10; ++i) bt::Scroll(SB_LINEDOWN);
                                              },
                                              [] {
                                                  // The first card of the top row at the limit. With
                                                  // MaxScroll 20 two rows of three have gone by, so it
                                                  // is card 7.
                                                  const int top = 1 + 3 * MaxScroll(1) / 10;
                                                  ASSERT_GE(MaxScroll(1), 20);  // the thumb's snaps below
                                                  // Rows are rounded up, and the three that fit in
                                                  // view need no scrolling: 15 items make (15 + 2) / 3
                                                  // = 5 rows and a limit of 20.
                                                  EXPECT_EQ(MaxScroll(1), 10 * ((ChapterItems(1) + 2) / 3 - 3));
                                                  EXPECT_EQ(ScrollPos, MaxScroll(1));
                                                  // The scroll bar keeps a position of its own, which
                                                  // must follow the program's.
                                                  EXPECT_EQ(headless::ScrollPos(), MaxScroll(1));
                                                  // The pointer, still where the grid put it on card 1, is now
                                                  // over the top row's first card.
                                                  EXPECT_EQ(HoverItem, top);
                                                  EXPECT_EQ(CurrentItem, top);
                                                  // The plain 95 is the middle of the top row at any
                                                  // scroll; for card 8 at ScrollPos 20, CardY gives
                                                  // 360 + 95 - 360, the same.
                                                  bt::Move(CardX(top + 1), 95);  // the top row's second card
                                              },
                                              [] {
                                                  EXPECT_EQ(HoverItem, 2 + 3 * MaxScroll(1) / 10);
                                                  // Thumb positions 4, 14 and 16 lie on both sides of
                                                  // the halfway marks and must give 0, 10 and 20.
                                                  bt::Scroll(SB_THUMBTRACK, 4);
                                              },
                                              [] {
                                                  EXPECT_EQ(ScrollPos, 0);
                                                  bt::Scroll(SB_THUMBTRACK, 14);
                                              },
                                              [] {
                                                  EXPECT_EQ(ScrollPos, 10);
                                                  bt::Scroll(SB_THUMBTRACK, 16);
                                              },
                                              [] {
                                                  EXPECT_EQ(ScrollPos, 20);
                                                  // Far past the end, so the position has to be held
                                                  // at the limit and not just rounded.
                                                  bt::Scroll(SB_THUMBTRACK, 0x7fff);
                                              },
                                              [] {
                                                  EXPECT_EQ(ScrollPos, MaxScroll(1));
                                                  EXPECT_EQ(headless::ScrollPos(), MaxScroll(1));
                                                  bt::Key(27);
                                              },
                                              [] {
                                                  EXPECT_EQ(ScrollPos, 0);  // the contents screen resets it
                                                  bt::Click(200, RowY(13));
                                              },
                                              [] {
                                                  ASSERT_EQ(CurrentChapter, 13);  // nine cards: no scrolling
                                                  // Nine cards fill exactly three rows, so the limit
                                                  // is 0 and neither a line nor a thumb command may
                                                  // move the grid.
                                                  bt::Scroll(SB_LINEDOWN);
                                                  bt::Scroll(SB_THUMBTRACK, 10);
                                              },
                                              [] { EXPECT_EQ(ScrollPos, 0); },
                                          };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// The limit of this chapter is fixed at 340, that is 34 rows above the view. The top row then
// begins with item 1 + 3 * 34 = 103, and the third row holds items 109 to 111.
TEST(Navigation, ChapterFourteenStopsBeforeItsLastRow) {
    std::vector<Step> steps = ToGrid(14) + std::vector<Step>{
                                               [] { bt::Scroll(SB_THUMBTRACK, 0xFFFF); },
                                               [] {
                                                   // The message carries the position in 16 bits.
                                                   // 0xFFFF has to be taken as a large number; read as
                                                   // signed it would be -1 and leave the grid at the
                                                   // top.
                                                   EXPECT_EQ(ScrollPos, 340);
                                                   bt::Scroll(SB_LINEDOWN);
                                               },
                                               [] {
                                                   EXPECT_EQ(ScrollPos, 340);
                                                   // 455 is what CardY(111) gives at this scroll: 180 *
                                                   // 36 + 95 - 18 * 340.
                                                   bt::Move(CardX(111), 455);  // the last row in view: items 109 to 111
                                               },
                                               [] {
                                                   EXPECT_EQ(HoverItem, 111);
                                                   // The middle of item 112 would be at 635, below the
                                                   // 600 of the design height, so the pointer goes near
                                                   // the top of its row instead. No card may light up
                                                   // there.
                                                   bt::Move(CardX(112), 545);  // where item 112 would begin
                                               },
                                               [] { EXPECT_EQ(HoverItem, 0); },
                                           };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Covers two rules of the grid. A move into the gap between two cards keeps the highlight, while
// one onto another card changes it. A card opens when press and release both fall on it with no
// other card visited in between.
TEST(Navigation, GridHoverGapsAndPressedCards) {
    std::vector<Step> steps = ToGrid(1) + std::vector<Step>{
                                              [] { bt::Move(CardX(2), CardY(2)); },
                                              [] {
                                                  EXPECT_EQ(HoverItem, 2);
                                                  EXPECT_EQ(CurrentItem, 2);
                                                  // Card 2 ends at design x 517 and card 3 begins at
                                                  // 525, so 521 is on neither.
                                                  bt::Move(521, 95);  // the gap between cards 2 and 3
                                              },
                                              [] {
                                                  EXPECT_EQ(HoverItem, 2);
                                                  bt::Move(CardX(1), CardY(1));
                                              },
                                              [] {
                                                  bt::Press(CardX(1), CardY(1));
                                                  bt::Move(CardX(1) + 20, CardY(1) + 20);  // within the card
                                              },
                                              [] {
                                                  EXPECT_EQ(PressedCard, 1);
                                                  // Reaching another card drops the press, which
                                                  // PressedCard shows as -1.
                                                  bt::Move(CardX(4), CardY(4));  // onto another card
                                              },
                                              [] {
                                                  EXPECT_EQ(PressedCard, -1);
                                                  // A release with no press behind it, though it falls
                                                  // on a highlighted card.
                                                  bt::Release(CardX(4), CardY(4));
                                              },
                                              [] {
                                                  EXPECT_EQ(ChapterView, 1);  // the release opened nothing
                                                  // Now both halves of the click are on card 4, and it
                                                  // opens.
                                                  bt::Press(CardX(4), CardY(4));
                                                  bt::Release(CardX(4), CardY(4));
                                              },
                                              [] {
                                                  EXPECT_EQ(ChapterView, 2);
                                                  EXPECT_EQ(CurrentItem, 4);
                                              },
                                          };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// The contents are stricter than the grid about a press, as a move of one unit cancels it, but
// looser about the place: a click off the rows opens the row that is still highlighted.
TEST(Navigation, ContentsRowsGapsAndPressedRow) {
    std::vector<Step> steps = {
        [] { bt::Move(600, 20); },
        [] { bt::Move(200, RowY(4)); },
        [] {
            EXPECT_EQ(CurrentChapter, 4);
            // This is y 217, halfway between the middles of row 5 (202) and row 6 (232). The
            // pointer jumps there from row 4 without touching row 5, so row 4 keeps the highlight.
            bt::Move(200, 30 * 5 + 67);  // the gap below row 5
        },
        [] {
            EXPECT_EQ(CurrentChapter, 4);
            bt::Move(200, 60);  // above row 1
        },
        [] {
            EXPECT_EQ(CurrentChapter, 4);
            bt::Press(200, 60);
            bt::Move(200, 61);  // any move wipes the press
        },
        [] {
            EXPECT_EQ(PressedChapter, -1);
            // The press was wiped by the move, so this release must open nothing.
            bt::Release(200, 61);
        },
        [] {
            EXPECT_EQ(ScreenLevel, 0);
            // The same place again with no move between press and release: chapter 4 opens, though
            // the pointer is over no row.
            bt::Press(200, 61);
            bt::Release(200, 61);
        },
        [] {
            EXPECT_EQ(ScreenLevel, 1);
            EXPECT_EQ(CurrentChapter, 4);
        },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Other messages use lParam for other things, and those bits must not be taken for a pointer
// position.
TEST(Navigation, PointerPositionComesFromMouseMessagesOnly) {
    std::vector<Step> steps = {
        [] { bt::Move(600, 20); },  // draws the contents, which moves the pointer
        [] { bt::Move(300, 200); },
        [] {
            EXPECT_EQ(MouseX, static_cast<int>(300 * ScaleX));
            EXPECT_EQ(MouseY, static_cast<int>(200 * ScaleY));
            // Read as a position, this lParam would put the pointer at x 119 (0x77), y 69 (0x45);
            // the two messages after it would likewise move it away from (300, 200).
            headless::PostInput(WM_CHAR, 'a', 0x00450077);
            headless::PostInput(WM_COMMAND, MAKEWPARAM(40009, 0), 0x12345678);
            headless::PostInput(WM_VSCROLL, SB_ENDSCROLL, 0x00100010);
        },
        [] {
            EXPECT_EQ(MouseX, static_cast<int>(300 * ScaleX));
            EXPECT_EQ(MouseY, static_cast<int>(200 * ScaleY));
        },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Leaving an illustration, by the menu command or by ESC, must clear the flag of each registered
// exercise, whichever one was running. The two ways differ in where they end: the command on the
// contents with chapter 1 current, ESC on the grid.
TEST(Navigation, ContentsCommandClearsEveryExerciseFlag) {
    // Asked in the parent before any fork, so that a skip is reported for the test itself.
    if (ExerciseRouteCount() == 0) GTEST_SKIP() << "no exercise is registered yet";
    std::vector<Step> steps = {
        [] { bt::Driver({"open 1.14"}); },
        [] {
            // Every exercise and game on at once, as if each had run.
            for (int i = 0; i < ExerciseRouteCount(); ++i) *ExerciseRouteAt(i)->flag = 1;
            // Sent with the illustration still open, so the command has to undo both levels at
            // once.
            bt::Command(40002);
        },
        [] {
            for (int i = 0; i < ExerciseRouteCount(); ++i) EXPECT_EQ(*ExerciseRouteAt(i)->flag, 0) << i;
            EXPECT_EQ(ScreenLevel, 0);
            EXPECT_EQ(ChapterView, 0);
            EXPECT_EQ(StepIndex, 0);
            EXPECT_EQ(IllustrationOpen, 0);
            EXPECT_EQ(CurrentChapter, 1);
            EXPECT_EQ(headless::WindowTitle(), WindowTitle);
            bt::Driver({"open 1.14"});
        },
        [] {
            // A value other than 1 this time, so clearing must not depend on the flag being
            // exactly 1.
            for (int i = 0; i < ExerciseRouteCount(); ++i) *ExerciseRouteAt(i)->flag = 2;
            bt::Key(27);
        },
        [] {
            for (int i = 0; i < ExerciseRouteCount(); ++i) EXPECT_EQ(*ExerciseRouteAt(i)->flag, 0) << i;
            EXPECT_EQ(ScreenLevel, 1);
        },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

TEST(Navigation, ScaleComesFromTheMainWindowsClientArea) {
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1600, 1200}, std::pair{1280, 1024}}) {
        bt::Options options;
        options.width = w;
        options.height = h;
        // The single step runs before any input is posted, so the scales must be ready without a
        // first mouse move.
        EXPECT_TRUE(bt::RunMorlin({[] {
                                      RECT client{};
                                      GetClientRect(MainWindow, &client);
                                      // Exact comparison of floats works here, as the expected
                                      // value is the double quotient narrowed once to float.
                                      EXPECT_EQ(ScaleX, static_cast<float>(client.right / 800.0));
                                      EXPECT_EQ(ScaleY, static_cast<float>(client.bottom / 600.0));
                                      EXPECT_EQ(TextScaleY, ScaleY);
                                      EXPECT_EQ(ScreenWidth, client.right);
                                      EXPECT_EQ(ScreenHeight, client.bottom);
                                      // The bottom of the design space is on the screen.
                                      EXPECT_LE(DevY(600), client.bottom);
                                      // 40 design units, which is 51.2 pixels in a client 1024
                                      // wide before Trunc makes it whole.
                                      EXPECT_EQ(ContentsLeft, Trunc(40 * ScaleX));
                                  }},
                                  options))
            << w << "x" << h;
    }
}

}  // namespace

#include "platform/internal.h"

namespace {

// Fonts alive in the platform's handle table.
int LiveFonts() { return plat::LiveHandles(plat::KindFont); }

// Counts the live fonts on the grid, then after each round of hovering, scrolling, opening and
// closing. Three rounds are run so that a leak of even one font a round shows. The count is shared
// through a pointer because the steps are copied before they run; it is written and read in the
// child.
TEST(Navigation, HoverScrollAndReturnsLeakNoFont) {
    auto before = std::make_shared<int>(0);
    std::vector<Step> steps = ToGrid(1) + std::vector<Step>{
                                              [before] { *before = LiveFonts(); },
                                          };
    // Hover over every card in turn, scroll down and up, open a card and
    // come back: each round ends with the fonts it began with.
    for (int round = 0; round < 3; ++round) {
        // Cards 1 to 9 are the three rows in view while the grid is not scrolled.
        for (int k = 1; k <= 9; ++k) steps.push_back([k] { bt::Move(CardX(k), CardY(k)); });
        // Down and up cancel out, so card 5 is back at its unscrolled place for the click that
        // follows.
        steps.push_back([] {
            bt::Scroll(SB_LINEDOWN);
            bt::Scroll(SB_LINEUP);
        });
        steps.push_back([] { bt::Click(CardX(5), CardY(5)); });
        // Back to the grid before counting: the first count was taken there, and an open
        // illustration may hold fonts of its own.
        steps.push_back([] { bt::Key(27); });
        // At most as many as before, since a round that ends with fewer fonts is no leak.
        steps.push_back([before, round] { EXPECT_LE(LiveFonts(), *before) << "round " << round; });
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// 1.15 cycles through its pages without end, and every page makes and
// deletes its fonts: the handle table reaches its size within the first
// presses and keeps it, however long a user presses on.
TEST(Navigation, EndlessPagesKeepTheHandleTableAtItsSize) {
    // The table's size after the first thousand presses, against which the size after nine
    // thousand more is compared.
    auto warm = std::make_shared<size_t>(0);
    std::vector<Step> steps = {
        [] {
            // Driver commands go in front of the next step, so all the presses are over when that
            // step reads the size.
            bt::Driver({"open 1.15", "press 1000"});
        },
        [warm] {
            // If 1.15 did not open, this step stops here and warm stays 0, so the comparison at
            // the end cannot pass by accident on a table that was never used.
            ASSERT_EQ(IllustrationOpen, 1);
            *warm = plat::HandleTableSize();
            bt::Driver({"press 9000"});
        },
        [warm] { EXPECT_EQ(plat::HandleTableSize(), *warm); },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
