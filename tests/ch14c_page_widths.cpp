// Chapter 14, problems 14.38 to 14.58: every text page keeps its lines left
// of design x 795 at every 4:3 window size, and prints nothing while the
// text is hidden.
#include "chapters/ch14/ch14_38.h"
#include "tests/page_widths.h"

namespace {

// Lists the text pages of problems 14.38 to 14.58, two to six for each problem, and hands them to
// the shared PageWidths test at the sizes pw::AtSizes supplies. A row gives just a label and its
// page function, so the other members of the row, the limit among them, take the defaults of the
// page type in tests/page_widths.h; changing those defaults changes what is checked here. The
// entry with pw::RuleBlue exempts the separator, which runs to the window's edge and so passes the
// limit that holds for text.
const pw::Chapter Pages14_38 = {
    "14.38",
    {
        {"14.38 page 1", Text14_38Page1}, {"14.38 page 2", Text14_38Page2}, {"14.39 page 1", Text14_39Page1},
        {"14.39 page 2", Text14_39Page2}, {"14.39 page 3", Text14_39Page3}, {"14.39 page 4", Text14_39Page4},
        {"14.40 page 1", Text14_40Page1}, {"14.40 page 2", Text14_40Page2}, {"14.40 page 3", Text14_40Page3},
        {"14.40 page 4", Text14_40Page4}, {"14.40 page 5", Text14_40Page5}, {"14.40 page 6", Text14_40Page6},
        {"14.41 page 1", Text14_41Page1}, {"14.41 page 2", Text14_41Page2}, {"14.41 page 3", Text14_41Page3},
        {"14.41 page 4", Text14_41Page4}, {"14.41 page 5", Text14_41Page5}, {"14.41 page 6", Text14_41Page6},
        {"14.42 page 1", Text14_42Page1}, {"14.42 page 2", Text14_42Page2}, {"14.43 page 1", Text14_43Page1},
        {"14.43 page 2", Text14_43Page2}, {"14.43 page 3", Text14_43Page3}, {"14.43 page 4", Text14_43Page4},
        {"14.44 page 1", Text14_44Page1}, {"14.44 page 2", Text14_44Page2}, {"14.44 page 3", Text14_44Page3},
        {"14.44 page 4", Text14_44Page4}, {"14.44 page 5", Text14_44Page5}, {"14.44 page 6", Text14_44Page6},
        {"14.45 page 1", Text14_45Page1}, {"14.45 page 2", Text14_45Page2}, {"14.45 page 3", Text14_45Page3},
        {"14.45 page 4", Text14_45Page4}, {"14.46 page 1", Text14_46Page1}, {"14.46 page 2", Text14_46Page2},
        {"14.46 page 3", Text14_46Page3}, {"14.46 page 4", Text14_46Page4}, {"14.46 page 5", Text14_46Page5},
        {"14.46 page 6", Text14_46Page6}, {"14.47 page 1", Text14_47Page1}, {"14.47 page 2", Text14_47Page2},
        {"14.47 page 3", Text14_47Page3}, {"14.47 page 4", Text14_47Page4}, {"14.48 page 1", Text14_48Page1},
        {"14.48 page 2", Text14_48Page2}, {"14.49 page 1", Text14_49Page1}, {"14.49 page 2", Text14_49Page2},
        {"14.50 page 1", Text14_50Page1}, {"14.50 page 2", Text14_50Page2}, {"14.50 page 3", Text14_50Page3},
        {"14.51 page 1", Text14_51Page1}, {"14.51 page 2", Text14_51Page2}, {"14.52 page 1", Text14_52Page1},
        {"14.52 page 2", Text14_52Page2}, {"14.52 page 3", Text14_52Page3}, {"14.53 page 1", Text14_53Page1},
        {"14.53 page 2", Text14_53Page2}, {"14.54 page 1", Text14_54Page1}, {"14.54 page 2", Text14_54Page2},
        {"14.54 page 3", Text14_54Page3}, {"14.55 page 1", Text14_55Page1}, {"14.55 page 2", Text14_55Page2},
        {"14.55 page 3", Text14_55Page3}, {"14.56 page 1", Text14_56Page1}, {"14.56 page 2", Text14_56Page2},
        {"14.56 page 3", Text14_56Page3}, {"14.57 page 1", Text14_57Page1}, {"14.57 page 2", Text14_57Page2},
        {"14.58 page 1", Text14_58Page1}, {"14.58 page 2", Text14_58Page2},
    },
    {{pw::RuleBlue}, true},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages14_38, PageWidths, pw::AtSizes(Pages14_38), pw::ParamName);

}  // namespace
