// Chapter 15, items 27 and 28: the constructions computed from their
// constants, the rule of 15.27's left column, the band blanked with the
// text hidden, the idle step of 15.28 and its layout, and card 15.28's
// brushes.
#include <cmath>

#include "chapters/ch15/ch15_27.h"
#include "tests/browser_harness.h"

namespace {

// A COLORREF keeps red in its lowest byte, so a colour written as a hex literal reads
// blue-green-red; white is the same in either order.
constexpr COLORREF White = 0xFFFFFF;
// Compared for exact equality with what GetPixel returns, so a pixel in another shade of blue does
// not count as part of a rule.
constexpr COLORREF RuleBlue = RGB(0, 0, 190);

// One expected entry of a point table. Both coordinates are compared, so a slot of which only one
// coordinate is expected cannot go in such a list; those are tested by a single EXPECT_NEAR after
// it.
struct Point {
    int slot;
    double x, y;
};

// The entries of an illustration's point table against their values to two
// decimals (one where the values are given to a tenth).
void ExpectPoints(const char* what, const Drawing& table, std::initializer_list<Point> points, double tolerance) {
    // The checks are EXPECTs, so one wrong point does not hide the others. A failure names the
    // slot by its number, because the enumerator's name is lost in the int.
    for (const Point& p : points) {
        // A difference equal to the tolerance still passes, so 0 asks for exact equality. Rounding
        // to a tenth moves a value by up to 0.05, which 0.051 just admits; 0.011 does the same job
        // for values to two decimals, accepting 168.449 to 168.471 for 168.46.
        EXPECT_NEAR(table.Stored(p.slot).x, p.x, tolerance) << what << " slot " << p.slot;
        EXPECT_NEAR(table.Stored(p.slot).y, p.y, tolerance) << what << " slot " << p.slot;
    }
}

// Each of the three constructions of 15.27 finds its points from its
// constants, whatever the scenes' point tables held before.
TEST(Illustration15_27, ConstructionsFindTheirPoints) {
    // The test is a list of stages. Each stage checks the state left by the commands of the one
    // before and ends by giving Driver the next commands, so checks on a step belong in the stage
    // after its press.
    const bool ran = bt::RunMorlin({[] {
                                        // The fill puts every slot far outside any tolerance. A
                                        // construction that reads a slot it has not yet set, or
                                        // leaves one of the checked slots unset, then misses its
                                        // expected values instead of passing on leftovers.
                                        for (int i = 0; i < perspective_reconstruction::quadrilateral::PointCount; ++i)
                                            perspective_reconstruction::quadrilateral::Points().Set(i, 1e9, 1e9);
                                        // The cone's table is filled now as well, although its
                                        // points are not read until two stages later, when
                                        // StepIndex is 57.
                                        for (int i = 0; i < perspective_reconstruction::cone::PointCount; ++i)
                                            perspective_reconstruction::cone::Points().Set(i, 1e9, 1e9);
                                        // Opening must follow the fills, since it already computes
                                        // the parallelogram that the next stage reads.
                                        bt::Driver({"open 15.27"});
                                    },
                                    [] {
                                        using namespace perspective_reconstruction::quadrilateral;
                                        // Opening leaves StepIndex at 1, so after n presses it
                                        // stands at n + 1. A failed ASSERT leaves only this
                                        // lambda, which skips both the comparison and the next
                                        // command.
                                        ASSERT_EQ(StepIndex, 1);
                                        // E, One, Two and Three share y 318.97, and Eight and P1
                                        // share 338.10: a change to one of these levels should
                                        // move all the points on it together.
                                        ExpectPoints("parallelogram", Points(),
                                                     {{B, 168.46, 235.82},
                                                      {E, 155.68, 318.97},
                                                      {One, 304.53, 318.97},
                                                      {Two, 410.75, 318.97},
                                                      {Three, 483.91, 318.97},
                                                      {PlanThree, 628.31, 361.70},
                                                      {PlanOne, 681.26, 379.36},
                                                      {PlanOnePrime, 507.07, 511.34},
                                                      {FrontalFoot, 342.22, 428.65},
                                                      {CopyFourPrime, 125.22, 427.71},
                                                      {CopyFivePrime, 17.26, 373.56},
                                                      {S1, 199.30, 538.20},
                                                      {SixPrime, 411.62, 463.46},
                                                      {SevenPrime, 399.16, 476.68},
                                                      {PlanBaseEnd, 560.05, 557.39},
                                                      {EightPrime, 352.92, 453.49},
                                                      {NinePrime, 371.41, 443.30},
                                                      {Eight, 169.07, 338.10},
                                                      {P1Plan, 264.13, 408.95},
                                                      {P1, 69.73, 338.10}},
                                                     0.011);
                                        bt::Driver({"press 28"});
                                    },
                                    [] {
                                        using namespace perspective_reconstruction::quadrilateral;
                                        // The square is constructed in the same table as the
                                        // parallelogram, so its slots must be computed anew. B,
                                        // for example, goes from (168.46, 235.82) to (183.46,
                                        // 135.82) and E moves by the same 15 and -100; values left
                                        // from the first construction would fail here.
                                        ASSERT_EQ(StepIndex, 29);
                                        ExpectPoints("square", Points(),
                                                     {{B, 183.46, 135.82},
                                                      {E, 170.68, 218.97},
                                                      {PlanOnePrime, 539.60, 490.25},
                                                      {FrontalFoot, 336.24, 335.09},
                                                      {CopyOnePrime, 207.20, 499.68},
                                                      {CopyFourPrime, 130.02, 440.80},
                                                      {S1, 299.83, 527.85},
                                                      {SevenPrime, 440.08, 444.63},
                                                      {EightPrime, 402.40, 415.88},
                                                      {NinePrime, 418.75, 398.04},
                                                      {Eight, 188.41, 244.30},
                                                      {P1Plan, 391.57, 407.62},
                                                      {P1, 174.78, 244.30}},
                                                     0.011);
                                        bt::Driver({"press 28"});
                                    },
                                    [] {
                                        using namespace perspective_reconstruction::cone;
                                        // Two presses of 28 lead from 1 over 29 to 57. The cone is
                                        // compared in two lists because its tangent points are
                                        // whole numbers that must match exactly, while the
                                        // computed points need a rounding margin.
                                        ASSERT_EQ(StepIndex, 57);
                                        // The tangent points are fixed points of the ellipse's polyline.
                                        ExpectPoints("cone", Points(),
                                                     {{TouchC, 79, 314},
                                                      {TouchD, 175, 278},
                                                      {TouchB, 158, 386},
                                                      {TouchA, 121, 253},
                                                      {GeneratorEnd1, 81, 283},
                                                      {GeneratorEnd2, 186, 291}},
                                                     0);
                                        // The values hang together and can be checked against each
                                        // other. ConeE and ConeC lie at 386, the level of TouchB,
                                        // and ConeA and ConeB at 253, the level of TouchA. PlanE1
                                        // to PlanC1 measures 236.37, as does EBeyond to CBeyond,
                                        // and PlanO has the x halfway between PlanE1 and PlanC1,
                                        // 630.49.
                                        ExpectPoints("cone", Points(),
                                                     {{ConeE, 91.00, 386},
                                                      {ConeA, 68.83, 253},
                                                      {ConeC, 272.83, 386},
                                                      {ConeB, 152.36, 253},
                                                      {D, 202.48, 140},
                                                      {EBeyond, 103.30, 459.80},
                                                      {CBeyond, 339.67, 459.80},
                                                      {OneAndHeight, 56.95, 209.79},
                                                      {BaseCentre, 133.04, 294.86},
                                                      {RadiusBarEnd, 297.28, 500},
                                                      {HeightBarEnd, 320.01, 535},
                                                      {PlanA, 500, 204.17},
                                                      {PlanS, 459.00, 538.48},
                                                      {PlanE1, 512.30, 340.25},
                                                      {PlanC1, 748.67, 340.25},
                                                      {PlanO, 630.49, 222.07}},
                                                     0.011);
                                        // For these two slots a single coordinate is compared: the
                                        // height of ApexLevel and the x of Plan1.
                                        EXPECT_NEAR(Points().Stored(ApexLevel).y, 173.30, 0.011);
                                        EXPECT_NEAR(Points().Stored(Plan1).x, 466.55, 0.011);
                                    }});
    EXPECT_TRUE(ran);
}

// The layout of 15.28 depends on the scale alone; step 32 moves it and
// finds the building element's points.
TEST(Illustration15_28, LayoutAndElementFindTheirPoints) {
    const bool ran = bt::RunMorlin(
        {[] {
             // All three tables are filled before the direct call below, so whatever it finds can
             // come only from its argument and its constants, not from an earlier layout.
             for (int i = 0; i < free_perspective_reconstruction::layout::PointCount; ++i)
                 free_perspective_reconstruction::layout::Points().Set(i, -1e9, -1e9);
             for (int i = 0; i < free_perspective_reconstruction::facade::PointCount; ++i)
                 free_perspective_reconstruction::facade::Points().Set(i, -1e9, -1e9);
             for (int i = 0; i < free_perspective_reconstruction::element::PointCount; ++i)
                 free_perspective_reconstruction::element::Points().Set(i, -1e9, -1e9);
             // Called directly, before the illustration is opened, so that the layout is tested at
             // 0.87 without any step having run. It fills the layout table and the facade's apex
             // and also returns lengths, which are checked separately.
             const ReconstructionLengths lengths = free_perspective_reconstruction::LayOutScene(0.87);
             using namespace free_perspective_reconstruction::layout;
             // The three copied points are the plan's points shifted as one figure, by about
             // -405.9 and 111.4: PlanOnePrime (693.4, 386.4) gives CopyOnePrime (287.5, 497.8),
             // and FivePrime (450.9, 271.8) gives CopyFivePrime (45.0, 383.2).
             ExpectPoints("layout 0.87", Points(),
                          {{B, 244.6, 126.2},
                           {One, 360.6, 179.2},
                           {Two, 271.4, 179.2},
                           {Three, 312.3, 179.2},
                           {PlanThree, 716.1, 230.6},
                           {PlanOne, 742.9, 270.8},
                           {PlanOnePrime, 693.4, 386.4},
                           {FrontalFoot, 442.3, 267.7},
                           {CopyOnePrime, 287.5, 497.8},
                           {CopyFourPrime, 204.8, 458.7},
                           {CopyFivePrime, 45.0, 383.2},
                           {FourPrime, 610.6, 347.3},
                           {FivePrime, 450.9, 271.8},
                           {S1, 362.4, 538.4},
                           {Six, 583.8, 334.6},
                           {Seven, 568.9, 379.5},
                           {Trace1, 406.1, 302.5},
                           {Trace2, 731.6, 456.4},
                           {Eight1, 475.9, 335.5},
                           {Nine1, 498.8, 294.5},
                           {Eight, 181.6, 207.4},
                           {P1Plan, 461.5, 328.7},
                           {P1, 165.7, 207.4},
                           {Dist, 397.7, 271.9},
                           {N, 113.7, 40},
                           {TickS, 421.9, 412.6}},
                          0.051);
             // The same apex is read again after step 32, where it has moved to (588.9, 233.7).
             ExpectPoints("layout 0.87", free_perspective_reconstruction::facade::Points(),
                          {{free_perspective_reconstruction::facade::TriangleApex, 541.1, 292.3}}, 0.051);
             EXPECT_NEAR(lengths.principalDistance, 231.9, 0.051);
             EXPECT_NEAR(Points().Stored(TickD).x, 281.7, 0.051);
             // The commands come last in this stage, because step 32 lays the scene out anew and
             // would replace the values just compared.
             bt::Driver({"open 15.28", "press 32"});
         },
         [] {
             // 32 presses after opening give 33, which means that step 32 has been carried out.
             ASSERT_EQ(StepIndex, 33);
             using namespace free_perspective_reconstruction::element;
             // Points on one vertical share their x, which helps when a value has to change: A and
             // ATop stand at 139.7, E and ETop at 169.5, and OnEC3, T3, Open2, Open3 and Tri2 at
             // 258.3.
             ExpectPoints(
                 "element", Points(),
                 {{A, 139.7, 451.0},       {E, 169.5, 490.8},        {CPlus, 443.2, 414.0}, {BPlus, 431.7, 389.9},
                  {EOnBase, 181.8, 527.4}, {COnBase, 464.3, 527.4},  {OnEC1, 194.3, 483.8}, {OnEC2, 228.1, 474.4},
                  {OnEC3, 258.3, 465.9},   {CTop, 330.5, 234.1},     {C4, 330.5, 424.5},    {C7, 330.5, 262.4},
                  {ETop, 169.5, 208.8},    {Far, 430.5, 249.8},      {ATop, 139.7, 231.1},  {T3, 258.3, 222.8},
                  {R4, 420.5, 403.2},      {Open2, 258.3, 441.6},    {Open3, 258.3, 360.6}, {Tri2, 258.3, 344.4},
                  {TriApex, 228.1, 252.3}, {Back1, 214.4, 435.4},    {Back2, 214.4, 415.9}, {Back3, 214.4, 337.7},
                  {BTop, 278.7, 247.4},    {Back4, 194.3, 419.5},    {Back5, 420.5, 379.5}, {Back6, 214.4, 364.6},
                  {Back7, 188.4, 440.8},   {BackApex, 188.4, 264.1}, {Back8, 197.8, 338.5}, {Back9, 420.5, 328.2},
                  {Back10, 206.2, 314.4}},
                 0.051);
             ExpectPoints("element", free_perspective_reconstruction::facade::Points(),
                          {{free_perspective_reconstruction::facade::FacadeE, 504.1, 527.5},
                           {free_perspective_reconstruction::facade::TriangleApex, 588.9, 233.7}},
                          0.051);
             EXPECT_NEAR(Points().Stored(HeightOnBase).y, 188.4, 0.051);
         }});
    EXPECT_TRUE(ran);
}

// Whether a row of the screen holds a pixel of the colour between two
// device columns.
bool RowHolds(int y, int x1, int x2, COLORREF colour) {
    // The column x1 is included and x2 is not, so an empty range gives false. The match is exact,
    // and one pixel is enough.
    for (int x = x1; x < x2; ++x)
        if (GetPixel(ScreenDC, x, y) == colour) return true;
    return false;
}

// The rule right of the claim (page 3, step 1) stays whole after step 2
// blanks the right part of the band from x 370: between ScaleY 1.2 and 1.5
// it stands at 369, left of the blank, at every other size where the page
// puts it.
TEST(Illustration15_27, ClaimRuleOutlivesTheRightBlank) {
    // The expected place of the rule is given per window size, since it changes with the scale:
    // 371 - 5 is 366 at 800x600, and 371 - 12 + 7 is again 366 at 1280x960.
    struct Case {
        int width, height;
        double ruleX;  // design x of the rule, shift and correction included
    };
    // clang-format off
    const Case cases[] = {
        {800, 600, 371 - 5},        // band 1: 371 and the page's 5 pixels to the left
        {960, 720, 369},            // 1.2f lies above 1.2
        {1024, 768, 369},
        {1200, 900, 369},           // 1.5 is not above 1.5
        {1280, 960, 371 - 12 + 7},  // above 1.5
        {1384, 1038, 371 - 12 + 5}, // above 1.65
    };
    // clang-format on
    for (const Case& c : cases) {
        // Two presses carry out step 1, which draws the rule, and step 2, which blanks beside it;
        // only then can the blank be seen to have spared the rule.
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.27", "press 2"});
                                        },
                                        [&c] {
                                            ASSERT_EQ(StepIndex, 3);
                                            const int x = Trunc(c.ruleX * ScaleX);
                                            // After truncation the rule must still fall in a
                                            // column before the blank. The margin is narrow: at a
                                            // scale of 1.28, 369 becomes 472 and 370 becomes 473.
                                            EXPECT_LT(x, Trunc(370 * ScaleX));
                                            // Each row is searched in five columns, x - 2 to x +
                                            // 2, which leaves room for the pen's width and for
                                            // rounding. Testing row by row makes a gap anywhere in
                                            // the rule fail, not just its absence.
                                            for (int y = 2; y < Trunc(118 * ScaleY); ++y)
                                                ASSERT_TRUE(RowHolds(y, x - 2, x + 3, RuleBlue))
                                                    << c.width << "x" << c.height << " row " << y;
                                        }},
                                       bt::Size(c.width, c.height));
        EXPECT_TRUE(ran) << c.width << "x" << c.height;
    }
}

// With the text hidden the steps still blank the band before the pages
// they would print: page 4 goes at step 2 (right part), page 3 of step 1
// stays; page 13 goes at step 63.
TEST(Illustration15_27, RightPartBlankedWithTheTextHidden) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.27", "press 1"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 2);
                                            // Hidden only now, after step 1 has printed page 3
                                            // with the text shown. The white found in the next
                                            // stage must therefore come from step 2 itself and not
                                            // from the printing of its page.
                                            TextHidden = 1;
                                            bt::Driver({"press 1"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 3);
                                            // ASSERT stops at the first pixel that is not white;
                                            // EXPECT could report many thousands of them.
                                            for (int y = 0; y < Trunc(150 * ScaleY); ++y)
                                                for (int x = Trunc(370 * ScaleX); x < ScreenWidth; ++x)
                                                    ASSERT_EQ(GetPixel(ScreenDC, x, y), White) << x << ", " << y;
                                            // Page 3 in the left column is still there.
                                            long ink = 0;
                                            // Only pure black is counted, so the blue rule adds
                                            // nothing, and the area ends at design x 300, well
                                            // left of it.
                                            for (int y = 0; y < Trunc(100 * ScaleY); ++y)
                                                for (int x = 0; x < Trunc(300 * ScaleX); ++x)
                                                    if (GetPixel(ScreenDC, x, y) == COLORREF(0)) ++ink;
                                            // A threshold above zero keeps a few stray black
                                            // pixels from passing for a page of text.
                                            EXPECT_GT(ink, 100);
                                            // The text is shown again for the next 56 steps, so
                                            // that they print as usual and step 59 has something
                                            // to blank.
                                            TextHidden = 0;
                                            bt::Driver({"press 56"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 59);
                                            // Hidden for a single press once more, which takes
                                            // StepIndex from 59 to 60.
                                            TextHidden = 1;
                                            bt::Driver({"press 1"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 60);
                                            for (int y = 0; y < Trunc(150 * ScaleY); ++y)
                                                for (int x = Trunc(370 * ScaleX); x < ScreenWidth; ++x)
                                                    ASSERT_EQ(GetPixel(ScreenDC, x, y), White) << x << ", " << y;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// The fourth press of 15.28 draws nothing and moves on.
TEST(Illustration15_28, FourthPressIsIdle) {
    // Static, so that the picture taken in one stage is still there in the next and the lambdas
    // need not capture it.
    static std::vector<COLORREF> before;
    // Samples every second pixel of every second row, a quarter of the screen, always in the same
    // order, so two results can be compared element by element.
    const auto screen = [] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < ScreenHeight; y += 2)
            for (int x = 0; x < ScreenWidth; x += 2) pixels.push_back(GetPixel(ScreenDC, x, y));
        return pixels;
    };
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 15.28", "press 2"});
                                    },
                                    [&] {
                                        ASSERT_EQ(StepIndex, 3);
                                        // The picture has to be taken before the press is given,
                                        // or there would be nothing to compare the idle step with.
                                        before = screen();
                                        bt::Driver({"press 1"});
                                    },
                                    [&] {
                                        ASSERT_EQ(StepIndex, 4);
                                        // StepIndex has advanced although the sampled pixels are
                                        // unchanged. Comparing inside EXPECT_TRUE keeps the long
                                        // pixel lists out of a failure message.
                                        EXPECT_TRUE(screen() == before);
                                    }});
    EXPECT_TRUE(ran);
}

// Card 15.28 fills its openings in the card's own face colour and keeps
// no brush in a palette slot of its own: slot 9 stays empty, so that
// nothing is ever deleted twice.
TEST(Card15_28, OpeningsInTheFaceColourAndNoSlotKept) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 15.28", "esc"});
                                    },
                                    [] {
                                        // The slot must be empty beforehand, otherwise the same
                                        // check after the card is drawn would say nothing about
                                        // the card.
                                        ASSERT_EQ(GdiSlots[9], nullptr);
                                        ScrollPos = 80;
                                        // 80 positions of 18 design units scroll by 1440 units,
                                        // which brings design y 1734 to 294 and 1690 to 250 on the
                                        // screen. Both scroll values are set before the card is
                                        // drawn, as the pixels are looked up with the same offset.
                                        ScrollPixels = ScrollPos * 18 * ScaleY;
                                        // The card is called directly here rather than through the
                                        // browser, so the level is set by hand for the call and
                                        // set to 1 after it.
                                        ScreenLevel = 0;
                                        Card15_28();
                                        ScreenLevel = 1;
                                        EXPECT_EQ(GdiSlots[9], nullptr);
                                        // Turns a design position on the card into a screen pixel:
                                        // scale first, then subtract the scroll offset, which is
                                        // already in pixels, and truncate last.
                                        const auto at = [](double x, double y) {
                                            return GetPixel(ScreenDC, Trunc(x * ScaleX),
                                                            Trunc(y * ScaleY - ScrollPixels));
                                        };
                                        // Inside the rectangular opening: the grey face; inside
                                        // the wall: white.
                                        EXPECT_EQ(at(112, 1734), RGB(230, 230, 230));
                                        // The second sample is needed because a card painted grey
                                        // all over would satisfy the first one; the white wall
                                        // shows that the grey belongs to the opening.
                                        EXPECT_EQ(at(150, 1690), White);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
