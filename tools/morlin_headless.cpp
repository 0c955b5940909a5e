// morlin-headless: Morlin without a window system, driven by a script.
// Besides the generic commands it knows `open C.I` (see morlin_driver.cpp).
//
// Commands are given one per argument ("open 4.13" "press 19"); written out
// without quotes (open 4.13 press 19 shot a.png report) the words are put
// back together here, a new command starting at each command name.
#include <set>
#include <string>
#include <vector>

#include "tools/morlin_driver.h"

namespace {

const std::set<std::string> CommandNames = {
    "press", "char", "enter", "esc",  "tab",   "backspace", "f2",   "move", "down",  "up",     "click",  "rdown",
    "rup",   "drag", "menu",  "scroll", "dialog", "clock",   "wait", "shot", "texts", "report", "open",
};

// Whether the word w goes on the command being gathered rather than
// starting a new one.
bool Continues(const std::vector<std::string>& line, const std::string& w) {
    if (line.empty()) return false;
    const std::string& head = line[0];
    if (w == "px") {
        // "click px 10 10" goes on; "px click 10 10" starts a command.
        static const std::set<std::string> mouse = {"move", "down", "up", "click", "rdown", "rup", "drag"};
        return line.size() == 1 && mouse.count(head);
    }
    if (!CommandNames.count(w)) return true;
    if (line.size() == 1 && (head == "px" || head == "scroll" || head == "char")) return true;
    if (head == "dialog") return line.size() < 4 || (line.size() > 2 && line[2] == "text");
    return false;
}

std::vector<std::string> Regroup(int argc, char** argv) {
    std::vector<std::string> out;
    std::vector<std::string> line;
    auto flush = [&] {
        if (line.empty()) return;
        std::string joined;
        for (const std::string& w : line) joined += (joined.empty() ? "" : " ") + w;
        out.push_back(joined);
        line.clear();
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" || a == "--time" || a == "-f") {
            flush();
            out.push_back(a);
            if (i + 1 < argc) out.push_back(argv[++i]);
        } else if (a.find(' ') != std::string::npos || (a.size() > 1 && a[0] == '-' && line.empty())) {
            flush();
            out.push_back(a);
        } else if (Continues(line, a)) {
            line.push_back(a);
        } else {
            flush();
            line.push_back(a);
        }
    }
    flush();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words = Regroup(argc, argv);
    std::vector<char*> args;
    args.push_back(argv[0]);
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    morlin_driver::InstallHooks();
    return headless::RunDriver(static_cast<int>(words.size() + 1), args.data());
}
