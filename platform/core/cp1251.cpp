// Code page 1251 <-> UTF-8.
#include "platform/win.h"

namespace {

// Unicode of the bytes 0x80..0xFF (0 where the code page has no character).
// clang-format off
const uint16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

int EncodeUtf8(uint32_t cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    // Two bytes carry 5 and 6 bits: U+0416 gives 0xC0 | 0x10 = D0 and 0x80 | 0x16 = 96.
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    // Three bytes are enough for every character of the table, so there is no four-byte form. The
    // caller adds the terminator.
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
}

// Decodes one UTF-8 character; malformed bytes decode as themselves (one
// byte), so a stray byte never swallows the rest of a string.
uint32_t DecodeUtf8(const char** text) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(*text);
    unsigned char c = s[0];
    int extra = 0;
    uint32_t cp = c;
    // C0 and C1 could only start overlong forms, and bytes above F4 would pass U+10FFFF, so none
    // of them counts as a lead byte.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
    }
    for (int i = 1; i <= extra; ++i) {
        // The terminating zero fails this test too, so a sequence cut short by the end of the
        // string is not read past it. Only the lead byte is consumed, and decoding resumes at the
        // next one.
        if ((s[i] & 0xC0) != 0x80) {
            *text += 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    *text += 1 + extra;
    // A stray high byte gives U+FFFD, which is not in the table, so Utf8ToCp1251 turns it into
    // '?'.
    return extra == 0 && c >= 0x80 ? 0xFFFD : cp;
}

}  // namespace

// Writes at most three bytes and a terminator, hence the four-byte buffer; the returned length
// leaves the terminator out.
int Cp1251ToUtf8(unsigned char byte, char out[4]) {
    if (byte == 0) {
        out[0] = 0;
        return 0;
    }
    uint32_t cp = byte < 0x80 ? byte : kHigh[byte - 0x80];
    if (cp == 0) cp = '?';
    int n = EncodeUtf8(cp, out);
    out[n] = 0;
    return n;
}

int Cp1251StringToUtf8(const char* cp1251, char* out, int outSize) {
    if (!out || outSize <= 0) return 0;
    int n = 0;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(cp1251); s && *s; ++s) {
        char buf[4];
        int k = Cp1251ToUtf8(*s, buf);
        // Stops before a character that would not fit whole with its terminator: with outSize 4
        // and two two-byte characters, the second gives 2 + 2 >= 4 and is left out.
        if (n + k >= outSize) break;
        for (int i = 0; i < k; ++i) out[n++] = buf[i];
    }
    out[n] = 0;
    return n;
}

unsigned char Utf8ToCp1251(const char** text) {
    // Zero marks the end of the text, and the pointer then stays put, so a caller can loop until
    // it gets 0.
    if (!text || !*text || !**text) return 0;
    uint32_t cp = DecodeUtf8(text);
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    // cp is at least 0x80 here, so the zero that marks an unassigned byte can never match.
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return '?';
}
