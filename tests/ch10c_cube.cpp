// Chapter 10, the cube puzzle 10.22: the quarter turns of the cube model,
// and the game played through real keys, clicks and pointer moves: the
// size choice, the scramble and its hint, the layer turns with the hover
// hatch, the time and the moves at the end.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "chapters/ch10/ch10_part3.h"
#include "platform/headless.h"
#include "tests/browser_harness.h"

namespace {

using Faces = CheckedArray<CheckedArray<CheckedArray<int, 30>, 30>, 7>;
Faces SavedFaces;

// The design middle of each sample face of the size page.
void ClickSample(int n) {
    if (n == 2) bt::Click(120, 330);
    if (n == 3) bt::Click(270, 320);
    if (n == 4) bt::Click(445, 305);
}

// A design point inside the strip that a click turns as layer `layer` of
// `axis`: a column of the square below the centre (axis 1, from the right),
// a row of the centre square (axis 2, from the bottom), a column of the
// square right of the centre (axis 3, from the left).
std::pair<double, double> StripPoint(int axis, int layer, int n) {
    const double c = 172.0 / n, middle = (layer - 0.5) * c;
    if (axis == 1) return {402 - middle, 466};
    if (axis == 2) return {316, 370 - middle};
    return {412 + middle, 284};
}

void ClickStrip(int axis, int layer) {
    const auto p = StripPoint(axis, layer, CubeGame.size);
    bt::Click(p.first, p.second);
}

bool Printed(const std::vector<headless::TextRecord>& texts, const std::string& text) {
    for (const headless::TextRecord& t : texts) {
        if (t.text == text) return true;
    }
    return false;
}

// The palette colour of base colour k.
COLORREF BaseColour(int k) {
    // clang-format off
    static const COLORREF colours[16] = {0,   160,      35840,    46260, 12451840, 11796660, 12823040, 9868950,
                                         15132390, 255, 61440, 59110, 0xff0000, 0xff00ff, 0xffffff, 13107280};
    // clang-format on
    return colours[k & 15];
}

// Every sticker of the net shows the colour the model holds for it (read
// at the sticker's middle).
void ExpectNetShowsModel() {
    const int n = CubeGame.size;
    for (int f = 1; f <= 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const auto [x1, y1, x2, y2] = CubeStickerRect(f, i, j);
                const int x = Trunc((x1 + x2) / 2 * ScaleX), y = Trunc((y1 + y2) / 2 * ScaleY);
                EXPECT_EQ(GetPixel(ScreenDC, x, y) & 0xFFFFFF, BaseColour(CubeGame.faces[f][i][j]))
                    << "face " << f << " sticker " << i << "," << j;
            }
        }
    }
}

// The net on the screen is the whole net drawn afresh, pixel for pixel:
// nothing that moved was left unpainted, nothing else was drawn.
void ExpectNetAsDrawnAfresh(const char* when) {
    const std::string shown = bt::ScreenBytes();
    DrawCubeNet();
    EXPECT_TRUE(shown == bt::ScreenBytes()) << when;
}

// Stickers of the used n x n entries whose contents differ between two
// cubes.
int Differing(const Faces& a, const Faces& b, int n) {
    int count = 0;
    for (int f = 1; f <= 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) count += a[f][i][j] != b[f][i][j];
        }
    }
    return count;
}

bool Same(const Faces& a, const Faces& b) {
    for (int f = 1; f <= 6; ++f) {
        for (int i = 0; i < 30; ++i) {
            for (int j = 0; j < 30; ++j) {
                if (a[f][i][j] != b[f][i][j]) return false;
            }
        }
    }
    return true;
}

void Turn(int axis, int layer, int times = 1) {
    AnswerFlags[2] = (short)axis;
    AnswerFlags[12] = (short)layer;
    for (int t = 0; t < times; ++t) TurnCubeLayer();
}

// Every entry of every face its own tag, the unused entries included.
void TagEveryEntry() {
    for (int f = 1; f <= 6; ++f) {
        for (int i = 0; i < 30; ++i) {
            for (int j = 0; j < 30; ++j) CubeGame.faces[f][i][j] = f * 10000 + i * 100 + j;
        }
    }
}

// The corners stay whole: the three stickers of a corner of the cube are
// turned together, so that after any turns the three stickers at a
// corner's places are the three of one corner of the cube as built.  A
// corner's places are found by the layers that move them (for each axis,
// the first layer or the last), which a turn of a face the wrong way round
// keeps; where it sends them it does not.
void ExpectCornersWhole(int n) {
    struct Place {
        int f, i, j;
    };
    std::vector<std::vector<Place>> corners(8);
    TagEveryEntry();
    const Faces tagged = CubeGame.faces;
    for (int f = 1; f <= 6; ++f) {
        for (int i : {0, n - 1}) {
            for (int j : {0, n - 1}) {
                int corner = 0;
                for (int axis = 1; axis <= 3; ++axis) {
                    Turn(axis, n);
                    const bool moved = CubeGame.faces[f][i][j] != tagged[f][i][j];
                    Turn(axis, n, 3);
                    corner = corner * 2 + (moved ? 1 : 0);
                }
                corners[corner].push_back({f, i, j});
            }
        }
    }
    for (const auto& places : corners) ASSERT_EQ(places.size(), 3u) << "n " << n;
    // The tags of each corner's places, sorted, as the cube was built.
    auto tagsAt = [](const std::vector<Place>& places) {
        std::vector<int> tags;
        for (const Place& p : places) tags.push_back(CubeGame.faces[p.f][p.i][p.j]);
        std::sort(tags.begin(), tags.end());
        return tags;
    };
    std::vector<std::vector<int>> built;
    for (const auto& places : corners) built.push_back(tagsAt(places));
    // Every single turn, then a run of turns of every layer.
    int turns = 0;
    for (int axis = 1; axis <= 3; ++axis) {
        for (int layer = 1; layer <= n; ++layer) {
            Turn(axis, layer);
            ++turns;
            for (const auto& places : corners) {
                const std::vector<int> tags = tagsAt(places);
                EXPECT_NE(std::find(built.begin(), built.end(), tags), built.end())
                    << "after " << turns << " turns (the last axis " << axis << " layer " << layer << ", n " << n
                    << ") the stickers at face " << places[0].f << " " << places[0].i << "," << places[0].j
                    << " come from more than one corner";
            }
        }
    }
    CubeGame.faces = tagged;
}

// The quarter turn of every layer of every axis at the three sizes: four
// turns give the cube back, three undo one, a middle layer moves 4n
// stickers and an edge layer 4n + n^2 (less the fixed centre of a 3 x 3
// face), two layers of one axis commute, entries beyond the size never
// move, a corner's three stickers stay together, and a turn that names no
// layer moves nothing.  The net on the
// screen shows the model after each turn.
TEST(CubeModel10_22, QuarterTurnsOfEveryLayer) {
    for (int n = 2; n <= 4; ++n) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 10.22"}); }, [n] { ClickSample(n); },
                                        [n] {
                                            ASSERT_EQ(CubeGame.size, n);
                                            EXPECT_EQ(CubeNotSolved(), 0) << "the cube is built solved";
                                            ExpectNetShowsModel();
                                            TagEveryEntry();
                                            DrawCubeNet();
                                            static Faces start, once;
                                            start = CubeGame.faces;
                                            for (int axis = 1; axis <= 3; ++axis) {
                                                for (int layer = 1; layer <= n; ++layer) {
                                                    Turn(axis, layer);
                                                    once = CubeGame.faces;
                                                    const bool edge = layer == 1 || layer == n;
                                                    const int moved = 4 * n + (edge ? n * n - (n == 3 ? 1 : 0) : 0);
                                                    EXPECT_EQ(Differing(start, once, n), moved)
                                                        << "axis " << axis << " layer " << layer << " n " << n;
                                                    ExpectNetShowsModel();
                                                    ExpectNetAsDrawnAfresh("after a turn");
                                                    Turn(axis, layer, 3);
                                                    EXPECT_TRUE(Same(start, CubeGame.faces))
                                                        << "axis " << axis << " layer " << layer << " n " << n;
                                                }
                                                // Two layers of one axis commute.
                                                static Faces ab;
                                                Turn(axis, 1);
                                                Turn(axis, n, 2);
                                                ab = CubeGame.faces;
                                                CubeGame.faces = start;
                                                Turn(axis, n, 2);
                                                Turn(axis, 1);
                                                EXPECT_TRUE(Same(ab, CubeGame.faces)) << "axis " << axis << " n " << n;
                                                CubeGame.faces = start;
                                                DrawCubeNet();
                                            }
                                            ExpectCornersWhole(n);
                                            CubeGame.faces = start;
                                            // No layer, no axis: nothing changes.
                                            for (auto bad : {std::pair<int, int>{0, 1}, {4, 1}, {1, 0}, {2, n + 1}}) {
                                                Turn(bad.first, bad.second);
                                                EXPECT_TRUE(Same(start, CubeGame.faces))
                                                    << bad.first << " " << bad.second;
                                            }
                                            // The solved test: one colour a face, whatever the colours.
                                            BuildCube();
                                            EXPECT_EQ(CubeNotSolved(), 0);
                                            Turn(1, 1);
                                            EXPECT_EQ(CubeNotSolved(), 1);
                                            for (int f = 1; f <= 6; ++f) {
                                                for (int i = 0; i < n; ++i) {
                                                    for (int j = 0; j < n; ++j) CubeGame.faces[f][i][j] = 3;
                                                }
                                                // Entries beyond the size are not tested.
                                                CubeGame.faces[f][n][0] = 7;
                                                CubeGame.faces[f][0][n] = 8;
                                            }
                                            EXPECT_EQ(CubeNotSolved(), 0);
                                            bt::Key(27);
                                        }});
        EXPECT_TRUE(ran) << "n = " << n;
    }
}

// The whole game at a size and a cube size: the size page, the net, the
// scramble (a key), the hint, "старт", the hint played back through real
// clicks on the strips, and the end with the moves and the time; after the
// end nothing answers any more.
struct GameCase {
    int width, height, n;
};

class CubeGame10_22 : public testing::TestWithParam<GameCase> {};

TEST_P(CubeGame10_22, TheHintPlayedBackSolvesTheCube) {
    const GameCase c = GetParam();
    struct Play {
        std::vector<std::pair<int, int>> clicks;  // axis, layer
        size_t next = 0;
        std::string hint;
        std::string picture;
    };
    auto play = std::make_shared<Play>();
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 10.22"}); });
    steps.push_back([c] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(CubeGame.mode, 1);
        ClickSample(c.n);
    });
    steps.push_back([c] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(CubeGame.mode, 2);
        EXPECT_EQ(CubeGame.size, c.n);
        ExpectNetShowsModel();
        bt::Key(' ');
    });
    steps.push_back([play] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_EQ(CubeGame.mode, 2);
        EXPECT_EQ(CubeGame.moves, 0);
        EXPECT_EQ(CubeNotSolved(), 1) << "ten moves of this seed leave the cube scrambled";
        ExpectNetShowsModel();
        ExpectNetAsDrawnAfresh("after the scramble");
        // Consecutive moves turn different layers; each is undone by 1 to 3
        // clicks.
        for (int m = 0; m < 10; ++m) {
            EXPECT_GE(AnswerFlags[51 + m], 1);
            EXPECT_LE(AnswerFlags[51 + m], 3);
            EXPECT_GE(AnswerFlags[151 + m], 1);
            EXPECT_LE(AnswerFlags[151 + m], 3);
            if (m > 0) {
                EXPECT_FALSE(AnswerFlags[51 + m] == AnswerFlags[50 + m] &&
                             AnswerFlags[101 + m] == AnswerFlags[100 + m]);
            }
        }
        // More keys draw nothing.
        play->picture = bt::ScreenBytes();
        headless::TakeTexts();
        bt::Key(' ');
        bt::Key('x');
    });
    steps.push_back([play] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_TRUE(bt::ScreenBytes() == play->picture);
        bt::Click(100, 415);  // "подсказка"
    });
    steps.push_back([play, c] {
        const std::vector<headless::TextRecord> texts = headless::TakeTexts();
        for (const headless::TextRecord& t : texts) {
            if (t.text.size() > 20) play->hint = t.text;
        }
        EXPECT_TRUE(std::regex_match(play->hint, std::regex("([ABC][1-4]\\([1-3]\\) ){10}"))) << play->hint;
        // The hint names the moves last first, each with its undoing clicks.
        std::smatch m;
        std::string rest = play->hint;
        while (std::regex_search(rest, m, std::regex("([ABC])([1-4])\\(([1-3])\\)"))) {
            const int axis = m[1].str()[0] - 'A' + 1, layer = std::stoi(m[2].str()), clicks = std::stoi(m[3].str());
            EXPECT_LE(layer, c.n);
            for (int k = 0; k < clicks; ++k) play->clicks.push_back({axis, layer});
            rest = m.suffix();
        }
        EXPECT_EQ(CubeGame.mode, 2) << "the hint leaves the game waiting for \"старт\"";
        bt::Click(90, 515);  // "старт"
    });
    steps.push_back([] {
        const std::vector<headless::TextRecord> texts = headless::TakeTexts();
        EXPECT_TRUE(Printed(texts, "Время:"));
        EXPECT_TRUE(Printed(texts, "Количество ходов:"));
        EXPECT_EQ(CubeGame.mode, 3);
        EXPECT_EQ(CubeGame.moves, 0);
        headless::AdvanceClock(3725);
    });
    // Up to thirty clicks: the hint's.
    for (int k = 0; k < 30; ++k) {
        steps.push_back([play] {
            if (play->next > 0) ExpectNetShowsModel();
            if (play->next >= play->clicks.size()) return;
            EXPECT_EQ(CubeGame.mode, 3) << "still playing before click " << play->next + 1;
            EXPECT_EQ(CubeGame.moves, (short)play->next);
            const auto click = play->clicks[play->next++];
            ClickStrip(click.first, click.second);
        });
    }
    steps.push_back([play] {
        EXPECT_EQ(CubeGame.mode, 0) << "solved";
        EXPECT_EQ(CubeNotSolved(), 0);
        const std::vector<headless::TextRecord> texts = headless::TakeTexts();
        EXPECT_TRUE(Printed(texts, std::to_string(play->clicks.size())));
        EXPECT_TRUE(Printed(texts, "1 ч  2 мин  5 сек"));
        // Nothing answers after the end: no turn, no hatch, no step.
        play->picture = bt::ScreenBytes();
        ClickStrip(2, 1);
        bt::Move(316, 300);
        bt::Key(' ');
    });
    steps.push_back([play] {
        EXPECT_TRUE(bt::ScreenBytes() == play->picture);
        EXPECT_EQ(CubeNotSolved(), 0);
        bt::Key(27);
    });
    steps.push_back([] {
        EXPECT_EQ(CubeGame.mode, 0);
        EXPECT_NE(ChapterView, 2) << "ESC leaves the game";
    });
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(c.width, c.height)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CubeGame10_22,
                         testing::Values(GameCase{800, 600, 2}, GameCase{800, 600, 3}, GameCase{1384, 1038, 4},
                                         GameCase{1024, 768, 3}),
                         [](const testing::TestParamInfo<GameCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_n" +
                                    std::to_string(info.param.n);
                         });

// A key while the sizes are offered is ignored (no size, nothing to
// build); so are clicks exactly on a sample's border, which redraw the
// size page.  A click inside a sample then builds that cube.
TEST(CubeGame10_22, KeysAndBorderClicksOnTheSizePageChooseNothing) {
    auto picture = std::make_shared<std::string>();
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 10.22"}); });
    steps.push_back([picture] {
        *picture = bt::ScreenBytes();
        bt::Key(' ');
        bt::Key('x');
        bt::Key(13);
    });
    steps.push_back([picture] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(CubeGame.mode, 1);
        EXPECT_EQ(CubeGame.size, 0);
        EXPECT_TRUE(bt::ScreenBytes() == *picture) << "the size page stays as it is";
        // On the borders of the samples, at 800 x 600 exactly on the pixel.
        bt::Click(70, 330);
        bt::Click(170, 330);
        bt::Click(270, 260);
        bt::Click(270, 380);
        bt::Click(520, 300);
        bt::Click(450, 230);
        bt::Click(600, 100);  // beside them
    });
    steps.push_back([picture] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(CubeGame.mode, 1);
        EXPECT_EQ(CubeGame.size, 0);
        EXPECT_TRUE(bt::ScreenBytes() == *picture);
        bt::Key(' ');
        ClickSample(3);
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(CubeGame.mode, 2);
        EXPECT_EQ(CubeGame.size, 3);
        ExpectNetShowsModel();
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// A game across midnight of the clock counts the day it crossed: 20
// seconds from 23:59:50 print 0 hours, 0 minutes, 20 seconds.  A click in
// a gap of the net turns nothing but still runs the solved test, so a cube
// that is solved ends the game with 0 moves.
TEST(CubeGame10_22, TheTimeAcrossMidnight) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 10.22"}); });
    steps.push_back([] { ClickSample(2); });
    steps.push_back([] { bt::Key(' '); });
    steps.push_back([] {
        GetSystemTime(&ClockTime);
        const double now = ClockTime.wHour * 3600 + ClockTime.wMinute * 60 + ClockTime.wSecond +
                           ClockTime.wMilliseconds / 1000.0;
        // 23:59:49.95: the press of "старт" waits 0.1 s before it reads.
        ASSERT_TRUE(headless::AdvanceClock(24 * 3600 - 10.05 - now));
        bt::Click(90, 515);
    });
    steps.push_back([] {
        ASSERT_EQ(CubeGame.mode, 3);
        EXPECT_EQ(CubeGame.start.hour, 23);
        EXPECT_EQ(CubeGame.start.minute, 59);
        EXPECT_EQ(CubeGame.start.second, 50);
        headless::AdvanceClock(20);
        BuildCube();
        headless::TakeTexts();
        bt::Click(407, 100);  // the gap between face 3 and face 4's row
    });
    steps.push_back([] {
        EXPECT_EQ(CubeGame.mode, 0);
        EXPECT_EQ(CubeGame.moves, 0);
        const std::vector<headless::TextRecord> texts = headless::TakeTexts();
        EXPECT_TRUE(Printed(texts, "0 ч  0 мин  20 сек"));
        EXPECT_TRUE(Printed(texts, "0"));
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Scramble after scramble, a move never turns the layer the move before it
// turned, also from the last move of one scramble to the first of the next.
TEST(CubeGame10_22, ScramblesNeverRepeatALayer) {
    auto last = std::make_shared<std::pair<int, int>>(0, 0);
    std::vector<bt::Step> steps;
    for (int round = 0; round < 6; ++round) {
        const int n = 2 + round % 3;
        steps.push_back([] { bt::Driver({"open 10.22"}); });
        steps.push_back([n] { ClickSample(n); });
        steps.push_back([last, round] {
            if (round > 0) {
                EXPECT_EQ(AnswerFlags[1], last->first) << "the last move is kept";
                EXPECT_EQ(AnswerFlags[11], last->second);
            }
            headless::AdvanceClock(37 * round + 1);
            bt::Key(' ');
        });
        steps.push_back([last, n, round] {
            ASSERT_EQ(StepIndex, 3);
            int axis = last->first, layer = last->second;
            for (int m = 0; m < 10; ++m) {
                const int a = AnswerFlags[51 + m], l = AnswerFlags[101 + m];
                EXPECT_GE(l, 1);
                EXPECT_LE(l, n);
                EXPECT_FALSE(a == axis && l == layer) << "round " << round << " move " << m;
                axis = a;
                layer = l;
            }
            EXPECT_EQ(AnswerFlags[1], axis);
            EXPECT_EQ(AnswerFlags[11], layer);
            *last = {axis, layer};
            bt::Key(27);
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Counts the black pixels strictly inside a design rectangle, 3 pixels in
// from its edges (clear of the stickers' outlines).
int BlackInside(double x1, double y1, double x2, double y2) {
    int count = 0;
    for (int y = DevY(y1) + 3; y < DevY(y2) - 3; ++y) {
        for (int x = DevX(x1) + 3; x < DevX(x2) - 3; ++x) count += (GetPixel(ScreenDC, x, y) & 0xFFFFFF) == 0;
    }
    return count;
}

int BlackInSticker(int face, int i, int j) {
    auto [x1, y1, x2, y2] = CubeStickerRect(face, i, j);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    return BlackInside(x1, y1, x2, y2);
}

// While the game runs, the pointer over a strip hatches exactly that strip:
// its stickers get the hatch, the strips beside it none; away from the
// strips the hatch is gone.  Before "старт" the pointer hatches nothing.
// Clicks on the squares that turn no layer (faces 3, 4, 6) turn nothing.
TEST(CubeGame10_22, ThePointerHatchesTheStripItWouldTurn) {
    for (const auto& size : {std::pair<int, int>{800, 600}, {1384, 1038}}) {
        std::vector<bt::Step> steps;
        steps.push_back([] { bt::Driver({"open 10.22"}); });
        steps.push_back([] { ClickSample(3); });
        steps.push_back([] { bt::Key(' '); });
        steps.push_back([] {
            bt::Move(316, 330);  // before "старт"
        });
        steps.push_back([] {
            for (int i = 0; i < 3; ++i) EXPECT_EQ(BlackInSticker(2, i, 0), 0);
            bt::Click(90, 515);
        });
        steps.push_back([] { bt::Move(316, 330); });  // row 1 of the centre square
        steps.push_back([] {
            for (int i = 0; i < 3; ++i) {
                EXPECT_GT(BlackInSticker(2, i, 0), 10) << "hatched sticker " << i;
                EXPECT_EQ(BlackInSticker(2, i, 1), 0);
                EXPECT_EQ(BlackInSticker(1, i, 0), 0);
            }
            bt::Move(412 + 172 / 3.0 * 2.5, 250);  // column 3 of the square right of the centre
        });
        steps.push_back([] {
            for (int j = 0; j < 3; ++j) {
                EXPECT_GT(BlackInSticker(5, 2, j), 10);
                EXPECT_EQ(BlackInSticker(5, 1, j), 0);
                EXPECT_EQ(BlackInSticker(2, j, 0), 0) << "the hatch moved away";
            }
            bt::Move(300, 500);  // column 2 of the square below the centre
        });
        steps.push_back([] {
            for (int j = 0; j < 3; ++j) {
                EXPECT_GT(BlackInSticker(1, 1, j), 10);
                EXPECT_EQ(BlackInSticker(1, 0, j), 0);
                EXPECT_EQ(BlackInSticker(1, 2, j), 0);
                EXPECT_EQ(BlackInSticker(5, 2, j), 0);
            }
            bt::Move(700, 500);  // off the net
        });
        steps.push_back([] {
            for (int j = 0; j < 3; ++j) EXPECT_EQ(BlackInSticker(1, 1, j), 0);
            // Faces 3, 4 and 6 and the gaps turn nothing.
            SavedFaces = CubeGame.faces;
            bt::Click(316, 100);
            bt::Click(680, 284);
            bt::Click(134, 284);
            bt::Click(225, 284);
        });
        steps.push_back([] {
            EXPECT_TRUE(Same(SavedFaces, CubeGame.faces));
            EXPECT_EQ(CubeGame.moves, 0);
            EXPECT_EQ(CubeGame.mode, 3);
            bt::Key(27);
        });
        EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(size.first, size.second))) << size.first;
    }
}

// The hint before the first scramble of the run prints what the move words
// hold: a word that holds no axis adds nothing, words with an axis print
// their moves, last first.
TEST(CubeGame10_22, TheHintSkipsWordsWithoutAnAxis) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 10.22"}); });
    steps.push_back([] { ClickSample(2); });
    steps.push_back([] {
        for (int m = 0; m < 10; ++m) AnswerFlags[51 + m] = 0;
        AnswerFlags[51] = 2, AnswerFlags[101] = 1, AnswerFlags[151] = 3;
        AnswerFlags[53] = 7, AnswerFlags[103] = 2, AnswerFlags[153] = 1;
        AnswerFlags[56] = 3, AnswerFlags[106] = 2, AnswerFlags[156] = 1;
        headless::TakeTexts();
        bt::Click(100, 415);  // the hint area answers before the scramble
    });
    steps.push_back([] {
        const std::vector<headless::TextRecord> texts = headless::TakeTexts();
        EXPECT_TRUE(Printed(texts, "C2(1) B1(3) "));
        EXPECT_EQ(StepIndex, 3) << "the click went on to the scramble";
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
