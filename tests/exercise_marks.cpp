// The exercises' mark scales at their edges: for every threshold of every
// exercise that grades by a routine of its own, the points (or the right
// answers less the wrong ones) at the threshold and just below it give the
// lower mark, just above it the higher.  The exercises that grade inside
// their summary step (1.14, 2.18, 6.18, 9.15 and 12.18) are graded at their
// edges by whole runs in their own tables of the play-through fixture, at
// the nearest points their answers reach on either side of each threshold.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The exercises' grading routines.  Their chapters' headers declare them
// too, beside each chapter's pen roles, whose names several chapters give
// to pens of their own: one file can include only one chapter's header.
namespace positional_quiz {
int Mark(double points);
}
namespace metric_quiz {
int Grade(double score);
}
namespace transformations_quiz {
int Grade(double points);
}
namespace curves_quiz {
int Grade(double points);
}
namespace surfaces_quiz {
int Grade(double points);
}
namespace surfaces_meet_quiz {
int Grade(double points);
}
namespace developments_quiz {
int Grade(int right, int wrong);
}
namespace affinity_quiz {
int Mark(int difference);
}

namespace {

struct Scale {
    const char* item;
    std::function<int(double)> mark;
    // The thresholds, lowest first, and the marks: marks[k] at or below
    // edges[k], marks[k + 1] above it.
    std::vector<double> edges;
    std::vector<int> marks;
    // How far from an edge "just below" and "just above" lie: a hundredth of
    // a point, or one answer for a scale of answers.
    double step;
};

// Points scored to a hundredth; answers counted whole.
constexpr double Points = 0.01;
constexpr double Answers = 1;

// clang-format off
const Scale Scales[] = {
    {"3.17", positional_quiz::Mark, {1.9, 2.85, 3.85, 4.7}, {0, 2, 3, 4, 5}, Points},
    {"4.30", metric_quiz::Grade, {1.9, 2.85, 3.85, 4.7}, {0, 2, 3, 4, 5}, Points},
    {"5.33", transformations_quiz::Grade, {1.9, 2.85, 3.85, 4.7}, {0, 2, 3, 4, 5}, Points},
    {"7.18", curves_quiz::Grade, {1.9, 2.85, 3.85, 4.75}, {0, 2, 3, 4, 5}, Points},
    {"8.18", surfaces_quiz::Grade, {1.9, 2.9, 3.9, 4.75}, {0, 2, 3, 4, 5}, Points},
    {"10.24", surfaces_meet_quiz::Grade, {1.9, 2.9, 3.9, 4.75}, {0, 2, 3, 4, 5}, Points},
    // Graded by the right answers less the wrong ones (three wrong here).
    {"11.18", [](double net) { return developments_quiz::Grade(static_cast<int>(net) + 3, 3); }, {4, 6, 8, 10, 12},
     {0, 1, 2, 3, 4, 5}, Answers},
    {"13.9", [](double net) { return affinity_quiz::Mark(static_cast<int>(net)); }, {8, 10, 12, 16}, {0, 2, 3, 4, 5},
     Answers},
};
// clang-format on

TEST(ExerciseMarks, EveryThresholdSeparatesItsTwoMarks) {
    for (const Scale& s : Scales) {
        ASSERT_EQ(s.marks.size(), s.edges.size() + 1) << s.item;
        for (size_t k = 0; k < s.edges.size(); ++k) {
            const double edge = s.edges[k];
            SCOPED_TRACE(std::string(s.item) + " at the edge " + std::to_string(edge));
            EXPECT_EQ(s.mark(edge - s.step), s.marks[k]) << "just below";
            EXPECT_EQ(s.mark(edge), s.marks[k]) << "at the edge";
            EXPECT_EQ(s.mark(edge + s.step), s.marks[k + 1]) << "just above";
        }
    }
}

}  // namespace
