// Chapter 3, illustration 3.16: every text page keeps its lines left of
// design x 795 at every window size, the wide ones (16:9, 5:4) included,
// and prints nothing while the text is hidden.
#include "chapters/ch03/ch03_part3.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages3_16 = {
    .open = "3.16",
    .pages =
        {
            {"3.16 page 1", Text3_16Page1},
            {"3.16 page 2", Text3_16Page2},
            {"3.16 page 3", Text3_16Page3},
            {"3.16 page 4", Text3_16Page4},
        },
    .hiddenPrintsNothing = true,
};

INSTANTIATE_TEST_SUITE_P(Pages3_16, PageWidths, pw::AtSizes(Pages3_16, pw::Sizes(pw::Wide)), pw::ParamName);

}  // namespace
