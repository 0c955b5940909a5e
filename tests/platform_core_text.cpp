// Text: no antialiasing, cell height, faces, the Symbol encoding, rotation,
// fonts deleted while selected, and the record of texts on window DCs.
#include <cstring>

#include "platform/internal.h"
#include "tests/platform_core_fixture.h"

namespace {

LOGFONTA Described(const char* face, int height, int weight = FW_NORMAL, bool italic = false, int escapement = 0) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfEscapement = escapement;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

HFONT MakeFont(const char* face, int height, int weight = FW_NORMAL, bool italic = false, int escapement = 0) {
    const LOGFONTA lf = Described(face, height, weight, italic, escapement);
    return CreateFontIndirectA(&lf);
}

struct Bounds {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Bounds InkBounds(const std::set<std::pair<int, int>>& ink) {
    Bounds b;
    for (const auto& p : ink) {
        b.x0 = std::min(b.x0, p.first);
        b.x1 = std::max(b.x1, p.first);
        b.y0 = std::min(b.y0, p.second);
        b.y1 = std::max(b.y1, p.second);
    }
    return b;
}

std::set<std::pair<int, int>> Print(Surface& s, const char* face, int height, const char* text, int weight = 400,
                                    bool italic = false, int escapement = 0, int x = 10, int y = 10) {
    s.Clear();
    HFONT f = MakeFont(face, height, weight, italic, escapement);
    HGDIOBJ old = SelectObject(s.dc, f);
    SetBkMode(s.dc, TRANSPARENT);
    SetTextColor(s.dc, RGB(0, 0, 0));
    TextOutA(s.dc, x, y, text, static_cast<int>(std::strlen(text)));
    SelectObject(s.dc, old);
    DeleteObject(f);
    return s.Ink();
}

TEST(Text, OverprintChangesNoPixelAndWhiteErases) {
    Surface s(400, 100);
    for (const char* face : {"Times New Roman", "Arial", "Symbol"}) {
        for (int weight : {FW_NORMAL, FW_BOLD}) {
            SCOPED_TRACE(testing::Message() << face << " " << weight);
            s.Clear();
            HFONT f = MakeFont(face, 24, weight, weight == FW_BOLD);
            SelectObject(s.dc, f);
            SetBkMode(s.dc, TRANSPARENT);
            const char* text = "Проекция точки A на плоскость П1";
            int n = static_cast<int>(std::strlen(text));
            SetTextColor(s.dc, RGB(0, 0, 180));
            TextOutA(s.dc, 5, 20, text, n);
            auto once = s.Pixels();
            // Only the text colour and white: no antialiasing.
            for (COLORREF c : once) EXPECT_TRUE(c == RGB(0, 0, 180) || c == RGB(255, 255, 255));
            TextOutA(s.dc, 5, 20, text, n);
            EXPECT_EQ(once, s.Pixels());
            SetTextColor(s.dc, RGB(255, 255, 255));
            TextOutA(s.dc, 5, 20, text, n);
            EXPECT_TRUE(s.White());
            SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
            DeleteObject(f);
        }
    }
}

TEST(Text, SymbolFaceMapsBytesToSigns) {
    Surface s(200, 60);
    auto times = Print(s, "Times New Roman", 30, "a");
    auto symbol = Print(s, "Symbol", 30, "a");
    EXPECT_FALSE(symbol.empty());
    EXPECT_NE(times, symbol);
    // "Р" is the byte 0xD0, the angle sign; it differs from the letter itself.
    auto angle = Print(s, "Symbol", 30, "Р");
    EXPECT_FALSE(angle.empty());
    EXPECT_NE(angle, Print(s, "Times New Roman", 30, "Р"));
    // Each sign of the table renders something.
    for (const char* t : {"p", "j", "f", "S", "W", "D", "^", "@", "№", "З", "Й", "М", "О", "°", "±"}) {
        EXPECT_FALSE(Print(s, "Symbol", 30, t).empty()) << t;
    }
    // A sign from a fallback face does not move the line: the alpha is
    // the same with an angle sign after it.
    auto alone = Print(s, "Symbol", 30, "a");
    auto withAngle = Print(s, "Symbol", 30, "aР");
    Bounds a = InkBounds(alone);
    std::set<std::pair<int, int>> head;
    for (const auto& p : withAngle)
        if (p.first <= a.x1) head.insert(p);
    EXPECT_EQ(alone, head);
    // Nor does a byte the symbol font lacks (0xF0), drawn from a text face.
    head.clear();
    for (const auto& p : Print(s, "Symbol", 30, "aр"))
        if (p.first <= a.x1) head.insert(p);
    EXPECT_EQ(alone, head);
    EXPECT_GT(Print(s, "Symbol", 30, "aр").size(), alone.size());
    // Digits are digits in both faces.
    EXPECT_FALSE(Print(s, "Symbol", 30, "1").empty());
}

TEST(Text, CyrillicFacesAndStylesRender) {
    Surface s(400, 60);
    std::set<std::set<std::pair<int, int>>> seen;
    for (const char* face : {"Times New Roman", "Arial", ""}) {
        for (int style = 0; style < 4; ++style) {
            auto ink = Print(s, face, 24, "Горизонталь", style == 1 || style == 2 ? FW_BOLD : FW_NORMAL, style >= 2);
            EXPECT_GT(ink.size(), 100u) << face << " " << style;
            seen.insert(ink);
        }
    }
    // Two faces times four styles all differ (the unknown face is Times).
    EXPECT_EQ(seen.size(), 8u);
}

TEST(Text, CellHeightIsTheAskedHeight) {
    Surface s(300, 120);
    for (const char* face : {"Times New Roman", "Arial", "Symbol"}) {
        for (int h : {10, 13, 16, 19, 24, 31, 40, 55}) {
            SCOPED_TRACE(testing::Message() << face << " " << h);
            HFONT f = MakeFont(face, h);
            SelectObject(s.dc, f);
            int cell = 0;
            ASSERT_TRUE(plat::TextCellHeight(s.dc, &cell));
            EXPECT_NEAR(cell, h, 1);
            SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
            DeleteObject(f);
            // The ink of tall and deep letters lies in the cell below the
            // point given (accents may reach a pixel or two above it), and
            // fills most of it.
            auto ink = Print(s, face, h, "ЙДqgb|", FW_NORMAL, false, 0, 10, 20);
            Bounds b = InkBounds(ink);
            EXPECT_GE(b.y0, 20 - 2);
            EXPECT_LE(b.y1, 20 + h + 1);
            EXPECT_GE(b.y1 - b.y0 + 1, h * 2 / 3);
            EXPECT_GE(b.x0, 10 - 1);
        }
    }
    // A negative height is the character size: a larger cell.
    HFONT f = MakeFont("Times New Roman", -30);
    SelectObject(s.dc, f);
    int cell = 0;
    plat::TextCellHeight(s.dc, &cell);
    EXPECT_GT(cell, 31);
    SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
}

TEST(Text, EscapementTurnsCounterClockwise) {
    Surface s(200, 200);
    auto flat = InkBounds(Print(s, "Arial", 20, "Вертикаль", FW_NORMAL, false, 0, 100, 150));
    auto up = InkBounds(Print(s, "Arial", 20, "Вертикаль", FW_NORMAL, false, 900, 100, 150));
    // Upright the text runs right; turned by 90 degrees it runs up from the
    // point, its cell to the right of it.
    EXPECT_GT(flat.x1 - flat.x0, 3 * (flat.y1 - flat.y0));
    EXPECT_GT(up.y1 - up.y0, 3 * (up.x1 - up.x0));
    EXPECT_LE(up.y1, 151);
    EXPECT_GE(up.x0, 99);
    EXPECT_LE(up.x1, 100 + 21);
}

TEST(Text, DeletedFontStaysInUseWhileSelected) {
    Surface s(300, 60);
    HFONT big = MakeFont("Times New Roman", 40);
    SelectObject(s.dc, big);
    DeleteObject(big);
    SetBkMode(s.dc, TRANSPARENT);
    TextOutA(s.dc, 5, 5, "Шар", 6);
    Bounds b = InkBounds(s.Ink());
    EXPECT_GT(b.y1 - b.y0, 20);  // still the 40-pixel font
    // A length that cuts a character in two prints the whole ones only.
    s.Clear();
    TextOutA(s.dc, 5, 5, "Шар", 5);
    auto cut = s.Ink();
    s.Clear();
    TextOutA(s.dc, 5, 5, "Ша", 4);
    EXPECT_EQ(cut, s.Ink());
    SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
}

TEST(Text, OpaqueModeFillsTheCell) {
    Surface s(200, 60);
    HFONT f = MakeFont("Arial", 20);
    SelectObject(s.dc, f);
    SetBkMode(s.dc, OPAQUE);
    SetBkColor(s.dc, RGB(255, 255, 0));
    TextOutA(s.dc, 10, 10, "ab", 2);
    EXPECT_EQ(GetPixel(s.dc, 11, 11), RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(s.dc, 11, 35), RGB(255, 255, 255));
    SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
}

TEST(Text, WindowDCsReportWhatTheyPrint) {
    plat::Framebuffer* fb = plat::NewFramebuffer(300, 100);
    HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0001));
    HDC dc = plat::NewWindowDC(fb, owner);
    std::vector<headless::TextRecord> seen;
    plat::SetTextObserver([&](HDC, const headless::TextRecord& r) { seen.push_back(r); });
    HFONT f = MakeFont("Times New Roman", 22, FW_BOLD, true);
    SelectObject(dc, f);
    SetTextColor(dc, RGB(0, 0, 255));
    TextOutA(dc, 12, 34, "Оценка: 5", static_cast<int>(std::strlen("Оценка: 5")));
    // Memory DCs are not reported.
    Surface mem;
    TextOutA(mem.dc, 1, 1, "x", 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].x, 12);
    EXPECT_EQ(seen[0].y, 34);
    EXPECT_EQ(seen[0].colour, RGB(0, 0, 255));
    EXPECT_EQ(seen[0].face, "Times New Roman");
    EXPECT_EQ(seen[0].height, 22);
    EXPECT_EQ(seen[0].style, 2);
    EXPECT_EQ(seen[0].text, "Оценка: 5");
    EXPECT_EQ(plat::DcOwner(dc), owner);
    EXPECT_EQ(plat::DcFramebuffer(dc), fb);
    plat::SetTextObserver(nullptr);
    plat::FreeWindowDC(dc);
    DeleteObject(f);
    plat::FreeFramebuffer(fb);
}

// A sign drawn as a shape in a page line is reported as a page text of the
// face "sign" with the box given as its ink and the selected font's height
// and style, and writes no pixel; a sign without a box reports none.
TEST(Text, PageSignsAreReportedAndDrawNothing) {
    plat::Framebuffer* fb = plat::NewFramebuffer(120, 60);
    HDC dc = plat::NewWindowDC(fb, reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0002)));
    std::vector<headless::TextRecord> seen;
    plat::SetTextObserver([&](HDC, const headless::TextRecord& r) { seen.push_back(r); });
    HFONT f = MakeFont("Times New Roman", 21, FW_NORMAL, true);
    SelectObject(dc, f);
    SetTextColor(dc, RGB(0, 0, 255));
    std::vector<uint32_t> before;
    for (int y = 0; y < fb->height; ++y)
        for (int x = 0; x < fb->width; ++x) before.push_back(plat::PixelAt(fb, x, y));
    const RECT box = {30, 12, 43, 23}, none = {5, 5, 5, 9};
    EXPECT_TRUE(MarkPageSign(dc, 30, 8, "△", &box));
    EXPECT_TRUE(MarkPageSign(dc, 50, 8, "¯", &none));
    EXPECT_FALSE(MarkPageSign(dc, 50, 8, "¯", nullptr));
    ASSERT_EQ(seen.size(), 2u);
    const headless::TextRecord& sign = seen[0];
    EXPECT_EQ(sign.face, "sign");
    EXPECT_EQ(sign.text, "△");
    EXPECT_TRUE(sign.page);
    EXPECT_EQ(sign.x, 30);
    EXPECT_EQ(sign.y, 8);
    EXPECT_EQ(sign.height, 21);
    EXPECT_EQ(sign.style, 3);
    EXPECT_EQ(sign.colour, RGB(0, 0, 255));
    EXPECT_EQ(std::vector<int>({sign.inkLeft, sign.inkTop, sign.inkRight, sign.inkBottom}),
              std::vector<int>({30, 12, 43, 23}));
    EXPECT_EQ(seen[1].inkLeft, seen[1].inkRight);
    std::vector<uint32_t> after;
    for (int y = 0; y < fb->height; ++y)
        for (int x = 0; x < fb->width; ++x) after.push_back(plat::PixelAt(fb, x, y));
    EXPECT_EQ(after, before);
    plat::SetTextObserver(nullptr);
    plat::FreeWindowDC(dc);
    DeleteObject(f);
    plat::FreeFramebuffer(fb);
}

}  // namespace

namespace {

// The ink GetTextInkExtent promises is the box of what TextOutA draws,
// pixel for pixel, for the three faces, their styles, several heights,
// Cyrillic, Latin and Symbol strings (signs the face lacks come from the
// fallback face).
TEST(TextMetrics, InkExtentIsTheBoxOfTheDrawnPixels) {
    Surface s(900, 200);
    const char* const latin[] = {"A", "Ay", "fij", "AB = CD", "W.", "1.14", "(~ 3p/2)", "y'"};
    const char* const cyrillic[] = {"Проекция точки A", "щуку", "Й", "у", "т", "П1", "Ф.И.О.", "«Далее»"};
    const char* const symbol[] = {"apjSW^@ ЗР AB", "a", "^", "p", "р", "Ю", "Ћ", "°±", "\xE2\x88\x9E"};
    struct Face {
        const char* name;
        const char* const* texts;
        size_t count;
    };
    // clang-format off
    const Face faces[] = {
        {"Times New Roman", latin, 8}, {"Times New Roman", cyrillic, 8}, {"Arial", latin, 8},
        {"Arial", cyrillic, 8},        {"Symbol", symbol, 9},            {"Symbol", latin, 8},
    };
    // clang-format on
    for (const Face& face : faces) {
        for (int height : {11, 16, 23, 32, 47}) {
            for (int style = 0; style < 4; ++style) {
                const int weight = style == 1 || style == 2 ? FW_BOLD : FW_NORMAL;
                const bool italic = style >= 2;
                for (size_t k = 0; k < face.count; ++k) {
                    const char* text = face.texts[k];
                    SCOPED_TRACE(testing::Message()
                                 << face.name << " " << height << " style " << style << " \"" << text << "\"");
                    const int x = 37, y = 41;
                    Bounds drawn = InkBounds(Print(s, face.name, height, text, weight, italic, 0, x, y));
                    HFONT f = MakeFont(face.name, height, weight, italic);
                    HGDIOBJ old = SelectObject(s.dc, f);
                    RECT ink{-1, -1, -1, -1};
                    ASSERT_TRUE(GetTextInkExtent(s.dc, text, static_cast<int>(std::strlen(text)), &ink));
                    SIZE size{-1, -1};
                    ASSERT_TRUE(GetTextExtentPoint32A(s.dc, text, static_cast<int>(std::strlen(text)), &size));
                    int cell = 0;
                    plat::TextCellHeight(s.dc, &cell);
                    SelectObject(s.dc, old);
                    DeleteObject(f);
                    ASSERT_GE(drawn.x1, 0) << "nothing drawn";
                    EXPECT_EQ(ink.left, drawn.x0 - x);
                    EXPECT_EQ(ink.right, drawn.x1 + 1 - x);
                    EXPECT_EQ(ink.top, drawn.y0 - y);
                    EXPECT_EQ(ink.bottom, drawn.y1 + 1 - y);
                    EXPECT_EQ(size.cy, cell);
                    // The advance covers the ink but for an italic
                    // overhang or a side bearing of a pixel or two.
                    EXPECT_LE(ink.right, size.cx + height / 4 + 2);
                    EXPECT_GE(ink.left, -height / 4 - 2);
                }
            }
        }
    }
}

TEST(TextMetrics, AdvanceContinuesTheLine) {
    Surface s(900, 100);
    for (const char* face : {"Times New Roman", "Arial", "Symbol"}) {
        for (int height : {13, 24, 40}) {
            SCOPED_TRACE(testing::Message() << face << " " << height);
            HFONT f = MakeFont(face, height);
            HGDIOBJ old = SelectObject(s.dc, f);
            SetBkMode(s.dc, TRANSPARENT);
            SIZE a{}, b{}, ab{}, none{};
            // Digits have no kerning: the two halves add up to the whole,
            // and drawing the second half at the first's advance draws the
            // whole string.
            ASSERT_TRUE(GetTextExtentPoint32A(s.dc, "12", 2, &a));
            ASSERT_TRUE(GetTextExtentPoint32A(s.dc, "3450", 4, &b));
            ASSERT_TRUE(GetTextExtentPoint32A(s.dc, "123450", 6, &ab));
            EXPECT_GT(a.cx, 0);
            EXPECT_EQ(a.cx + b.cx, ab.cx);
            s.Clear();
            TextOutA(s.dc, 10, 10, "12", 2);
            TextOutA(s.dc, 10 + a.cx, 10, "3450", 4);
            auto parts = s.Ink();
            s.Clear();
            TextOutA(s.dc, 10, 10, "123450", 6);
            EXPECT_EQ(parts, s.Ink());
            // Nothing has no width and no ink; blanks have width only.
            ASSERT_TRUE(GetTextExtentPoint32A(s.dc, "", 0, &none));
            EXPECT_EQ(none.cx, 0);
            RECT ink{1, 1, 1, 1};
            ASSERT_TRUE(GetTextInkExtent(s.dc, "   ", 3, &ink));
            EXPECT_EQ(ink.left | ink.top | ink.right | ink.bottom, 0);
            ASSERT_TRUE(GetTextExtentPoint32A(s.dc, "   ", 3, &none));
            EXPECT_GT(none.cx, 0);
            // A length that cuts a Cyrillic letter in two measures the whole
            // letters before it, as TextOutA prints them.
            SIZE cut{}, whole{};
            GetTextExtentPoint32A(s.dc, "Шар", 5, &cut);
            GetTextExtentPoint32A(s.dc, "Ша", 4, &whole);
            EXPECT_EQ(cut.cx, whole.cx);
            SelectObject(s.dc, old);
            DeleteObject(f);
        }
    }
    // Errors: a dead DC, a negative length, no output.
    SIZE size{};
    RECT ink{};
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "a", 1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(s.dc, "a", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(s.dc, "a", 1, nullptr));
    EXPECT_FALSE(GetTextInkExtent(nullptr, "a", 1, &ink));
    EXPECT_FALSE(GetTextInkExtent(s.dc, nullptr, 1, &ink));
}

}  // namespace

namespace {

// The Symbol face has the Symbol font's widths: each byte advances by the
// width of its sign in that font (thousandths of the em), and the line
// of the check "apjSW^@ ЗР AB" (alpha pi phi Sigma Omega, perpendicular,
// congruent, intersection, angle, A B) at 32 pixels to the em is 250 wide.
TEST(TextMetrics, SymbolFaceHasTheSymbolFontsWidths) {
    Surface s(1200, 200);
    struct Sign {
        const char* byte;
        int width;
    };
    const Sign signs[] = {{"a", 631}, {"p", 549}, {"j", 603}, {"S", 592}, {"W", 768}, {"^", 658},
                          {"@", 549}, {" ", 250}, {"З", 768}, {"Р", 768}, {"A", 722}, {"B", 667},
                          {"°", 400}, {"Ю", 987}, {"Ґ", 713}, {"¶", 494}, {"±", 549}};
    HFONT f = MakeFont("Symbol", -100);
    HGDIOBJ old = SelectObject(s.dc, f);
    for (const Sign& sign : signs) {
        SIZE size{};
        ASSERT_TRUE(GetTextExtentPoint32A(s.dc, sign.byte, static_cast<int>(std::strlen(sign.byte)), &size));
        EXPECT_NEAR(size.cx, sign.width / 10.0, 1.0) << sign.byte;
    }
    SelectObject(s.dc, old);
    DeleteObject(f);

    const char* check = "apjSW^@ ЗР AB";
    f = MakeFont("Symbol", -32);
    old = SelectObject(s.dc, f);
    SIZE size{};
    GetTextExtentPoint32A(s.dc, check, static_cast<int>(std::strlen(check)), &size);
    EXPECT_NEAR(size.cx, 250, 2);
    SelectObject(s.dc, old);
    DeleteObject(f);
    // The signs are not the Latin letters of the bytes, nor the Greek
    // letters of a text face: the Symbol line is narrower than either.
    auto width = [&](const char* face, const char* text) {
        HFONT g = MakeFont(face, -32);
        HGDIOBJ was = SelectObject(s.dc, g);
        SIZE z{};
        GetTextExtentPoint32A(s.dc, text, static_cast<int>(std::strlen(text)), &z);
        SelectObject(s.dc, was);
        DeleteObject(g);
        return z.cx;
    };
    EXPECT_NE(width("Times New Roman", "apjSW"), width("Symbol", "apjSW"));
    EXPECT_LT(width("Symbol", check), width("Times New Roman", "απφΣΩ⊥≅ ∩∠ AB"));
}

}  // namespace

namespace {

// Text drawn through a clip inks exactly the pixels of the unclipped text
// that the clip lets through, in the text colour, for upright and turned
// text, and leaves the pixels' unused top byte clear on either path.
TEST(TextMetrics, ClippedTextIsTheUnclippedTextWithinTheClip) {
    plat::Framebuffer* fb = plat::NewFramebuffer(400, 160);
    HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0002));
    HDC dc = plat::NewWindowDC(fb, owner);
    const char* text = "Проекция apj ЗР";
    const COLORREF colour = RGB(200, 30, 90);
    for (int escapement : {0, 300}) {
        for (const char* face : {"Times New Roman", "Symbol"}) {
            SCOPED_TRACE(testing::Message() << face << " " << escapement);
            HFONT f = MakeFont(face, 40, FW_NORMAL, false, escapement);
            HGDIOBJ old = SelectObject(dc, f);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, colour);
            auto clear = [&] {
                for (int i = 0; i < fb->stride * fb->height; ++i) fb->pixels[i] = 0xFFFFFF;
            };
            auto snapshot = [&] { return std::vector<uint32_t>(fb->pixels, fb->pixels + fb->stride * fb->height); };
            clear();
            TextOutA(dc, 20, 90, text, static_cast<int>(std::strlen(text)));
            const std::vector<uint32_t> whole = snapshot();
            // A ring: the clip has a hole through the middle of the text.
            BeginPath(dc);
            Ellipse(dc, 30, 10, 330, 150);
            Ellipse(dc, 120, 50, 240, 120);
            EndPath(dc);
            SelectClipPath(dc, RGN_AND);
            std::vector<uint8_t> inside(fb->stride * fb->height);
            {
                // Where the clip lets a fill through.
                clear();
                HGDIOBJ b = SelectObject(dc, GetStockObject(BLACK_BRUSH));
                HGDIOBJ p = SelectObject(dc, GetStockObject(NULL_PEN));
                Rectangle(dc, 0, 0, 401, 161);
                SelectObject(dc, p);
                SelectObject(dc, b);
                for (size_t i = 0; i < inside.size(); ++i) inside[i] = fb->pixels[i] == 0;
            }
            clear();
            TextOutA(dc, 20, 90, text, static_cast<int>(std::strlen(text)));
            SelectClipRgn(dc, nullptr);
            const std::vector<uint32_t> clipped = snapshot();
            size_t inked = 0, kept = 0;
            for (size_t i = 0; i < whole.size(); ++i) {
                ASSERT_TRUE(whole[i] == 0xFFFFFF || whole[i] == 0xC81E5A) << std::hex << whole[i];
                const uint32_t expected = inside[i] ? whole[i] : 0xFFFFFF;
                ASSERT_EQ(clipped[i], expected) << "pixel " << i % fb->stride << "," << i / fb->stride;
                inked += whole[i] != 0xFFFFFF;
                kept += clipped[i] != 0xFFFFFF;
            }
            // The clip took some of the text and left some.
            EXPECT_GT(kept, 50u);
            EXPECT_LT(kept + 50, inked);
            SelectObject(dc, old);
            DeleteObject(f);
        }
    }
    plat::FreeWindowDC(dc);
    plat::FreeFramebuffer(fb);
}

}  // namespace

namespace {

// Fonts are sized on a model of the cell height rather than by laying out
// every size tried; the model must give what laying out gives, at every
// size, for every face and style the programs use, or the sizes found (and
// so the pictures) would change.
TEST(TextMetrics, CellModelAgreesWithTheLayoutAtEverySize) {
    for (const char* face : {"Times New Roman", "Arial", "Symbol", "Courier New"}) {
        for (int style = 0; style < 4; ++style) {
            SCOPED_TRACE(testing::Message() << face << " style " << style);
            const LOGFONTA lf = Described(face, 20, style == 1 || style == 2 ? FW_BOLD : FW_NORMAL, style >= 2);
            std::string first;
            EXPECT_EQ(plat::CellModelMismatches(lf, 4, 100, 1.07, &first), 0) << first;
        }
    }
}

// Strings are measured by itemizing and shaping them, not through a
// PangoLayout: for page lines, labels, digits, signs from the fallback
// faces and Symbol strings, in every face and style at the sizes of the
// pages, the widths, cells, ink and every glyph's place must be the
// layout's.
TEST(TextMetrics, ShapedMeasuresAreTheLayoutsMeasures) {
    const std::vector<std::string> texts = {
        "Проекции точки на плоскости П1 и П2 называют ортогональными,",
        "если проецирующие прямые перпендикулярны плоскостям (рис. 1.3).",
        "A",
        "A'",
        "B''",
        "x, y, z",
        "12",
        "360",
        "(~ 3\u03c0/2)с",
        "AB \u2220 \u22a5 \u2248 \u2260 \u221e \u2192",
        "Ёжик «в тумане» — №5; § 2.1 ‰",
        " ведущий пробел",
        "хвост  ",
        "П",
        "1",
        "\u00b0",
        "apjSW^@ AB",
        "WAVE To Vo AV Ty",
        "fi fl ffi",
        "Иванов Пётр Сергеевич, гр. 21-к",
        "a\u0301 e\u0308",
    };
    int shaped = 0;
    for (const char* face : {"Times New Roman", "Arial", "Symbol", "Courier New"}) {
        for (int style = 0; style < 4; ++style) {
            for (int height = 10; height <= 70; height += 3) {
                const LOGFONTA lf = Described(face, height, style & 1 ? FW_BOLD : FW_NORMAL, style >= 2);
                std::string first;
                int n = 0;
                EXPECT_EQ(plat::ShapedMeasureMismatches(lf, texts, &n, &first), 0)
                    << face << " style " << style << " height " << height << ": " << first;
                shaped += n;
            }
        }
    }
    EXPECT_GT(shaped, 4 * 4 * 21 * 15);
}

// Glyphs of plain TrueType fonts are rasterised by FreeType directly rather
// than drawn through cairo: every glyph the programs print, in every face
// and style, at the sizes met from 640x480 to 1600x1200 and beyond, must
// come out pixel for pixel as cairo draws it.
TEST(TextMetrics, DirectGlyphsAreTheGlyphsCairoDraws) {
    std::string all;
    for (int b = 0x21; b < 0x100; ++b) {
        if (b == 0x7F || b == 0x98) continue;
        char utf8[4] = {};
        Cp1251ToUtf8(static_cast<unsigned char>(b), utf8);
        all += utf8;
    }
    all += "\u03c0\u2220\u22a5\u2248\u2260\u221e\u2192\u00b0\u2032";  // signs from the fallback faces
    int compared = 0;
    for (const char* face : {"Times New Roman", "Arial", "Courier New"}) {
        // Every height of the pages from 640x480 to 1600x1200 in the face
        // of the pages, a sample of them in the others, and a few larger.
        const int step = std::strcmp(face, "Times New Roman") == 0 ? 1 : 3;
        for (int style = 0; style < 4; ++style) {
            for (int height = 8; height <= 130; height += height < 64 ? step : 22) {
                const LOGFONTA lf = Described(face, height, style & 1 ? FW_BOLD : FW_NORMAL, style >= 2);
                std::string first;
                int direct = 0;
                EXPECT_EQ(plat::DirectGlyphMismatches(lf, all.c_str(), &direct, &first), 0)
                    << face << " style " << style << " height " << height << ": " << first;
                compared += direct;
            }
        }
    }
    // The faces are TrueType: nearly all their glyphs take the direct path.
    EXPECT_GT(compared, 50000);
}

}  // namespace
