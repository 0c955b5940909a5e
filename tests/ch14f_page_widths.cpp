// Chapter 14, problems 14.97 to 14.114: every text page keeps its lines
// left of design x 795 at every 4:3 window size, and prints nothing while
// the text is hidden.
#include "chapters/ch14/ch14_97.h"
#include "tests/page_widths.h"

namespace {

// Each entry pairs a label with the page function itself, not with a call to it, so building this
// table at program start prints nothing and the pages run only when a test calls them. The suite
// below takes its cases from this table, so a new text page is measured only once it has an entry
// here.
const pw::Chapter Pages14_97 = {
    "14.97",
    {
        {"14.97 page 1", Text14_97Page1},   {"14.97 page 2", Text14_97Page2},   {"14.98 page 1", Text14_98Page1},
        {"14.98 page 2", Text14_98Page2},   {"14.98 page 3", Text14_98Page3},   {"14.99 page 1", Text14_99Page1},
        {"14.99 page 2", Text14_99Page2},   {"14.100 page 1", Text14_100Page1}, {"14.100 page 2", Text14_100Page2},
        {"14.101 page 1", Text14_101Page1}, {"14.101 page 2", Text14_101Page2}, {"14.102 page 1", Text14_102Page1},
        {"14.102 page 2", Text14_102Page2}, {"14.102 page 3", Text14_102Page3}, {"14.103 page 1", Text14_103Page1},
        {"14.103 page 2", Text14_103Page2}, {"14.104 page 1", Text14_104Page1}, {"14.104 page 2", Text14_104Page2},
        {"14.104 page 3", Text14_104Page3}, {"14.105 page 1", Text14_105Page1}, {"14.105 page 2", Text14_105Page2},
        {"14.105 page 3", Text14_105Page3}, {"14.105 page 4", Text14_105Page4}, {"14.105 page 5", Text14_105Page5},
        {"14.106 page 1", Text14_106Page1}, {"14.106 page 2", Text14_106Page2}, {"14.107 page 1", Text14_107Page1},
        {"14.107 page 2", Text14_107Page2}, {"14.108 page 1", Text14_108Page1}, {"14.108 page 2", Text14_108Page2},
        {"14.109 page 1", Text14_109Page1}, {"14.109 page 2", Text14_109Page2}, {"14.110 page 1", Text14_110Page1},
        {"14.110 page 2", Text14_110Page2}, {"14.111 page 1", Text14_111Page1}, {"14.111 page 2", Text14_111Page2},
        {"14.112 page 1", Text14_112Page1}, {"14.112 page 2", Text14_112Page2}, {"14.112 page 3", Text14_112Page3},
    },
    {{pw::RuleBlue}, true},
    true,
};

// The fixture and its checks come from the shared header; this line only feeds them the table.
// Googletest accepts just letters, digits and underscores in a parameter's name and wants each one
// unique, so a label such as "14.97 page 1" could not serve as it stands.
INSTANTIATE_TEST_SUITE_P(Pages14_97, PageWidths, pw::AtSizes(Pages14_97), pw::ParamName);

}  // namespace
