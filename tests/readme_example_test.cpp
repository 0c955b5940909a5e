// The README's whole illustration, as a maintainer who adds one from it
// writes it: its file as the README gives it, one row in its chapter's
// table (both taken out of README.md when the tests are built), registered
// as item 13.16, which no maintainer adds next, so that a maintainer's own
// 1.16 added from the README does not clash with it.  It opens
// from its card on its chapter's grid, shows the card's title there, and
// runs on to its last step, which draws on the first one's picture.
#include <gtest/gtest.h>

#include <string>

#include "browser/browser.h"
#include "platform/headless.h"
#include "tests/browser_harness.h"

namespace readme_example {
extern const int Chapter, Item;
}

namespace {

const std::string Number = std::to_string(readme_example::Chapter) + "." + std::to_string(readme_example::Item);

TEST(ReadmeExample, OpensFromItsCardAndRunsEveryStep) {
    ASSERT_TRUE(ChapterTableFaults().empty()) << ChapterTableFaults().front();
    static long inkBefore = 0;
    EXPECT_TRUE(bt::RunMorlin({
        [] { bt::Driver({"open " + Number}); },
        [] {
            EXPECT_EQ(CurrentChapter, readme_example::Chapter);
            EXPECT_EQ(CurrentItem, readme_example::Item);
            EXPECT_EQ(ChapterView, 2);
            EXPECT_EQ(StepIndex, 1);
            EXPECT_GT(bt::InkPixels(), 0);
            // Back to the grid, where its card is drawn with its title.
            headless::TakeTexts();
            bt::Key(27);
        },
        [] {
            EXPECT_EQ(ChapterView, 1);
            const std::vector<headless::TextRecord> texts = headless::TakeTexts();
            bool title = false;
            for (const headless::TextRecord& t : texts) title = title || t.text.rfind(Number + "  ", 0) == 0;
            EXPECT_TRUE(title);
            bt::Driver({"open " + Number});
        },
        [] {
            inkBefore = bt::InkPixels();
            bt::Driver({"press 50"});
        },
        [] {
            // Every step after the first drew on the first one's picture.
            EXPECT_GT(StepIndex, 1);
            EXPECT_GT(bt::InkPixels(), inkBefore);
        },
    }));
}

}  // namespace
