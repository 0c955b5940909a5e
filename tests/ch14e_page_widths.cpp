// Chapter 14, problems 14.79 to 14.96: every text page keeps its lines left
// of design x 795 at every 4:3 window size; the rules under the statements
// run to the window's edge by design.
#include "chapters/ch14/ch14_79.h"
#include "tests/page_widths.h"

namespace {

// Lists the text pages of problems 14.79 to 14.96 as data and hands them to the shared page-width
// tests, which get their cases from this table. A page is covered only if it has a row here, so a
// third page, as in 14.85 to 14.87, needs its own. The rows of 14.79 stop after the page function
// and leave the remaining fields at their defaults; from 14.80 on each row spells out the bound
// 795, a 0 and its own item, which has to agree with the problem number in the label and in the
// function's name.
const pw::Chapter Pages14_79 = {
    "14.79",
    {
        {"14.79 page 1", Text14_79Page1},
        {"14.79 page 2", Text14_79Page2},
        {"14.80 page 1", Text14_80Page1, 795, 0, "14.80"},
        {"14.80 page 2", Text14_80Page2, 795, 0, "14.80"},
        {"14.81 page 1", Text14_81Page1, 795, 0, "14.81"},
        {"14.81 page 2", Text14_81Page2, 795, 0, "14.81"},
        {"14.82 page 1", Text14_82Page1, 795, 0, "14.82"},
        {"14.82 page 2", Text14_82Page2, 795, 0, "14.82"},
        {"14.83 page 1", Text14_83Page1, 795, 0, "14.83"},
        {"14.83 page 2", Text14_83Page2, 795, 0, "14.83"},
        {"14.84 page 1", Text14_84Page1, 795, 0, "14.84"},
        {"14.84 page 2", Text14_84Page2, 795, 0, "14.84"},
        {"14.85 page 1", Text14_85Page1, 795, 0, "14.85"},
        {"14.85 page 2", Text14_85Page2, 795, 0, "14.85"},
        {"14.85 page 3", Text14_85Page3, 795, 0, "14.85"},
        {"14.86 page 1", Text14_86Page1, 795, 0, "14.86"},
        {"14.86 page 2", Text14_86Page2, 795, 0, "14.86"},
        {"14.86 page 3", Text14_86Page3, 795, 0, "14.86"},
        {"14.87 page 1", Text14_87Page1, 795, 0, "14.87"},
        {"14.87 page 2", Text14_87Page2, 795, 0, "14.87"},
        {"14.87 page 3", Text14_87Page3, 795, 0, "14.87"},
        {"14.88 page 1", Text14_88Page1, 795, 0, "14.88"},
        {"14.88 page 2", Text14_88Page2, 795, 0, "14.88"},
        {"14.89 page 1", Text14_89Page1, 795, 0, "14.89"},
        {"14.89 page 2", Text14_89Page2, 795, 0, "14.89"},
        {"14.90 page 1", Text14_90Page1, 795, 0, "14.90"},
        {"14.90 page 2", Text14_90Page2, 795, 0, "14.90"},
        {"14.91 page 1", Text14_91Page1, 795, 0, "14.91"},
        {"14.91 page 2", Text14_91Page2, 795, 0, "14.91"},
        {"14.92 page 1", Text14_92Page1, 795, 0, "14.92"},
        {"14.92 page 2", Text14_92Page2, 795, 0, "14.92"},
        {"14.93 page 1", Text14_93Page1, 795, 0, "14.93"},
        {"14.93 page 2", Text14_93Page2, 795, 0, "14.93"},
        {"14.94 page 1", Text14_94Page1, 795, 0, "14.94"},
        {"14.94 page 2", Text14_94Page2, 795, 0, "14.94"},
        {"14.95 page 1", Text14_95Page1, 795, 0, "14.95"},
        {"14.95 page 2", Text14_95Page2, 795, 0, "14.95"},
        {"14.96 page 1", Text14_96Page1, 795, 0, "14.96"},
        {"14.96 page 2", Text14_96Page2, 795, 0, "14.96"},
    },
    {{pw::RuleBlue}, true},
};

// Pages14_79 is both the table and the prefix GoogleTest puts before the test names; the prefix is
// only pasted into identifiers, so the two don't clash, but it must stay unique among the
// instantiations of PageWidths.
INSTANTIATE_TEST_SUITE_P(Pages14_79, PageWidths, pw::AtSizes(Pages14_79), pw::ParamName);

}  // namespace
