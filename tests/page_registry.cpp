// Every page description registered anywhere in the program, measured at
// every window size inside its illustration: a page that registers is
// checked without a list of its own.
#include "tests/page_widths.h"

namespace {

// This program measures no chapter's hand-kept list.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageWidths);

INSTANTIATE_TEST_SUITE_P(EveryPage, RegisteredPageWidths, testing::ValuesIn(pw::Sizes()), pw::SizeName);

}  // namespace
