// The generic headless driver: command line, script file, WinMain.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/common/backend.h"
#include "platform/headless.h"
#include "platform/headless/script.h"

namespace headless {
namespace {

int Usage(const char* program, const std::string& complaint) {
    std::fprintf(stderr, "%s: %s\n", program, complaint.c_str());
    std::fprintf(stderr, "usage: %s [--size WxH] [--time YYYY-MM-DDTHH:MM:SS] [-f SCRIPT] [COMMAND ...]\n", program);
    return 2;
}

bool ReadScript(const char* path, std::vector<std::string>* lines) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        lines->push_back(line);
    }
    return true;
}

}  // namespace

int RunDriver(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "driver";
    Config config;
    std::vector<std::string> fileLines, argLines;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* option) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)option;
            return argv[++i];
        };
        if (a == "--size") {
            const char* v = value("--size");
            int w = 0, h = 0;
            char tail;
            if (!v || std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 16384 || h > 16384)
                return Usage(program, std::string("--size takes WxH, got '") + (v ? v : "") + "'");
            config.width = w;
            config.height = h;
        } else if (a == "--time") {
            const char* v = value("--time");
            int64_t ms;
            if (!v || !plat::ParseTime(v, &ms))
                return Usage(program, std::string("--time takes YYYY-MM-DDTHH:MM:SS, got '") + (v ? v : "") + "'");
            config.startTime = v;
        } else if (a == "-f") {
            const char* v = value("-f");
            if (!v) return Usage(program, "-f takes a script file");
            if (!ReadScript(v, &fileLines)) return Usage(program, std::string("cannot read script ") + v);
        } else if (a == "--help" || a == "-h") {
            Usage(program, "runs the program over a script of input commands (see the README)");
            return 0;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return Usage(program, "unknown option " + a);
        } else {
            argLines.push_back(a);
        }
    }
    std::vector<std::string> script = fileLines;
    script.insert(script.end(), argLines.begin(), argLines.end());

    // Reject a malformed command before the program starts.  Commands the
    // backend does not know are left to the program's hook.
    for (const std::string& line : script) {
        bool known = false;
        std::string complaint = CheckCommand(SplitWords(line), &known);
        if (!complaint.empty()) {
            std::fprintf(stderr, "%s: malformed command '%s': %s\n", program, line.c_str(), complaint.c_str());
            return 2;
        }
    }

    if (!Configure(config)) return Usage(program, "bad configuration");
    SetScript(script);
    static char commandLine[] = "";
    HINSTANCE instance = plat::NewHandle(plat::KindInstance, nullptr);
    WinMain(instance, nullptr, commandLine, SW_SHOWNORMAL);
    if (HadScriptError()) return 2;
    if (size_t left = RemainingCommands())
        std::fprintf(stderr, "%s: note: the program ended with %zu command(s) of the script left\n", program, left);
    return 0;
}

}  // namespace headless
