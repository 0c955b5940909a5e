// Chapter 14, problems 14.18-14.37: every text page keeps its lines left of
// design x 795 at every 4:3 window size, and prints nothing while the text
// is hidden.
#include "chapters/ch14/ch14_18.h"
#include "tests/page_widths.h"

namespace {

// The statements draw their separator to the window's edge.
const pw::Ignored Rules = {{pw::RuleBlue}, true};

// Feeds the text pages of problems 14.18 to 14.37 to the shared PageWidths test as one table,
// which the instantiation below turns into test cases through pw::AtSizes. A row joins a label,
// the page function it stands for, the limit 795 in design units, a 0, and the number of the
// problem the page belongs to: "14.20 page 3" goes with Text14_20Page3 and "14.20". The compiler
// doesn't compare these, so a row with a mismatched function still builds and reports under the
// wrong page. A page left out of the table goes untested without any message. Rules must stay
// defined above, since the table names it.
const pw::Chapter Pages14_18 = {
    "14.18",
    {{"14.18 page 1", Text14_18Page1, 795, 0, "14.18"}, {"14.18 page 2", Text14_18Page2, 795, 0, "14.18"},
     {"14.19 page 1", Text14_19Page1, 795, 0, "14.19"}, {"14.19 page 2", Text14_19Page2, 795, 0, "14.19"},
     {"14.20 page 1", Text14_20Page1, 795, 0, "14.20"}, {"14.20 page 2", Text14_20Page2, 795, 0, "14.20"},
     {"14.20 page 3", Text14_20Page3, 795, 0, "14.20"}, {"14.20 page 4", Text14_20Page4, 795, 0, "14.20"},
     {"14.21 page 1", Text14_21Page1, 795, 0, "14.21"}, {"14.21 page 2", Text14_21Page2, 795, 0, "14.21"},
     {"14.21 page 3", Text14_21Page3, 795, 0, "14.21"}, {"14.21 page 4", Text14_21Page4, 795, 0, "14.21"},
     {"14.21 page 5", Text14_21Page5, 795, 0, "14.21"}, {"14.22 page 1", Text14_22Page1, 795, 0, "14.22"},
     {"14.22 page 2", Text14_22Page2, 795, 0, "14.22"}, {"14.22 page 3", Text14_22Page3, 795, 0, "14.22"},
     {"14.22 page 4", Text14_22Page4, 795, 0, "14.22"}, {"14.23 page 1", Text14_23Page1, 795, 0, "14.23"},
     {"14.23 page 2", Text14_23Page2, 795, 0, "14.23"}, {"14.23 page 3", Text14_23Page3, 795, 0, "14.23"},
     {"14.23 page 4", Text14_23Page4, 795, 0, "14.23"}, {"14.23 page 5", Text14_23Page5, 795, 0, "14.23"},
     {"14.24 page 1", Text14_24Page1, 795, 0, "14.24"}, {"14.24 page 2", Text14_24Page2, 795, 0, "14.24"},
     {"14.24 page 3", Text14_24Page3, 795, 0, "14.24"}, {"14.24 page 4", Text14_24Page4, 795, 0, "14.24"},
     {"14.25 page 1", Text14_25Page1, 795, 0, "14.25"}, {"14.25 page 2", Text14_25Page2, 795, 0, "14.25"},
     {"14.25 page 3", Text14_25Page3, 795, 0, "14.25"}, {"14.25 page 4", Text14_25Page4, 795, 0, "14.25"},
     {"14.25 page 5", Text14_25Page5, 795, 0, "14.25"}, {"14.26 page 1", Text14_26Page1, 795, 0, "14.26"},
     {"14.26 page 2", Text14_26Page2, 795, 0, "14.26"}, {"14.26 page 3", Text14_26Page3, 795, 0, "14.26"},
     {"14.26 page 4", Text14_26Page4, 795, 0, "14.26"}, {"14.27 page 1", Text14_27Page1, 795, 0, "14.27"},
     {"14.27 page 2", Text14_27Page2, 795, 0, "14.27"}, {"14.27 page 3", Text14_27Page3, 795, 0, "14.27"},
     {"14.27 page 4", Text14_27Page4, 795, 0, "14.27"}, {"14.27 page 5", Text14_27Page5, 795, 0, "14.27"},
     {"14.28 page 1", Text14_28Page1, 795, 0, "14.28"}, {"14.28 page 2", Text14_28Page2, 795, 0, "14.28"},
     {"14.28 page 3", Text14_28Page3, 795, 0, "14.28"}, {"14.28 page 4", Text14_28Page4, 795, 0, "14.28"},
     {"14.29 page 1", Text14_29Page1, 795, 0, "14.29"}, {"14.29 page 2", Text14_29Page2, 795, 0, "14.29"},
     {"14.29 page 3", Text14_29Page3, 795, 0, "14.29"}, {"14.30 page 1", Text14_30Page1, 795, 0, "14.30"},
     {"14.30 page 2", Text14_30Page2, 795, 0, "14.30"}, {"14.30 page 3", Text14_30Page3, 795, 0, "14.30"},
     {"14.31 page 1", Text14_31Page1, 795, 0, "14.31"}, {"14.31 page 2", Text14_31Page2, 795, 0, "14.31"},
     {"14.31 page 3", Text14_31Page3, 795, 0, "14.31"}, {"14.31 page 4", Text14_31Page4, 795, 0, "14.31"},
     {"14.31 page 5", Text14_31Page5, 795, 0, "14.31"}, {"14.32 page 1", Text14_32Page1, 795, 0, "14.32"},
     {"14.32 page 2", Text14_32Page2, 795, 0, "14.32"}, {"14.32 page 3", Text14_32Page3, 795, 0, "14.32"},
     {"14.33 page 1", Text14_33Page1, 795, 0, "14.33"}, {"14.33 page 2", Text14_33Page2, 795, 0, "14.33"},
     {"14.33 page 3", Text14_33Page3, 795, 0, "14.33"}, {"14.33 page 4", Text14_33Page4, 795, 0, "14.33"},
     {"14.34 page 1", Text14_34Page1, 795, 0, "14.34"}, {"14.34 page 2", Text14_34Page2, 795, 0, "14.34"},
     {"14.34 page 3", Text14_34Page3, 795, 0, "14.34"}, {"14.34 page 4", Text14_34Page4, 795, 0, "14.34"},
     {"14.34 page 5", Text14_34Page5, 795, 0, "14.34"}, {"14.34 page 6", Text14_34Page6, 795, 0, "14.34"},
     {"14.35 page 1", Text14_35Page1, 795, 0, "14.35"}, {"14.35 page 2", Text14_35Page2, 795, 0, "14.35"},
     {"14.35 page 3", Text14_35Page3, 795, 0, "14.35"}, {"14.35 page 4", Text14_35Page4, 795, 0, "14.35"},
     {"14.36 page 1", Text14_36Page1, 795, 0, "14.36"}, {"14.36 page 2", Text14_36Page2, 795, 0, "14.36"},
     {"14.36 page 3", Text14_36Page3, 795, 0, "14.36"}, {"14.36 page 4", Text14_36Page4, 795, 0, "14.36"},
     {"14.36 page 5", Text14_36Page5, 795, 0, "14.36"}, {"14.36 page 6", Text14_36Page6, 795, 0, "14.36"},
     {"14.37 page 1", Text14_37Page1, 795, 0, "14.37"}, {"14.37 page 2", Text14_37Page2, 795, 0, "14.37"}},
    Rules,
    true};

// PageWidths and its checks come from tests/page_widths.h; this line supplies only the parameters.
// GoogleTest puts the first argument before the suite name, as in Pages14_18/PageWidths, so it has
// to differ from the prefix of any other instantiation of the same suite, such as Pages14_38 for
// the later problems. pw::ParamName makes the last part of each test's name. GoogleTest accepts
// only letters, digits and underscores there and no duplicates, so a label such as "14.18 page 1",
// with its dot and spaces, can't serve unchanged, and two cases that came out with one name would
// stop the run at registration.
INSTANTIATE_TEST_SUITE_P(Pages14_18, PageWidths, pw::AtSizes(Pages14_18), pw::ParamName);

}  // namespace
