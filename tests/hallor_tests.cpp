// Hallor through its headless driver: every run is a fresh program over a
// script of real input messages; the checks read the driver's `report`,
// `texts`, `gauge` and `hash` output.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct RunResult {
    int status = -1;
    std::string out;
    bool Has(const std::string& s) const { return out.find(s) != std::string::npos; }
    // The value after "key: " of the n-th report (counted from 0; -1 = last).
    std::string Line(const std::string& key, int n = -1) const {
        std::vector<std::string> found;
        std::istringstream in(out);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key + ": ", 0) == 0) found.push_back(line.substr(key.size() + 2));
        if (found.empty()) return "<none>";
        if (n < 0) return found.back();
        return n < static_cast<int>(found.size()) ? found[n] : "<none>";
    }
};

RunResult RunHallor(const std::vector<std::string>& script, const std::string& size = "800x600",
                    const std::string& time = "2026-09-01T09:00:00") {
    char path[] = "/tmp/hallor-script-XXXXXX";
    int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    {
        std::ofstream f(path);
        for (const std::string& line : script) f << line << "\n";
    }
    std::string command = std::string(HALLOR_HEADLESS) + " --size " + size + " --time " + time + " -f " + path +
                          " 2>&1";
    RunResult r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    unlink(path);
    return r;
}

const char* const NextButton = "click 742 525";

// The card with its fields filled in, accepted with "ОК".
std::vector<std::string> FillCardAndAccept() {
    return {"move 400 300",  "char П",        "char е", "char т", "char р", "char о",
            "char в",        "click 200 205", "char И", "char в", "char а", "char н",
            "click 180 300", "char 1",        "char 2", "char -", "char к", "click 165 466"};
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pages 1 to 9 with their answers arranged (pages in `leave` untouched),
// then the final page's texts and the report.
std::vector<std::string> PlayThrough(const std::vector<int>& leave = {}) {
    std::vector<std::string> s;
    for (int page = 1; page <= 9; ++page) {
        bool skip = false;
        for (int p : leave) skip = skip || p == page;
        if (!skip) s.push_back("solve");
        s.push_back(NextButton);
    }
    s.push_back("texts");
    s.push_back("report");
    return s;
}

std::string FinalText(const RunResult& r, int x, int y) {
    std::string key = "text: " + std::to_string(x) + " " + std::to_string(y) + " 255 ";
    size_t at = r.out.rfind(key);
    if (at == std::string::npos) return "<none>";
    size_t colon = r.out.find(": ", at + 6);
    size_t end = r.out.find('\n', colon);
    return r.out.substr(colon + 2, end - colon - 2);
}

void ExpectFinal(const RunResult& r, const char* right, const char* wrong, const char* points, const char* grade) {
    EXPECT_TRUE(r.Has("Тест  окончен.   Спасибо.")) << r.out;
    EXPECT_EQ(FinalText(r, 320, 400), right);
    EXPECT_EQ(FinalText(r, 320, 430), wrong);
    EXPECT_EQ(FinalText(r, 320, 460), points);
    EXPECT_EQ(FinalText(r, 720, 460), grade);
}

const char* const Identity =
    "1 2 3 4 5 6 7 1 2 3 4 5 6 7 1 2 3 4 5 6 7 1 2 3 4 1 2 3 4 1 2 3 4 5 1 2 3 4 1 2 3 4 1 2 3 "
    "4 1 2 3 4";

}  // namespace

TEST(HallorPlay, RightAnswersByMouseGiveFullPointsAndGradeFive) {
    RunResult r = RunHallor(Concat(Concat(FillCardAndAccept(), {"report"}), PlayThrough()));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("fields", 0), "Петров|Иван||12-к");
    ExpectFinal(r, "50", "0", "43.6", "5");
    EXPECT_EQ(r.Line("page"), "31");
    EXPECT_EQ(r.Line("lock"), "3 nofinal 0 final 2");
    EXPECT_EQ(r.Line("grayed"), "40005 1 40006 1 40013 1 40016 1");
}

TEST(HallorPlay, PagesLeftAsDealtCountAsWrong) {
    // Page 1 (7 items, weight 1.1) and page 8 (4 items, weight 1.1) stay
    // deranged: 11 wrong, 43.6 - 6.6 - 3.3 = 33.7 points, grade 3.
    RunResult r = RunHallor(Concat({"enter", "press", "tab"}, PlayThrough({1, 8})));
    ASSERT_EQ(r.status, 0) << r.out;
    ExpectFinal(r, "39", "11", "33.7", "3");
}

TEST(HallorPlay, UntouchedTestScoresNothing) {
    RunResult r = RunHallor(Concat({"enter"}, PlayThrough({1, 2, 3, 4, 5, 6, 7, 8, 9})));
    ASSERT_EQ(r.status, 0) << r.out;
    ExpectFinal(r, "0", "50", "0.0", "1");
}

TEST(HallorPlay, PanelOverFinalPageShowsTheSameResultAgain) {
    std::vector<std::string> s = Concat({"enter"}, PlayThrough({2}));
    s = Concat(s,
               {"clock +900", "menu 40010", "esc", "texts", "report", "menu 40011", "click 50 300", "texts", "report"});
    RunResult r = RunHallor(s);
    ASSERT_EQ(r.status, 0) << r.out;
    // Type 1 left deranged: 14 wrong.
    EXPECT_EQ(r.Line("final", 0), "right 36 wrong 14 points 29.3 grade 3");
    EXPECT_EQ(r.Line("page", 1), "31");
    EXPECT_EQ(r.Line("page", 2), "31");
    EXPECT_EQ(r.Line("panel", 2), "0 hit 0");
    EXPECT_EQ(FinalText(r, 720, 460), "3");
    EXPECT_EQ(r.Line("final"), "right 36 wrong 14 points 29.3 grade 3");
}

TEST(HallorStyles, StepwiseScoresAPageOnceAndFreezesIt) {
    std::vector<std::string> s = {"dialog 106 check 1003 1",
                                  "dialog 106 press 1",
                                  "menu 40006",
                                  "report",
                                  "click 742 525",
                                  "texts",
                                  "report",
                                  "solve",
                                  "report"};
    s = Concat(s, {"menu 40006", "dialog 106 press 1", "report", NextButton, "report"});
    RunResult r = RunHallor(Concat({"enter"}, s));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("styles", 0), "default 0 stepwise 1 review 0 manual 0 difficulty 0 timer 0");
    // The first press and release score the page: 0 right, 7 wrong.
    EXPECT_TRUE(r.Has("правильных ответов")) << r.out;
    EXPECT_EQ(FinalText(r, 203, 65), "0");
    EXPECT_EQ(FinalText(r, 317, 65), "7");
    EXPECT_EQ(FinalText(r, 484, 65), "0.0");
    EXPECT_EQ(r.Line("page", 1), "1");
    EXPECT_EQ(r.Line("scores", 1).substr(0, 2), "-2");
    // A scored page can no longer be rearranged.
    EXPECT_EQ(r.Line("answers", 2), r.Line("answers", 1));
    // "OK" with nothing changed keeps the deal and the score (the stepwise
    // state is 2 while the score line is shown).
    EXPECT_EQ(r.Line("answers", 3), r.Line("answers", 1));
    EXPECT_EQ(r.Line("scores", 3).substr(0, 2), "-2");
    EXPECT_EQ(r.Line("page", 4), "2");
}

TEST(HallorStyles, ReviewShowsTheReferenceAndHasNoFinalPage) {
    std::vector<std::string> s = {"dialog 106 check 1004 1", "dialog 106 press 1", "menu 40006", "report"};
    for (int i = 0; i < 16; ++i) s.push_back("enter");
    s.push_back("report");
    RunResult r = RunHallor(s);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("answers", 0), Identity);
    EXPECT_EQ(r.Line("lock", 1), "1 nofinal 1 final 0");
    EXPECT_EQ(r.Line("page", 1), "15");
    EXPECT_FALSE(r.Has("Тест  окончен."));
}

TEST(HallorStyles, ManualMarksAverageIntoTheGrade) {
    std::vector<std::string> s = {"dialog 106 check 1005 1", "dialog 106 press 1", "menu 40006"};
    // Marks 5 5 5 5 4 4 4 4 5: sum 41, 41 / 9 = 4 remainder 5: grade 5.
    const char* marks = "555544445";
    for (int p = 0; p < 9; ++p) {
        s.push_back(std::string("char ") + marks[p]);
        s.push_back("enter");
    }
    s = Concat(s, {"texts", "report"});
    RunResult r = RunHallor(s);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("marks"), "5 5 5 5 4 4 4 4 5");
    EXPECT_EQ(FinalText(r, 720, 460), "5");
}

// In manual-marks mode each page's mark field shows the mark entered on that
// page, whichever way the student comes back to it, and nothing on a page
// that has none: a mark typed on one page and read on another would grade
// the wrong task.
TEST(HallorStyles, EachPageShowsItsOwnManualMark) {
    struct Move {
        const char* mark;     // typed on the page shown, or nullptr
        const char* key;      // then: enter (on) or tab (back)
        int page;             // the page it shows
        const char* showing;  // its mark field ("" when empty)
    };
    const Move moves[] = {
        {"4", "enter", 2, ""},    {"2", "tab", 1, "4"},     {nullptr, "enter", 2, "2"}, {nullptr, "enter", 3, ""},
        {nullptr, "tab", 2, "2"}, {nullptr, "tab", 1, "4"}, {"3", "enter", 2, "2"},     {nullptr, "tab", 1, "3"},
    };
    std::vector<std::string> s = {"dialog 106 check 1005 1", "dialog 106 press 1", "menu 40006"};
    for (const Move& m : moves) {
        if (m.mark) s.push_back(std::string("char ") + m.mark);
        // `record` takes the texts drawn so far, so that `texts` gives the
        // page's own.
        s.insert(s.end(), {"record before", m.key, "texts", "report"});
    }
    RunResult r = RunHallor(s);
    ASSERT_EQ(r.status, 0) << r.out;
    // Each move's texts end at its report's first line.
    std::vector<std::string> pages;
    std::istringstream in(r.out);
    std::string line, texts;
    while (std::getline(in, line)) {
        if (line.rfind("title: ", 0) == 0) {
            pages.push_back(texts);
            texts.clear();
        } else if (line.rfind("text: ", 0) == 0) {
            texts += line + "\n";
        }
    }
    ASSERT_EQ(pages.size(), std::size(moves)) << r.out;
    for (size_t k = 0; k < pages.size(); ++k) {
        const Move& m = moves[k];
        SCOPED_TRACE("move " + std::to_string(k) + " to page " + std::to_string(m.page));
        EXPECT_EQ(r.Line("page", static_cast<int>(k)), std::to_string(m.page));
        EXPECT_NE(pages[k].find("text: 50 65 13107200 Times New Roman 18 0: оценка (1--5):"), std::string::npos)
            << pages[k];
        // The mark is the red text at the field.
        const std::string key = "text: 150 65 255 Times New Roman 18 0: ";
        const size_t at = pages[k].find(key);
        const std::string shown = at == std::string::npos
                                      ? ""
                                      : pages[k].substr(at + key.size(), pages[k].find('\n', at) - at - key.size());
        EXPECT_EQ(shown, m.showing) << pages[k];
    }
    EXPECT_EQ(r.Line("marks"), "3 2 0 0 0 0 0 0 0");
}

TEST(HallorTimer, GaugeEmptiesAndTheTimerDecidesThePlusOrMinus) {
    struct Case {
        const char* advance;
        const char* grade;
        const char* points;
        const char* gaugeAfter;
    };
    const Case cases[] = {
        {"clock +100", "5 +", "44.6", "partly"},
        // At exactly the limit the time is not yet over; a second past it, it is.
        {"clock +300", "5 +", "44.6", "0 of 143"},
        {"clock +301", "5 -", "43.6", "0 of 143"},
    };
    for (const Case& c : cases) {
        // Timer counts, 5 minutes: the dialog's change deals a new test.
        std::vector<std::string> s = {"enter",
                                      "dialog 106 check 1014 1",
                                      "dialog 106 text 1000 5",
                                      "dialog 106 press 1",
                                      "menu 40006",
                                      "gauge",
                                      "report",
                                      c.advance,
                                      "enter",
                                      "gauge",
                                      "press"};
        // Space went back to page 1 keeping the deal; now the whole test.
        s = Concat(s, PlayThrough());
        RunResult r = RunHallor(s);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.Line("gauge", 0), "71 of 143") << c.advance;
        EXPECT_EQ(r.Line("limit", 0), "300");
        std::string after = r.Line("gauge", 1);
        if (std::string(c.gaugeAfter) == "partly") {
            int striped = std::atoi(after.c_str());
            EXPECT_GT(striped, 0) << after;
            EXPECT_LT(striped, 71) << after;
        } else {
            EXPECT_EQ(after, c.gaugeAfter) << c.advance;
        }
        EXPECT_EQ(FinalText(r, 720, 460), c.grade) << c.advance;
        EXPECT_EQ(FinalText(r, 320, 460), c.points) << c.advance;
    }
}

// The final grade at each of its thresholds, with the timer counted (the
// test done in time, or a second late) and not counted.  The pages solved
// give the points (page p holds task p - 1: 6.6, 14.3, 3, 3, 4.4, 3, 3, 3.3
// and 3 points of 43.6); the grade is 5 * points / 43.6 truncated, at least
// 1, the timer's point added when the test is done in time.  In the manual
// style the grade is the nine marks' mean, rounded up from a remainder of 5
// ninths.  With the timer counted a grade above 2 carries " +" or " -".
TEST(HallorGrade, EachThresholdWithAndWithoutTheTimer) {
    enum Timer { Off, InTime, Late };
    struct Case {
        const char* what;
        Timer timer;
        std::vector<int> solved;  // the pages solved (with no marks)
        const char* marks;        // the manual marks of pages 1 to 9, or nullptr
        const char* points;
        const char* grade;
    };
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Case cases[] = {
        {"nothing right: 0 raised to 1", Off, {}, nullptr, "0.0", "1"},
        {"nothing right, the time point: still 1, no sign", InTime, {}, nullptr, "1.0", "1"},
        {"just below two fifths", Off, {2, 3}, nullptr, "17.3", "1"},
        {"the time point lifts it to 2, shown without a sign", InTime, {2, 3}, nullptr, "18.3", "2"},
        {"just below two fifths, late", Late, {2, 3}, nullptr, "17.3", "1"},
        {"just below three fifths", Off, {1, 2, 5}, nullptr, "25.3", "2"},
        {"late: 2 without a sign", Late, {1, 2, 5}, nullptr, "25.3", "2"},
        {"the time point lifts it to 3, with its plus", InTime, {1, 2, 5}, nullptr, "26.3", "3 +"},
        {"just below four fifths", Off, {1, 2, 5, 7, 8, 9}, nullptr, "34.6", "3"},
        {"just below four fifths, late", Late, {1, 2, 5, 7, 8, 9}, nullptr, "34.6", "3 -"},
        {"the time point lifts it to 4", InTime, {1, 2, 5, 7, 8, 9}, nullptr, "35.6", "4 +"},
        {"one small task short of full", Off, {1, 2, 3, 4, 5, 6, 7, 8}, nullptr, "40.6", "4"},
        {"one small task short of full, in time", InTime, {1, 2, 3, 4, 5, 6, 7, 8}, nullptr, "41.6", "4 +"},
        {"full", Off, all, nullptr, "43.6", "5"},
        {"full and late", Late, all, nullptr, "43.6", "5 -"},
        {"full and in time: never above 5", InTime, all, nullptr, "44.6", "5 +"},
        {"marks all 2", Off, {}, "222222222", "0.0", "2"},
        {"marks all 2, the timer counted: no sign", InTime, {}, "222222222", "1.0", "2"},
        {"marks 22 (2 remainder 4): 2", InTime, {}, "333322222", "1.0", "2"},
        {"marks 23 (2 remainder 5): 3, with its plus", InTime, {}, "333332222", "1.0", "3 +"},
        {"marks 23, not counted", Off, {}, "333332222", "0.0", "3"},
        {"no marks: 0", Off, {}, "", "0.0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> s;
        if (c.marks) s.push_back("dialog 106 check 1005 1");
        if (c.timer != Off) s.insert(s.end(), {"dialog 106 check 1014 1", "dialog 106 text 1000 5"});
        if (!s.empty()) s.insert(s.end(), {"dialog 106 press 1", "menu 40006"});
        else s.push_back("enter");
        if (c.marks) {
            for (int p = 0; p < 9; ++p) {
                if (c.marks[0]) s.push_back(std::string("char ") + c.marks[p]);
                s.push_back(NextButton);
            }
            s.insert(s.end(), {"texts", "report"});
        } else {
            std::vector<int> leave;
            for (int p : all)
                if (std::find(c.solved.begin(), c.solved.end(), p) == c.solved.end()) leave.push_back(p);
            // A second past the five minutes the time is over.
            if (c.timer == Late) s.insert(s.end(), {"clock +301", "enter", "press"});
            s = Concat(s, PlayThrough(leave));
        }
        RunResult r = RunHallor(s);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(FinalText(r, 320, 460), c.points);
        EXPECT_EQ(FinalText(r, 720, 460), c.grade);
    }
}

// The gauge counts the time since the deal across midnight, universal and
// local (the same headless), and across the midnight of the zone three hours
// east that the clock's hour once took: two minutes of five leave it partly
// striped, never full again, never over.
TEST(HallorTimer, TheGaugeCountsOnAcrossMidnight) {
    for (const char* start : {"2026-09-01T23:59:00", "2026-09-01T20:59:00", "2026-12-31T23:59:59"}) {
        RunResult r = RunHallor({"enter", "dialog 106 check 1014 1", "dialog 106 text 1000 5", "dialog 106 press 1",
                                 "menu 40006", "gauge", "clock +120", "enter", "gauge"},
                                "800x600", start);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.Line("gauge", 0), "71 of 143") << start;
        const int striped = std::atoi(r.Line("gauge", 1).c_str());
        EXPECT_GT(striped, 35) << start << ": " << r.Line("gauge", 1);
        EXPECT_LT(striped, 50) << start << ": " << r.Line("gauge", 1);
    }
}

// The card shows the date and the hour of the local time (universal time
// headless), the minutes in fives.
TEST(HallorCard, ShowsTheLocalTime) {
    struct Case {
        const char* time;
        const char* date;
        const char* hour;
        const char* minutes;
    };
    const Case cases[] = {{"2026-09-01T21:35:00", "1.09.2026", "21", "35"},
                          {"2026-12-31T23:59:30", "31.12.2026", "23", "55"},
                          {"2027-01-01T00:04:00", "1.01.2027", "0", "00"}};
    for (const Case& c : cases) {
        RunResult r = RunHallor({"move 400 300", "texts"}, "800x600", c.time);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(r.Has(std::string("Times New Roman 19 3: ") + c.date + "\n")) << c.time;
        EXPECT_TRUE(r.Has(std::string("Times New Roman 19 3: ") + c.hour + "\n")) << c.time;
        EXPECT_TRUE(r.Has(std::string("Times New Roman 16 0: ") + c.minutes + "\n")) << c.time;
    }
}

TEST(HallorSettings, MinutesFieldIsBoundedWhenTaken) {
    struct Case {
        const char* text;
        const char* limit;
    };
    // clang-format off
    const Case cases[] = {{"dialog 106 text 1000 12", "720"}, {"dialog 106 text 1000 1", "300"},
                          {"dialog 106 text 1000 99", "1200"}, {"dialog 106 text 1000", "600"},
                          {"dialog 106 text 1000 ab", "600"},  {"dialog 106 text 1000 -3", "600"}};
    // clang-format on
    for (const Case& c : cases) {
        RunResult r = RunHallor({"enter", c.text, "dialog 106 press 1", "menu 40006", "gauge", "report"});
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.Line("limit"), c.limit) << c.text;
        // A fresh deal after a changed limit: the gauge is fully striped.
        EXPECT_EQ(r.Line("gauge"), "71 of 143") << c.text;
    }
}

TEST(HallorSettings, CancelRestoresAndDefaultsRestartOnlyOnChange) {
    RunResult r = RunHallor({"enter", "report", "dialog 106 text 1000 15", "dialog 106 check 1014 1",
                             "dialog 106 press 2", "menu 40006", "report", "dialog 106 press 1020", "menu 40006",
                             "report", "dialog 106 check 1014 1", "dialog 106 press 1", "menu 40006", "report"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("limit", 1), "600");
    EXPECT_EQ(r.Line("styles", 1), r.Line("styles", 0));
    // Defaults when everything is already default: no new deal.
    EXPECT_EQ(r.Line("answers", 2), r.Line("answers", 0));
    // The timer box alone restarts nothing but is taken.
    EXPECT_EQ(r.Line("answers", 3), r.Line("answers", 0));
    EXPECT_EQ(r.Line("styles", 3), "default 1 stepwise 0 review 0 manual 0 difficulty 0 timer 1");
}

TEST(HallorKeys, KeyTable) {
    struct Case {
        const char* name;
        std::vector<std::string> script;
        std::vector<std::pair<std::string, std::string>> expect;  // key of the last report, value
    };
    const std::vector<Case> cases = {
        {"ESC closes the panel, then the card, then quits",
         {"move 400 300", "menu 40010", "report", "esc", "report", "right", "esc", "report"},
         {{"card", "0 field 1 dragging 0 at 110.0 130.0"}, {"panel", "0 hit 0"}}},
        {"ESC with the About panel closes it",
         {"enter", "menu 40010", "report", "esc", "report"},
         {{"panel", "0 hit 0"}, {"page", "1"}}},
        {"Space on page 3 goes back to page 1", {"enter", "enter", "enter", "press", "report"}, {{"page", "1"}}},
        {"Tab goes back one page and not before page 1",
         {"enter", "enter", "enter", "tab", "tab", "tab", "report"},
         {{"page", "1"}}},
        {"'0' locks the settings and shows the reference",
         {"enter", "char 0", "report"},
         {{"lock", "3 nofinal 1 final 0"}, {"answers", Identity}, {"grayed", "40005 1 40006 1 40013 1 40016 1"}}},
        {"F2 greys item 40006",
         {"enter", "f2", "report"},
         {{"lock", "0 nofinal 0 final 0"}, {"grayed", "40005 0 40006 1 40013 0 40016 0"}}},
        {"F2 twice enables it again",
         {"enter", "f2", "f2", "report"},
         {{"lock", "1 nofinal 0 final 0"}, {"grayed", "40005 0 40006 0 40013 0 40016 0"}}},
        {"F2 after '0' does nothing", {"enter", "char 0", "f2", "report"}, {{"lock", "3 nofinal 1 final 0"}}},
        {"scroll down stops at page 9",
         {"enter", "scroll down", "scroll down", "scroll down", "scroll down", "scroll down", "scroll down",
          "scroll down", "scroll down", "scroll down", "report"},
         {{"page", "9"}, {"final", "<none>"}}},
        {"'0' with the card shown goes into its group field",
         {"move 400 300", "click 180 300", "char 0", "report"},
         {{"fields", "|||0"}, {"lock", "1 nofinal 0 final 0"}}},
        {"\"Масштаб\" three times narrows by 0.995 each",
         {"enter", "menu 40016", "menu 40016", "menu 40016", "report"},
         {{"scale", "0.9851 1.0000"}, {"page", "1"}}},
        {"\"Авто\" undoes every \"Масштаб\"",
         {"enter", "menu 40016", "menu 40016", "menu 40013", "report"},
         {{"scale", "1.0000 1.0000"}}},
        {"ENTER on the final page does nothing",
         {"enter", "scroll down", "scroll down", "scroll down", "scroll down", "scroll down", "scroll down",
          "scroll down", "scroll down", "enter", "enter", "tab", "char 0", "report"},
         {{"page", "31"}, {"lock", "3 nofinal 0 final 2"}}},
        {"ENTER before the first move draws page 1 without the card",
         {"enter", "move 300 300", "report"},
         {{"page", "1"}, {"card", "0 field 1 dragging 0 at 0.0 0.0"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> script;
        for (const std::string& line : c.script)
            if (line != "right") script.push_back(line);
        RunResult r = RunHallor(script);
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.out;
        for (const auto& e : c.expect) EXPECT_EQ(r.Line(e.first), e.second) << c.name;
    }
}

TEST(HallorKeys, EscOrderAndSpaceTwiceDealsANewTest) {
    RunResult r = RunHallor({"move 400 300", "esc", "report", "menu 40010", "report", "esc", "report", "press",
                             "report", "press", "report", "esc", "report"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("card", 0).substr(0, 1), "0");
    EXPECT_EQ(r.Line("panel", 1), "1 hit 0");
    EXPECT_EQ(r.Line("panel", 2), "0 hit 0");
    // The first Space on page 1 deals anew (page 1 is on the screen).
    EXPECT_NE(r.Line("answers", 3), r.Line("answers", 2));
    EXPECT_NE(r.Line("answers", 4), r.Line("answers", 3));
    // The last ESC quit the program: no report after it.
    EXPECT_EQ(r.Line("page", 5), "<none>");
}

TEST(HallorCard, TypingFiltersAndStopsAtTheFieldsEnd) {
    std::vector<std::string> s = {"move 400 300", "char Ж", "char q", "char 32",
                                  "char 5",       "char Й", "char -", "char ё"};
    for (int i = 0; i < 30; ++i) s.push_back("char а");
    s = Concat(s, {"report", "backspace", "char б", "report", "click 180 300", "char К", "char к", "char у", "char /",
                   "char 7", "report"});
    RunResult r = RunHallor(s);
    ASSERT_EQ(r.status, 0) << r.out;
    std::string full = "Ж-ё";
    for (int i = 0; i < 22; ++i) full += "а";
    EXPECT_EQ(r.Line("fields", 0), full + "|||");
    EXPECT_EQ(r.Line("fields", 1), full.substr(0, full.size() - 2) + "б|||");
    EXPECT_EQ(r.Line("fields", 2), full.substr(0, full.size() - 2) + "б|||ку7");
}

TEST(HallorCard, DragAfterANewDealRestoresTheNewPage) {
    // The card is accepted (new deal), brought back by a right click and
    // dragged away: what shows under its first place is the new page.
    RunResult r = RunHallor({"move 400 300", "click 165 466", "hash 110 110 400 490", "rdown 300 300", "rup 300 300",
                             "report", "drag 300 120 600 120", "hash 110 110 400 490", "report"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("card", 0).substr(0, 1), "1");
    EXPECT_EQ(r.Line("hash", 0), r.Line("hash", 1));
    EXPECT_EQ(r.Line("card", 1), "1 field 1 dragging 0 at 410.0 130.0");
}

TEST(HallorCard, ADragLeavesNoTrailWhateverPathThePointerTakes) {
    // A drag step restores only what the card covers (a long typed text
    // running past its edge included): after a winding drag that leaves the
    // window and comes back, the screen is the page with the card where a
    // single jump to the same end puts it.
    const double path[][2] = {{200, 117}, {790, 590}, {-300, -200}, {700, 100}, {520, 380}};
    std::vector<std::string> winding = {"down 200 117"};
    for (int leg = 1; leg < 5; ++leg) {
        for (int i = 1; i <= 40; ++i) {
            char move[64];
            double t = i / 40.0;
            std::snprintf(move, sizeof move, "move %.1f %.1f", path[leg - 1][0] + t * (path[leg][0] - path[leg - 1][0]),
                          path[leg - 1][1] + t * (path[leg][1] - path[leg - 1][1]));
            winding.push_back(move);
        }
    }
    winding.push_back("up 520 380");
    const std::vector<std::string> jump = {"down 200 117", "move 520 380", "up 520 380"};
    const std::vector<std::string> typed = {"move 400 300", "char Ш 25", "click 200 205", "char Ж 14"};
    const std::vector<std::string> end = {"hash 0 0 800 600", "report"};
    for (const char* size : {"800x600", "4000x3000"}) {
        SCOPED_TRACE(size);
        RunResult one = RunHallor(Concat(Concat(typed, jump), end), size);
        RunResult many = RunHallor(Concat(Concat(typed, winding), end), size);
        ASSERT_EQ(one.status, 0) << one.out;
        ASSERT_EQ(many.status, 0) << many.out;
        if (std::string(size) == "800x600") {
            EXPECT_EQ(one.Line("card"), "1 field 2 dragging 0 at 430.0 393.0");
        }
        EXPECT_EQ(many.Line("card"), one.Line("card"));
        EXPECT_EQ(many.Line("hash"), one.Line("hash"));
    }
}

TEST(HallorCard, TheTitleBarStaysInsideTheClient) {
    // The card stops at each edge with its whole title bar (325 by 20 units)
    // inside, and follows again once the pointer is back at its hold.
    struct Case {
        std::vector<std::string> drags;
        const char* card;
    };
    const std::vector<Case> cases = {
        {{"drag 200 117 -5000 -5000"}, "1 field 1 dragging 0 at 0.0 20.0"},
        {{"drag 200 117 5000 5000"}, "1 field 1 dragging 0 at 475.0 600.0"},
        {{"drag 200 117 200 -5000"}, "1 field 1 dragging 0 at 110.0 20.0"},
        // Out and back in one drag: the card is where the pointer's hold says.
        {{"down 200 117", "move -900 117", "move 230 117", "up 230 117"}, "1 field 1 dragging 0 at 140.0 130.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drags[0]);
        RunResult r = RunHallor(Concat(Concat({"move 400 300"}, c.drags), {"report"}));
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.Line("card"), c.card);
    }
}

TEST(HallorScale, ScaleNarrowsToAFloorAndAutoUndoesIt) {
    std::vector<std::string> s = {"move 400 300", "esc"};
    for (int i = 0; i < 300; ++i) s.push_back("menu 40016");
    RunResult r = RunHallor(Concat(s, {"report", "menu 40013", "report"}));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Line("scale", 0), "0.2857 1.0000");
    EXPECT_EQ(r.Line("scale", 1), "1.0000 1.0000");
    // A window whose scale starts below the floor keeps it.
    RunResult tiny = RunHallor({"move 400 300", "esc", "menu 40016", "menu 40016", "report"}, "80x60");
    ASSERT_EQ(tiny.status, 0) << tiny.out;
    EXPECT_EQ(tiny.Line("scale"), "0.1000 0.1000");
}

// "Масштаб" narrows the drawing while its texts' heights follow ScaleY.
// Every text must stay inside its box and button: once the drawing is
// narrower than the design's proportions (ScaleX below ScaleY), each text's
// ink narrows as the drawing does from the client of the design's
// proportions and the same height; above them it is that text unchanged.
namespace {

// The widest ink and the furthest right edge of each text.
struct Ink {
    int width = 0, right = 0;
};

// The texts with ink of every page with its answers arranged, the final page
// and the about panel, after `steps` presses of "Масштаб"; *scaleX is the
// scale they were drawn at.  A text is taken by its string: how often the
// answers are drawn depends on the scale (the hit boxes keep the scale of
// the deal).
std::map<std::string, Ink> InksUnderScale(const std::string& size, int steps, double* scaleX) {
    std::vector<std::string> s = {"move 400 300", "esc"};
    for (int i = 0; i < steps; ++i) s.push_back("menu 40016");
    s.insert(s.end(), {"report", "record scaled"});
    for (int page = 1; page <= 9; ++page) s.insert(s.end(), {"solve", NextButton});
    s.insert(s.end(), {"menu 40010", "inks"});
    RunResult r = RunHallor(s, size);
    std::map<std::string, Ink> inks;
    EXPECT_EQ(r.status, 0) << r.out;
    *scaleX = std::atof(r.Line("scale").c_str());
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        int x, y, height, left, top, right, bottom, n = 0;
        if (std::sscanf(line.c_str(), "ink: %d %d %d %d %d %d %d: %n", &x, &y, &height, &left, &top, &right, &bottom,
                        &n) != 7 ||
            n == 0 || right <= left)
            continue;
        Ink& ink = inks[line.substr(static_cast<size_t>(n))];
        ink.width = std::max(ink.width, right - left);
        ink.right = std::max(ink.right, right);
    }
    return inks;
}

}  // namespace

TEST(HallorScale, TextsNarrowWithTheDrawing) {
    struct Case {
        const char* size;
        const char* design;  // the client of the design's proportions and the same height
        int steps;
    };
    const Case cases[] = {
        {"800x600", "800x600", 31},     {"800x600", "800x600", 100},    {"1600x1200", "1600x1200", 31},
        {"1920x1080", "1440x1080", 31}, {"1920x1080", "1440x1080", 80}, {"1920x1080", "1440x1080", 150},
    };
    // The lines that crossed their boxes, and the boxes' right edges in
    // design units: the thread definitions' box and the "Далее" button.
    struct Boxed {
        const char* text;
        double right;
    };
    const Boxed boxed[] = {
        {"однозаходная резьба образована одним", 650},
        {"имёнными точками профиля ;  смеще-", 650},
        {"длина участка,  на котором  образована", 650},
        {"ние по оси винта при обороте на  360", 650},
        {"Далее", 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " after " + std::to_string(c.steps) + " steps");
        double designScale, scale;
        const std::map<std::string, Ink> design = InksUnderScale(c.design, 0, &designScale);
        const std::map<std::string, Ink> scaled = InksUnderScale(c.size, c.steps, &scale);
        ASSERT_GT(design.size(), 100u);
        const double narrowing = std::min(1.0, scale / designScale);
        size_t common = 0;
        for (const auto& [text, ink] : design) {
            // The final page's counts depend on what the answers reached.
            if (!scaled.count(text)) continue;
            ++common;
            const int width = scaled.at(text).width;
            if (narrowing == 1.0) {
                EXPECT_EQ(width, ink.width) << text;
            } else {
                // A font's width follows its whole-pixel height within a
                // few hundredths; a text that kept its width is a sixth
                // too wide after 31 steps.
                EXPECT_LE(width, ink.width * narrowing * 1.05 + 1) << text;
            }
        }
        EXPECT_GT(common, 100u);
        for (const Boxed& b : boxed) {
            ASSERT_EQ(scaled.count(b.text), 1u) << b.text;
            EXPECT_LE(scaled.at(b.text).right, static_cast<int>(b.right * scale)) << b.text;
        }
    }
}

TEST(HallorRobustness, SeededRandomMessageStorm) {
    for (unsigned seed : {1u, 7u, 42u}) {
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // clang-format off
        const char* const menus[] = {"menu 40005", "menu 40006", "menu 40010", "menu 40011",
                                     "menu 40013", "menu 40016"};
        // clang-format on
        std::vector<std::string> s;
        for (int i = 0; i < 400; ++i) {
            char buf[96];
            int what = pick(12);
            double x = pick(800), y = pick(600);
            switch (what) {
            case 0:
            case 1:
            case 2: std::snprintf(buf, sizeof buf, "click %.0f %.0f", x, y); break;
            case 3: std::snprintf(buf, sizeof buf, "move %.0f %.0f", x, y); break;
            case 4:
                std::snprintf(buf, sizeof buf, "drag %.0f %.0f %.0f %.0f", x, y, static_cast<double>(pick(800)),
                              static_cast<double>(pick(600)));
                break;
            case 5: std::snprintf(buf, sizeof buf, "char %d", 32 + pick(224)); break;
            case 6: std::snprintf(buf, sizeof buf, "%s", pick(2) ? "enter" : "tab"); break;
            case 7: std::snprintf(buf, sizeof buf, "%s", pick(2) ? "press" : "backspace"); break;
            case 8: std::snprintf(buf, sizeof buf, "%s", menus[pick(6)]); break;
            case 9: std::snprintf(buf, sizeof buf, "scroll %s", pick(2) ? "up" : "down"); break;
            case 10: std::snprintf(buf, sizeof buf, "clock +%d", pick(400)); break;
            default: std::snprintf(buf, sizeof buf, "%s", pick(3) ? "f2" : "rdown 200 200"); break;
            }
            if (std::string(buf) == "char 48" && pick(2)) continue;
            s.push_back(buf);
            if (s.back().rfind("menu 40006", 0) == 0) {
                // An answer for the dialog that this opens.
                const char* answers[] = {"dialog 106 check 1003 1", "dialog 106 check 1004 1",
                                         "dialog 106 check 1005 1", "dialog 106 text 1000 7",
                                         "dialog 106 check 1014 1"};
                s.insert(s.end() - 1, answers[pick(5)]);
            }
        }
        s.push_back("report");
        RunResult r = RunHallor(s, seed == 7u ? "1280x720" : "800x600");
        EXPECT_EQ(r.status, 0) << "seed " << seed << "\n" << r.out.substr(0, 4000);
        EXPECT_TRUE(r.Has("page: ")) << "seed " << seed;
    }
}

TEST(HallorRobustness, SmokeRunAtThreeSizesWithPictures) {
    std::string dir = HALLOR_PICTURE_DIR;
    std::system(("mkdir -p " + dir).c_str());
    for (const char* size : {"800x600", "1600x1200", "1920x1080"}) {
        std::vector<std::string> s = {"move 400 300"};
        s.push_back("shot " + dir + "/card-" + size + ".png");
        s.push_back("click 165 466");
        for (int p = 1; p <= 9; ++p) {
            s.push_back("shot " + dir + "/page" + std::to_string(p) + "-" + size + ".png");
            s.push_back("solve");
            s.push_back("shot " + dir + "/solved" + std::to_string(p) + "-" + size + ".png");
            s.push_back(NextButton);
        }
        s.push_back("shot " + dir + "/final-" + size + ".png");
        s = Concat(s, {"menu 40011", "shot " + dir + "/info-" + size + ".png", "click 400 300",
                       "shot " + dir + "/info2-" + size + ".png", "esc", "menu 40010",
                       "shot " + dir + "/about-" + size + ".png", "esc", "report"});
        RunResult r = RunHallor(s, size);
        ASSERT_EQ(r.status, 0) << size << "\n" << r.out.substr(0, 4000);
        EXPECT_EQ(r.Line("final"), "right 50 wrong 0 points 43.6 grade 5") << size;
    }
}
