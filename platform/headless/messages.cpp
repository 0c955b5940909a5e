// How the drivers' messages show what they were given.  A message goes to a
// terminal: a byte that is not part of a printable UTF-8 character (a control
// such as ESC, a C1 control, a broken or overlong sequence, a format
// character, a line or paragraph separator) is shown as \xNN,
// so that no argument can garble the message or the terminal it is printed
// on, and an argument echoed in a message is cut to a readable length.
#include <cstdio>
#include <string>
#include <utility>

#include "platform/headless.h"

namespace headless {
namespace {

// The characters a message shows escaped though they are valid: the format
// characters (Unicode's category Cf), which print nothing, or reorder or
// join what stands round them, so that a message would hide them or be
// turned round by them; and the line and paragraph separators U+2028 and
// U+2029, which break the message's line where a terminal or an editor
// honours them.  First and last of each run.
constexpr std::pair<unsigned, unsigned> HiddenCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x2029},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool IsHiddenCharacter(unsigned cp) {
    for (const auto& [first, last] : HiddenCharacters)
        if (cp >= first && cp <= last) return true;
    return false;
}

// The length of the valid UTF-8 character at s[i] that is printable (not a
// C0 or C1 control, not DEL, no format character or line separator, no
// surrogate, no overlong form), 0 when there is none.
size_t PrintableCharAt(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F) return 1;
    size_t n;
    unsigned cp;
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (t & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    if (cp >= 0x80 && cp <= 0x9F) return 0;
    if (IsHiddenCharacter(cp)) return 0;
    return n;
}

// The first `limit` bytes of s at most, escaped; a printable character is
// never split.  *cut tells whether bytes were left over.
std::string Escape(const std::string& s, size_t limit, bool* cut) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        const size_t n = PrintableCharAt(s, i);
        if (i + (n ? n : 1) > limit) break;
        if (n) {
            out.append(s, i, n);
            i += n;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(s[i]));
            out += buf;
            ++i;
        }
    }
    *cut = i < s.size();
    return out;
}

}  // namespace

std::string Printable(const std::string& s) {
    bool cut;
    return Escape(s, s.size(), &cut);
}

std::string Echo(const std::string& s) {
    bool cut;
    std::string out = Escape(s, MaxEchoBytes, &cut);
    if (cut) out += "…";
    return out;
}

namespace {
std::string& ProgramName() {
    static std::string name = "headless";
    return name;
}
}  // namespace

void SetProgramName(const std::string& name) { ProgramName() = Printable(name); }

void Tell(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), Printable(message).c_str());
}

}  // namespace headless
