// Takes the examples out of the README and the kit's headers, so that the
// build compiles them and an example that no longer holds fails the build.
//
//   example_extract readme README.md OUT.cpp
//       the README's whole-illustration example: the indented block that
//       starts with its head comment ("    // C.I: ..."), its #include lines
//       first and the rest inside namespace readme_example, so that it never
//       meets a real item's names; then the row its chapter's table gives it
//       ({I, CardC_I, IllustrationC_I, nullptr}), registered, and its
//       number as readme_example::Chapter and Item.  It is registered in
//       chapter 13 under its own item number (C.I written 13.I, C_I 13_I),
//       an item no maintainer adds next: chapter 13 holds nine items, so
//       that a maintainer's own C.I, added from the example as the README
//       says, never clashes with it, and the card keeps its place on the
//       grid, which only the item number fixes;
//   example_extract headers OUT.cpp ROOT HEADER...
//       the example blocks of each header's comments: runs of comment lines
//       indented three blanks or more, in the order they stand; the blocks
//       of one example (parted by blank comment lines only) inside a
//       namespace of their own.  A block in which some line sets its
//       words apart by a run of blanks (a table of names and what they are)
//       is a description, not code, and is left out.
//
// Each block keeps its place in its file by #line, so that a compiler's
// message names the README's or the header's own line.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The chapter the README's example is registered in by its test.
constexpr const char* ExampleChapter = "13";

// `s` with every `from` that no digit or point adjoins (so that "1.16"
// leaves "11.16" and "1.160" alone) made `to`.
std::string Renumbered(const std::string& s, const std::string& from, const std::string& to) {
    auto number = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const bool at = s.compare(i, from.size(), from) == 0 && (i == 0 || !number(s[i - 1])) &&
                        (i + from.size() == s.size() || !std::isdigit(static_cast<unsigned char>(s[i + from.size()])));
        if (at) {
            out += to;
            i += from.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

// "    // 1.16: ...": the head comment of a whole illustration.
bool IllustrationHead(const std::string& line) {
    if (!StartsWith(line, "    // ")) return false;
    size_t i = 7, digits = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
    if (digits == 0 || i >= line.size() || line[i++] != '.') return false;
    digits = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
    return digits > 0 && i < line.size() && line[i] == ':';
}

int Readme(const std::string& path, const std::string& out) {
    const std::vector<std::string> lines = ReadLines(path);
    size_t start = 0;
    while (start < lines.size() && !IllustrationHead(lines[start])) ++start;
    if (start == lines.size()) {
        std::fprintf(stderr, "example_extract: %s holds no whole illustration (\"    // C.I: ...\")\n", path.c_str());
        return 1;
    }
    size_t end = start;
    while (end < lines.size() && (Blank(lines[end]) || StartsWith(lines[end], "    "))) ++end;
    std::ostringstream includes, body;
    for (size_t i = start; i < end; ++i) {
        const std::string line = Blank(lines[i]) ? "" : lines[i].substr(4);
        if (StartsWith(line, "#include")) {
            includes << line << "\n";
            body << "\n";
        } else {
            body << line << "\n";
        }
    }
    // Its number, from its head comment, and the row its chapter's table
    // gives it, as the README says a new item's row is written, in the
    // chapter it is registered in.
    const std::string number = lines[start].substr(7, lines[start].find(':') - 7);
    const std::string written = number.substr(0, number.find('.')), item = number.substr(number.find('.') + 1);
    const std::string chapter = ExampleChapter, name = chapter + "_" + item;
    const std::string renumbered = Renumbered(Renumbered(body.str(), number, chapter + "." + item),
                                              written + "_" + item, name);
    std::ofstream o(out);
    o << "#include \"browser/chapter_table.h\"\n"
      << includes.str() << "namespace readme_example {\n#line " << start + 1 << " \"" << path << "\"\n"
      << renumbered << "\n"
      << "const IllustrationEntry TableRow[] = {{" << item << ", Card" << name << ", Illustration" << name
      << ", nullptr}};\n"
      << "const ChapterTable Table = {" << chapter << ", TableRow, 1};\n"
      << "MORLIN_CHAPTER(Table);\n"
      << "extern const int Chapter = " << chapter << ", Item = " << item << ";\n"
      << "}  // namespace readme_example\n";
    return o ? 0 : 1;
}

// The line without its string literals and its trailing comment.
std::string Code(const std::string& line) {
    std::string code;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' || c == '\'') {
            for (++i; i < line.size() && line[i] != c; ++i)
                if (line[i] == '\\') ++i;
            code += c;
            code += c;
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        code += c;
    }
    return code;
}

// A table of names and what they are: words set apart by two blanks or more.
bool Description(const std::vector<std::string>& block) {
    for (const std::string& line : block) {
        const std::string code = Code(line);
        const size_t first = code.find_first_not_of(' ');
        const size_t last = code.find_last_not_of(' ');
        if (first != std::string::npos && code.substr(first, last - first + 1).find("  ") != std::string::npos)
            return true;
    }
    return false;
}

std::string Stem(const std::string& header) {
    std::string stem;
    for (char c : header) stem += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return stem;
}

int Headers(const std::string& out, const std::string& root, const std::vector<std::string>& headers) {
    std::ostringstream includes, body;
    for (const std::string& header : headers) {
        includes << "#include \"" << header << "\"\n";
        const std::vector<std::string> lines = ReadLines(root + "/" + header);
        // Blocks parted only by blank comment lines are one example and
        // share a namespace; prose between two blocks begins a new one.
        int group = 0;
        bool open = false, prose = true;
        auto blankComment = [](const std::string& line) {
            const size_t at = line.find_first_not_of(' ');
            return at != std::string::npos && line.compare(at, 2, "//") == 0 && Blank(line.substr(at + 2));
        };
        for (size_t i = 0; i < lines.size();) {
            // A run of example lines: "//" and three blanks or more.
            auto example = [&](size_t k) {
                const size_t at = lines[k].find_first_not_of(' ');
                return at != std::string::npos && lines[k].compare(at, 5, "//   ") == 0;
            };
            if (!example(i)) {
                if (!blankComment(lines[i])) prose = true;
                ++i;
                continue;
            }
            const size_t first = i;
            std::vector<std::string> block;
            for (; i < lines.size() && example(i); ++i) {
                const size_t at = lines[i].find_first_not_of(' ');
                block.push_back(lines[i].substr(at + 5));
            }
            if (Description(block)) {
                prose = true;
                continue;
            }
            if (prose) {
                if (open) body << "}\n";
                body << "namespace example_" << Stem(header) << "_" << ++group << " {\n";
                open = true;
                prose = false;
            }
            body << "#line " << first + 1 << " \"" << root << "/" << header << "\"\n";
            for (const std::string& line : block) body << line << "\n";
        }
        if (open) body << "}\n";
    }
    std::ofstream o(out);
    o << includes.str() << body.str();
    return o ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "readme" && argc == 4) return Readme(argv[2], argv[3]);
    if (mode == "headers" && argc >= 4)
        return Headers(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    std::fprintf(stderr, "usage: example_extract readme README.md OUT.cpp | headers OUT.cpp ROOT HEADER...\n");
    return 2;
}
