// Text: Pango layouts rendered without antialiasing, straight onto the
// surface, or into an A8 mask written in the text colour through the DC's
// clip where there is one.
//
// A font's height is the height of its text cell (ascent plus descent) in
// pixels; a negative height is the em size.  The faces map to the
// metric-compatible Liberation families; the Symbol face draws the bytes
// from the symbol font of fonts-urw-base35, which has the same widths.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <pango/pangocairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <vector>

#include "platform/core/core.h"

namespace plat {

// A shown string laid out in a face, with what it measures: its advance
// width, its cell and the box of the pixels it inks, relative to the point
// it is drawn at.
// The pixels one glyph inks, relative to its origin on the baseline, as
// runs along its rows.  A glyph is rasterised the same wherever it stands on
// whole pixels (the layout rounds glyph positions to pixels), so each glyph
// of each font is rendered once, alone, through the same scaled font that
// drawing uses.
struct GlyphRun {
    int y, x0, x1;  // row; columns x0..x1 - 1
};

struct GlyphInk {
    bool any = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    std::vector<GlyphRun> runs;
};

// A glyph of a laid-out string at the pixel it is drawn at, relative to the
// point the string is drawn at.
struct PlacedGlyph {
    int x, y;
    const GlyphInk* ink;
};

struct TextMeasure {
    PangoLayout* layout = nullptr;  // owned; the string laid out upright
    int width = 0;
    int shift = 0;             // baseline correction, see DrawText
    PangoRectangle logical{};  // the cell, shifted, pixels
    RECT ink{0, 0, 0, 0};      // right and bottom exclusive; all 0 for no ink
    // The inked glyphs in drawing order.  `byGlyphs` says whether they are
    // the whole picture of the string: not where the layout draws more than
    // its glyphs (a box for a missing character, underline, strikeout).
    std::vector<PlacedGlyph> glyphs;
    bool byGlyphs = true;
};

struct FontFace {
    PangoFontDescription* desc = nullptr;
    PangoLayout* layout = nullptr;
    bool symbol = false;
    bool underline = false, strikeout = false;
    int baseline = 0;  // of the face's own letters, pixels below the cell top
    int cell = 0;      // cell height: ascent plus descent
    // Measures of the strings met so far, by shown text.
    std::unordered_map<std::string, TextMeasure> measures;
};

namespace {

// Unicode of each byte of the Symbol encoding (0: no character; the byte is
// shown as its code page 1251 character instead).
// clang-format off
const uint16_t kSymbol[256] = {
    // 0x00-0x1F: control characters
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80-0x9F: unused
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,
};
// clang-format on

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The families the faces are drawn from (see FamilyFor).
// clang-format off
const char* const kFamilies[] = {"Liberation Serif", "Liberation Sans", "Liberation Mono", "DejaVu Serif",
                                 "DejaVu Sans",      "DejaVu Sans Mono", "Standard Symbols PS"};
// clang-format on

// The rules of Debian's default font configuration that change the pixels
// of these families: antialiasing and slight hinting (the glyphs are
// rendered in grey and cut at half intensity), no hinting for DejaVu below
// 7.5 pixels, and a slanted or emboldened stand-in for a style a family
// lacks (the Symbol face has only its upright regular).
const char kRenderingRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Serif</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Sans</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Sans Mono</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="slant" compare="eq"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

// A font configuration holding only the files of kFamilies (found through
// the system's configuration) and kRenderingRules.  Matching a new size
// against these few files, without the system's hundreds of aliasing rules,
// takes half the time, and the pixels no longer depend on what else a
// machine has installed or configured.  Null when the rules do not load or
// none of the families is installed: the system's configuration is used.
FcConfig* OwnFontConfig() {
    if (!FcInit()) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRenderingRules), FcTrue)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    int files = 0;
    for (const char* family : kFamilies) {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, static_cast<char*>(nullptr));
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
        FcFontSet* found = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
        for (int i = 0; found && i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file &&
                FcConfigAppFontAddFile(config, file))
                ++files;
        }
        if (found) FcFontSetDestroy(found);
        if (objects) FcObjectSetDestroy(objects);
        if (pattern) FcPatternDestroy(pattern);
    }
    if (files == 0) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

PangoContext* Context() {
    static PangoContext* ctx = nullptr;
    if (!ctx) {
        PangoFontMap* map = pango_cairo_font_map_new();
        if (PANGO_IS_FC_FONT_MAP(map)) {
            if (FcConfig* config = OwnFontConfig()) {
                pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
                FcConfigDestroy(config);  // the font map keeps its own reference
            }
        }
        ctx = pango_font_map_create_context(map);
        g_object_unref(map);
        cairo_font_options_t* opt = cairo_font_options_create();
        cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_FULL);
        cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(ctx, opt);
        cairo_font_options_destroy(opt);
        pango_cairo_context_set_resolution(ctx, 96);
    }
    return ctx;
}

// Turned text is laid out in a context of its own, on the same font map and
// with the same options: setting a turned matrix on the shared context would
// make every upright layout shape again at its next use, and the turned
// fonts stay cached with the map from one turned text to the next.
PangoContext* TurnedContext() {
    static PangoContext* ctx = nullptr;
    if (!ctx) {
        PangoContext* upright = Context();
        ctx = pango_font_map_create_context(pango_context_get_font_map(upright));
        pango_cairo_context_set_font_options(ctx, pango_cairo_context_get_font_options(upright));
        pango_cairo_context_set_resolution(ctx, pango_cairo_context_get_resolution(upright));
    }
    return ctx;
}

// The Symbol face draws each byte from "Standard Symbols PS", whose
// character map is a symbol map addressed by the byte itself: the byte b
// is passed as the character U+00bb ("a" gives alpha, 0xD0 the angle).
// A byte that font has no glyph for, or every byte when the font is
// missing, is shown as the Unicode sign it stands for, from the faces of
// fonts-dejavu-core.
const char* const kSymbolFamily = "Standard Symbols PS";

struct SymbolFont {
    bool present = false;
    bool covers[256] = {};
};

const SymbolFont& SymbolCoverage() {
    static SymbolFont coverage = [] {
        SymbolFont c;
        PangoFontDescription* desc = pango_font_description_from_string(kSymbolFamily);
        pango_font_description_set_family(desc, kSymbolFamily);
        pango_font_description_set_absolute_size(desc, 20 * PANGO_SCALE);
        PangoFont* font = pango_context_load_font(Context(), desc);
        pango_font_description_free(desc);
        if (!font) return c;
        PangoFontDescription* found = pango_font_describe(font);
        const char* family = pango_font_description_get_family(found);
        c.present = family && !strcasecmp(family, kSymbolFamily);
        pango_font_description_free(found);
        // The soft hyphen (the up arrow) is never drawn by the layout: it
        // takes its Unicode arrow.
        for (int b = 0x20; b < 256 && c.present; ++b)
            c.covers[b] = b != 0xAD && pango_font_has_char(font, static_cast<gunichar>(b));
        g_object_unref(font);
        return c;
    }();
    return coverage;
}

std::string SymbolText(const std::string& utf8) {
    const SymbolFont& symbol = SymbolCoverage();
    std::string out;
    const char* p = utf8.c_str();
    while (*p) {
        unsigned char byte = Utf8ToCp1251(&p);
        uint32_t cp = kSymbol[byte];
        if (symbol.covers[byte]) {
            AppendUtf8(out, byte);
        } else if (cp) {
            AppendUtf8(out, cp);
        } else {
            char buf[4];
            Cp1251ToUtf8(byte, buf);
            out += buf;
        }
    }
    return out;
}

std::map<std::string, FontFace*>& Faces() {
    // Never destroyed: faces stay valid for fonts still alive at exit.
    static auto* faces = new std::map<std::string, FontFace*>;
    return *faces;
}

// Families in order of preference: the metric-compatible face first, then
// the faces of fonts-dejavu-core for signs it lacks (so that the fallback is
// the same on every machine).
const char* FamilyFor(const char* face, bool* symbol) {
    *symbol = false;
    if (!strcasecmp(face, "Arial") || !strcasecmp(face, "Helvetica") || !strcasecmp(face, "MS Sans Serif"))
        return "Liberation Sans, DejaVu Sans";
    if (!strcasecmp(face, "Courier New") || !strcasecmp(face, "Courier")) return "Liberation Mono, DejaVu Sans Mono";
    if (!strcasecmp(face, "Symbol")) {
        *symbol = true;
        return SymbolCoverage().present ? "Standard Symbols PS, Liberation Serif, DejaVu Serif, DejaVu Sans"
                                        : "Liberation Serif, DejaVu Serif, DejaVu Sans";
    }
    return "Liberation Serif, DejaVu Serif, DejaVu Sans";
}

int CellHeight(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_set_text(layout, "Ay", -1);
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return logical.height;
}

// Finding a font's size: the cell height a pixel size gives is what
// laying out "Ay" measures, and loading a font for every size tried costs
// about a millisecond each.  The same number comes from the ascent and
// descent in the font file of the face's first font: the sizes are tried
// on that model, and the size found is laid out once to confirm it.
struct CellModel {
    double ratio = 0;        // the cell at 100 pixels, over 100
    FT_Face face = nullptr;  // the first font's file; null: no model
};

FT_Library Freetype() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib)) lib = nullptr;
        return lib;
    }();
    return library;
}

// By family and style; never destroyed (faces live until exit).
std::map<std::string, CellModel>& CellModels() {
    static auto* models = new std::map<std::string, CellModel>;
    return *models;
}

void SetLayoutSize(FontFace* f, double px) {
    pango_font_description_set_absolute_size(f->desc, px * PANGO_SCALE);
    pango_layout_set_font_description(f->layout, f->desc);
}

// The font file of the first run of a layout's first line.
FT_Face OpenFirstFont(PangoLayout* layout) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line || !line->runs || !Freetype()) return nullptr;
    PangoGlyphItem* run = static_cast<PangoGlyphItem*>(line->runs->data);
    PangoFont* font = run && run->item ? run->item->analysis.font : nullptr;
    if (!font || !PANGO_IS_FC_FONT(font)) return nullptr;
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* file = nullptr;
    int index = 0;
    if (!pattern || FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || !file) return nullptr;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (FT_New_Face(Freetype(), reinterpret_cast<const char*>(file), index, &face)) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

// The cell the model gives at a pixel size: the layout's ascent and
// descent are the font's own (unhinted, in Pango units at the size the
// description keeps), each rounded up to whole pixels.
int ModelCell(FT_Face face, double px) {
    const int64_t size = static_cast<int64_t>(px * PANGO_SCALE);
    const int64_t upem = face->units_per_EM;
    if (upem <= 0) return -1;
    auto scaled = [&](int64_t v) { return (v * size + upem / 2) / upem; };
    const int64_t ascent = scaled(face->ascender), descent = scaled(-face->descender);
    auto up = [](int64_t units) { return static_cast<int>((units + PANGO_SCALE - 1) / PANGO_SCALE); };
    return up(ascent) + up(descent);
}

const CellModel& ModelFor(FontFace* f, const std::string& key) {
    auto it = CellModels().find(key);
    if (it != CellModels().end()) return it->second;
    CellModel m;
    SetLayoutSize(f, 100);
    const int cell = CellHeight(f->layout);
    m.ratio = cell / 100.0;
    m.face = OpenFirstFont(f->layout);
    // A model that does not give the cell just laid out is not used.
    if (m.face && ModelCell(m.face, 100) != cell) {
        FT_Done_Face(m.face);
        m.face = nullptr;
    }
    return CellModels().emplace(key, m).first->second;
}

// The size whose cell is the asked height: start from the family's ratio
// at a large size, then correct for hinting.  `cellAt` gives the cell of a
// size; the first size with the asked cell wins, else the nearest.
template <typename CellAt>
double FindSize(int height, double ratio, CellAt cellAt) {
    if (ratio <= 0) ratio = 1.15;
    double px = height / ratio;
    double best = px;
    int bestErr = 1 << 30;
    for (int k = 0; k < 6; ++k) {
        int h = cellAt(px);
        int err = std::abs(h - height);
        if (err < bestErr) {
            bestErr = err;
            best = px;
        }
        if (err == 0) break;
        px += (height - h) / ratio * 0.75;
        if (px < 1) px = 1;
    }
    return best;
}

FontFace* Resolve(const LOGFONTA& lf) {
    bool symbol = false;
    const char* family = FamilyFor(lf.lfFaceName, &symbol);
    bool bold = lf.lfWeight >= 600;
    bool italic = lf.lfItalic != 0;
    int height = lf.lfHeight == 0 ? 16 : lf.lfHeight;
    if (height > 2000) height = 2000;
    if (height < -2000) height = -2000;
    const std::string style = std::string(family) + "|" + (bold ? "b" : "") + (italic ? "i" : "");
    std::string key = std::string(family) + "|" + std::to_string(height) + "|" + (bold ? "b" : "") +
                      (italic ? "i" : "") + (lf.lfUnderline ? "u" : "") + (lf.lfStrikeOut ? "s" : "") +
                      (symbol ? "|symbol" : "");
    auto it = Faces().find(key);
    if (it != Faces().end()) return it->second;

    FontFace* f = new FontFace;
    f->symbol = symbol;
    f->underline = lf.lfUnderline != 0;
    f->strikeout = lf.lfStrikeOut != 0;
    f->desc = pango_font_description_from_string(family);
    pango_font_description_set_family(f->desc, family);
    pango_font_description_set_weight(f->desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(f->desc, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    f->layout = pango_layout_new(Context());
    pango_layout_set_single_paragraph_mode(f->layout, TRUE);
    if (f->underline || f->strikeout) {
        PangoAttrList* attrs = pango_attr_list_new();
        if (f->underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (f->strikeout) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(f->layout, attrs);
        pango_attr_list_unref(attrs);
    }
    if (height < 0) {
        SetLayoutSize(f, -height);
        f->cell = CellHeight(f->layout);
    } else {
        const CellModel& model = ModelFor(f, style);
        auto laidOut = [&](double px) {
            SetLayoutSize(f, px);
            return CellHeight(f->layout);
        };
        bool found = false;
        if (model.face) {
            const double px = FindSize(height, model.ratio, [&](double size) { return ModelCell(model.face, size); });
            f->cell = laidOut(px);
            found = f->cell == ModelCell(model.face, px);
        }
        if (!found) {
            SetLayoutSize(f, FindSize(height, model.ratio, laidOut));
            f->cell = CellHeight(f->layout);
        }
    }
    f->baseline = PANGO_PIXELS(pango_layout_get_baseline(f->layout));
    Faces()[key] = f;
    return f;
}

// Stores the text as far as its length goes, never cutting a character.
std::string TakeText(const char* text, int length) {
    std::string s;
    for (int i = 0; i < length && text[i]; ++i) s += text[i];
    // Drop a character cut short by the length.
    size_t n = s.size(), k = n;
    while (k > 0 && (static_cast<unsigned char>(s[k - 1]) & 0xC0) == 0x80) --k;
    if (k > 0) {
        unsigned char lead = static_cast<unsigned char>(s[k - 1]);
        size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (lead >= 0xC0 && n - (k - 1) < need) s.resize(k - 1);
    }
    return s;
}

struct FontGlyphs {
    std::unordered_map<PangoGlyph, GlyphInk> glyphs;
    bool direct = false;    // rasterised by FreeType directly (see DirectRaster)
    PangoRectangle cell{};  // the logical box every glyph of the font has, height 0 until known
};

// Keyed by the font, which holds a reference so that its address is never
// reused for another font while it is in the table.
std::map<PangoFont*, FontGlyphs>& GlyphTables() {
    static auto* tables = new std::map<PangoFont*, FontGlyphs>;
    return *tables;
}

// Whether cairo draws the font's glyphs as FreeType's plain one-bit
// rendering of the hinted outline: a scalable TrueType font without
// embedded bitmaps, hinted by its own instructions, neither emboldened nor
// slanted by the font configuration.  Such glyphs are rasterised by
// FreeType directly (RenderGlyphInk), the same pixels at about a third of
// the cost; the others (the Symbol face is a CFF font) go through cairo.
bool DirectRaster(PangoFont* font) {
    if (!PANGO_IS_FC_FONT(font)) return false;
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    if (!pattern) return false;
    FcBool flag = FcFalse;
    if (FcPatternGetBool(pattern, FC_EMBOLDEN, 0, &flag) == FcResultMatch && flag) return false;
    if (FcPatternGetBool(pattern, FC_AUTOHINT, 0, &flag) == FcResultMatch && flag) return false;
    if (FcPatternGetBool(pattern, FC_HINTING, 0, &flag) == FcResultMatch && !flag) return false;
    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(pattern, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix &&
        (matrix->xx != 1 || matrix->xy != 0 || matrix->yx != 0 || matrix->yy != 1))
        return false;
    FcChar8* format = nullptr;
    if (FcPatternGetString(pattern, FC_FONTFORMAT, 0, &format) != FcResultMatch || !format ||
        strcmp(reinterpret_cast<const char*>(format), "TrueType") != 0)
        return false;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!scaled || cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT) return false;
    FT_Face face = cairo_ft_scaled_font_lock_face(scaled);
    if (!face) return false;
    // Below 10 pixels to the em one glyph of the faces tested (the per
    // mille sign in italic at 9) came out a pixel wider than cairo draws
    // it: such small sizes stay with cairo.
    const bool plain = FT_IS_SCALABLE(face) && !FT_HAS_FIXED_SIZES(face) && face->size &&
                       face->size->metrics.y_ppem >= 10;
    cairo_ft_scaled_font_unlock_face(scaled);
    return plain;
}

// A glyph rasterised by FreeType as cairo does it for one-bit text: the
// outline hinted for a monochrome target, moved to the whole-pixel box
// around it and rendered into a one-bit bitmap of that box (the box
// matters: the rasteriser's dropout control may set pixels at its edge).
bool RenderGlyphDirect(PangoFont* font, PangoGlyph glyph, GlyphInk* g) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    FT_Face face = scaled ? cairo_ft_scaled_font_lock_face(scaled) : nullptr;
    if (!face) return false;
    bool done = !FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) &&
                face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && !FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) &&
                face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (done) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        const int left = face->glyph->bitmap_left, top = face->glyph->bitmap_top;
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
        for (unsigned j = 0; j < bm.rows; ++j) {
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(j) * bm.pitch;
            auto on = [&](unsigned i) { return (row[i >> 3] >> (7 - (i & 7))) & 1; };
            for (unsigned i = 0; i < bm.width;) {
                if (!on(i)) {
                    ++i;
                    continue;
                }
                const unsigned from = i;
                while (i < bm.width && on(i)) ++i;
                const int y = static_cast<int>(j) - top;
                const int a = left + static_cast<int>(from), b = left + static_cast<int>(i);
                g->runs.push_back({y, a, b});
                x0 = std::min(x0, a);
                x1 = std::max(x1, b);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
        }
        if (!g->runs.empty()) {
            g->any = true;
            g->x0 = x0;
            g->y0 = y0;
            g->x1 = x1;
            g->y1 = y1;
        }
    }
    cairo_ft_scaled_font_unlock_face(scaled);
    if (!done) *g = GlyphInk();
    return done;
}

// A glyph drawn through cairo alone into a mask, and its runs read back.
GlyphInk RenderGlyphInk(PangoFont* font, PangoGlyph glyph) {
    GlyphInk g;
    PangoRectangle box;
    pango_font_get_glyph_extents(font, glyph, &box, nullptr);
    if (glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
        // Drawn as a box with the character's code: its outline is the ink.
        pango_extents_to_pixels(&box, nullptr);
        if (box.width > 0 && box.height > 0) {
            g.any = true;
            g.x0 = box.x;
            g.y0 = box.y;
            g.x1 = box.x + box.width;
            g.y1 = box.y + box.height;
        }
        return g;
    }
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!scaled) return g;
    pango_extents_to_pixels(&box, nullptr);
    if (box.width <= 0 || box.height <= 0) return g;
    // The outline's box, with room for the rasteriser's rounding.
    const int margin = 2;
    int ox = margin - box.x, oy = margin - box.y;
    int w = box.width + 2 * margin, h = box.height + 2 * margin;
    if (w > 20000 || h > 20000) return g;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    cairo_set_scaled_font(cr, scaled);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_glyph_t one = {glyph, static_cast<double>(ox), static_cast<double>(oy)};
    cairo_show_glyphs(cr, &one, 1);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int j = 0; j < h; ++j) {
        const unsigned char* row = data + static_cast<size_t>(j) * stride;
        for (int i = 0; i < w;) {
            if (row[i] < 128) {
                ++i;
                continue;
            }
            const int from = i;
            while (i < w && row[i] >= 128) ++i;
            g.runs.push_back({j - oy, from - ox, i - ox});
            x0 = std::min(x0, from);
            x1 = std::max(x1, i - 1);
            y0 = std::min(y0, j);
            y1 = std::max(y1, j);
        }
    }
    cairo_surface_destroy(mask);
    if (x1 >= 0) {
        g.any = true;
        g.x0 = x0 - ox;
        g.y0 = y0 - oy;
        g.x1 = x1 + 1 - ox;
        g.y1 = y1 + 1 - oy;
    }
    return g;
}

FontGlyphs& GlyphTable(PangoFont* font) {
    auto& tables = GlyphTables();
    auto it = tables.find(font);
    if (it == tables.end()) {
        g_object_ref(font);
        it = tables.emplace(font, FontGlyphs{}).first;
        it->second.direct = DirectRaster(font);
        // A cairo font gives each of its glyphs the font's ascent and
        // descent as the logical box (a glyph for a missing character
        // aside); the empty glyph has that box with no width.
        pango_font_get_glyph_extents(font, PANGO_GLYPH_EMPTY, nullptr, &it->second.cell);
    }
    return it->second;
}

const GlyphInk& InkOfGlyph(PangoFont* font, PangoGlyph glyph) {
    FontGlyphs& table = GlyphTable(font);
    auto& glyphs = table.glyphs;
    auto g = glyphs.find(glyph);
    if (g == glyphs.end()) {
        GlyphInk ink;
        if (!table.direct || (glyph & PANGO_GLYPH_UNKNOWN_FLAG) || !RenderGlyphDirect(font, glyph, &ink))
            ink = RenderGlyphInk(font, glyph);
        g = glyphs.emplace(glyph, std::move(ink)).first;
    }
    return g->second;
}

// Rounds a glyph position to the pixel it is drawn at.
int ToPixel(int pangoUnits) { return static_cast<int>(std::floor(pangoUnits / double(PANGO_SCALE) + 0.5)); }

// Lays out a shown string in its face and measures it.  Measures are kept
// per face and string; a face that met very many strings starts afresh.
void ForgetMeasures(FontFace* face) {
    for (auto& kv : face->measures)
        if (kv.second.layout) g_object_unref(kv.second.layout);
    face->measures.clear();
}

// One shaped run of a line: its font, its glyphs and where it starts.
struct ShapedRun {
    PangoFont* font;
    const PangoGlyphString* glyphs;
    int x;  // Pango units from the line's start
};

// Places the glyphs of the runs of a line whose baseline lies `baseline`
// Pango units below the top of its cell, and takes the box they ink.
void PlaceGlyphs(const std::vector<ShapedRun>& runs, int baseline, int shift, TextMeasure& m, int* box) {
    for (const ShapedRun& run : runs) {
        int pen = run.x;
        for (int k = 0; k < run.glyphs->num_glyphs; ++k) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[k];
            const int at = pen;
            pen += info.geometry.width;
            if (info.glyph == PANGO_GLYPH_EMPTY) continue;
            if (!run.font || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) m.byGlyphs = false;
            if (!run.font) continue;
            const GlyphInk& g = InkOfGlyph(run.font, info.glyph);
            if (!g.any) continue;
            const int gx = ToPixel(at + info.geometry.x_offset);
            const int gy = ToPixel(baseline + info.geometry.y_offset) + shift;
            m.glyphs.push_back({gx, gy, &g});
            box[0] = std::min(box[0], gx + g.x0);
            box[2] = std::max(box[2], gx + g.x1);
            box[1] = std::min(box[1], gy + g.y0);
            box[3] = std::max(box[3], gy + g.y1);
        }
    }
}

// The measure of a string through a PangoLayout, kept with it for the
// drawing paths that composite the layout.
TextMeasure MeasureByLayout(FontFace* face, const std::string& shown) {
    TextMeasure m;
    PangoLayout* layout = pango_layout_copy(face->layout);
    m.layout = layout;
    pango_layout_set_text(layout, shown.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    m.width = logical.width;
    // A sign taken from a fallback face with a taller ascent would push the
    // line down: drawing keeps the baseline where the face's own letters
    // have it.
    const int shift = face->baseline - PANGO_PIXELS(pango_layout_get_baseline(layout));
    m.shift = shift;
    m.logical = logical;
    m.logical.y += shift;
    int box[4] = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    std::vector<ShapedRun> runs;
    int baseline = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run) continue;
        PangoRectangle runLogical;
        pango_layout_iter_get_run_extents(iter, nullptr, &runLogical);
        baseline = pango_layout_iter_get_baseline(iter);
        runs.push_back({run->item->analysis.font, run->glyphs, runLogical.x});
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    PlaceGlyphs(runs, baseline, shift, m, box);
    if (face->underline || face->strikeout) m.byGlyphs = false;
    if ((face->underline || face->strikeout) && !shown.empty()) {
        // The lines are part of the layout's own ink.
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout, &ink, nullptr);
        if (ink.width > 0 && ink.height > 0) {
            box[0] = std::min(box[0], ink.x);
            box[2] = std::max(box[2], ink.x + ink.width);
            box[1] = std::min(box[1], ink.y + shift);
            box[3] = std::max(box[3], ink.y + ink.height + shift);
        }
    }
    if (box[2] > box[0] && box[3] > box[1]) m.ink = {box[0], box[1], box[2], box[3]};
    return m;
}

// The measure of a one-line string by itemizing and shaping it as a
// PangoLayout does, without the layout's line breaking (a third cheaper).
// False where the layout's own drawing is needed (underline, strikeout, a
// box for a missing character) or its line handling may differ (tabs, line
// ends, an empty string): the caller lays the string out.
bool MeasureByShaping(FontFace* face, const std::string& shown, TextMeasure* out) {
    if (face->underline || face->strikeout || shown.empty() || shown.find_first_of("\t\n\r") != std::string::npos)
        return false;
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_font_desc_new(face->desc));
    GList* items = pango_itemize_with_base_dir(Context(), PANGO_DIRECTION_LTR, shown.c_str(), 0,
                                               static_cast<int>(shown.size()), attrs, nullptr);
    pango_attr_list_unref(attrs);
    std::vector<PangoGlyphString*> strings;
    std::vector<ShapedRun> runs;
    bool plain = true;
    int x = 0, top = 0, bottom = 0;
    for (GList* l = items; l; l = l->next) {
        PangoItem* item = static_cast<PangoItem*>(l->data);
        if (item->analysis.level % 2) plain = false;  // right to left: the layout reorders
        PangoGlyphString* glyphs = pango_glyph_string_new();
        pango_shape_with_flags(shown.c_str() + item->offset, item->length, shown.c_str(),
                               static_cast<int>(shown.size()), &item->analysis, glyphs, PANGO_SHAPE_ROUND_POSITIONS);
        strings.push_back(glyphs);
        // The run's logical box as pango_glyph_string_extents gives it: the
        // advances summed, the font's cell about the baseline.
        PangoRectangle logical = {0, 0, 0, 0};
        if (glyphs->num_glyphs > 0) {
            if (item->analysis.font) {
                logical = GlyphTable(item->analysis.font).cell;
            } else {
                pango_glyph_string_extents(glyphs, item->analysis.font, nullptr, &logical);
            }
            logical.x = 0;
            logical.width = 0;
            for (int k = 0; k < glyphs->num_glyphs; ++k) logical.width += glyphs->glyphs[k].geometry.width;
        }
        // The line's cell is the union of its runs' cells about the baseline.
        if (runs.empty()) {
            top = logical.y;
            bottom = logical.y + logical.height;
        } else {
            top = std::min(top, logical.y);
            bottom = std::max(bottom, logical.y + logical.height);
        }
        runs.push_back({item->analysis.font, glyphs, x});
        x += logical.width;
    }
    TextMeasure m;
    if (plain && !runs.empty()) {
        PangoRectangle logical = {0, 0, x, bottom - top};
        pango_extents_to_pixels(&logical, nullptr);
        m.width = logical.width;
        const int shift = face->baseline - PANGO_PIXELS(-top);
        m.shift = shift;
        m.logical = logical;
        m.logical.y += shift;
        int box[4] = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        PlaceGlyphs(runs, -top, shift, m, box);
        if (box[2] > box[0] && box[3] > box[1]) m.ink = {box[0], box[1], box[2], box[3]};
        plain = m.byGlyphs;
    }
    for (PangoGlyphString* g : strings) pango_glyph_string_free(g);
    g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
    if (!plain) return false;
    *out = std::move(m);
    return true;
}

const TextMeasure& Measure(FontFace* face, const std::string& shown) {
    auto found = face->measures.find(shown);
    if (found != face->measures.end()) return found->second;
    if (face->measures.size() >= 4096) ForgetMeasures(face);
    TextMeasure m;
    if (!MeasureByShaping(face, shown, &m)) m = MeasureByLayout(face, shown);
    return face->measures.emplace(shown, std::move(m)).first->second;
}

// The face of the font selected in a DC, resolved on first use.
FontFace* SelectedFace(DC* dc) {
    if (!dc || !dc->font) return nullptr;
    if (!dc->font->face) dc->font->face = Resolve(dc->font->log);
    return dc->font->face;
}

}  // namespace

void ReleaseFontFaces() {
    for (auto& kv : GlyphTables()) g_object_unref(kv.first);
    GlyphTables().clear();
    for (auto& kv : Faces()) {
        ForgetMeasures(kv.second);
        g_object_unref(kv.second->layout);
        pango_font_description_free(kv.second->desc);
        delete kv.second;
    }
    Faces().clear();
}

// Text at an escapement: laid out for the turned matrix into a mask of the
// turned box, then copied through the clip.
static bool DrawTurnedText(DC* dc, int x, int y, FontFace* face, const std::string& shown) {
    Font* font = dc->font;
    PangoLayout* layout = face->layout;
    pango_layout_set_text(layout, shown.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    int shift = face->baseline - PANGO_PIXELS(pango_layout_get_baseline(layout));
    ink.y += shift;
    logical.y += shift;
    // The area the text may cover: logical cell and ink, unrotated.
    double ux0 = std::min(ink.x, logical.x) - 2, uy0 = std::min(ink.y, logical.y) - 2;
    double ux1 = std::max(ink.x + ink.width, logical.x + logical.width) + 2;
    double uy1 = std::max(ink.y + ink.height, logical.y + logical.height) + 2;
    double angle = font->log.lfEscapement / 10.0 * M_PI / 180.0;
    double ca = std::cos(angle), sa = std::sin(angle);
    // Screen rotation counter-clockwise (y down): (u, v) -> (u ca + v sa, -u sa + v ca).
    double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
    double cu[4] = {ux0, ux1, ux1, ux0}, cv[4] = {uy0, uy0, uy1, uy1};
    for (int k = 0; k < 4; ++k) {
        double px = cu[k] * ca + cv[k] * sa, py = -cu[k] * sa + cv[k] * ca;
        bx0 = std::min(bx0, px);
        by0 = std::min(by0, py);
        bx1 = std::max(bx1, px);
        by1 = std::max(by1, py);
    }
    int ox = static_cast<int>(std::floor(bx0)), oy = static_cast<int>(std::floor(by0));
    int w = static_cast<int>(std::ceil(bx1)) - ox + 1, h = static_cast<int>(std::ceil(by1)) - oy + 1;
    if (w <= 0 || h <= 0 || w > 20000 || h > 20000) return false;

    // Nothing to do when the whole box lies off the surface.
    int64_t sx0 = int64_t(x) + ox, sy0 = int64_t(y) + oy;
    if (sx0 >= dc->fb->width || sy0 >= dc->fb->height || sx0 + w <= 0 || sy0 + h <= 0) return true;

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, -ox, -oy);
    cairo_rotate(cr, -angle);
    cairo_translate(cr, 0, shift);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // Lay the text out for the rotated matrix in the turned context, in the
    // face's font and attributes, and show it.
    PangoContext* turned = TurnedContext();
    pango_cairo_update_context(cr, turned);
    PangoLayout* turnedLayout = pango_layout_new(turned);
    pango_layout_set_single_paragraph_mode(turnedLayout, TRUE);
    pango_layout_set_font_description(turnedLayout, pango_layout_get_font_description(layout));
    pango_layout_set_attributes(turnedLayout, pango_layout_get_attributes(layout));
    pango_layout_set_text(turnedLayout, shown.c_str(), -1);
    pango_cairo_show_layout(cr, turnedLayout);
    g_object_unref(turnedLayout);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    uint32_t colour = dc->textColour;
    for (int j = 0; j < h; ++j) {
        const unsigned char* row = data + static_cast<size_t>(j) * stride;
        for (int i = 0; i < w; ++i)
            if (row[i] >= 128) PutPixel(dc, sx0 + i, sy0 + j, colour);
    }
    cairo_surface_destroy(mask);
    return true;
}

bool DrawText(DC* dc, int x, int y, const char* text, int length) {
    if (!dc->font) return false;
    Font* font = dc->font;
    if (!font->face) font->face = Resolve(font->log);
    FontFace* face = font->face;
    std::string asked = TakeText(text, length);
    std::string shown = face->symbol ? SymbolText(asked) : asked;

    if (dc->owner) {
        const LOGFONTA& lf = font->log;
        bool bold = lf.lfWeight >= 600, italic = lf.lfItalic != 0;
        headless::TextRecord rec;
        rec.x = x;
        rec.y = y;
        rec.colour = dc->textColorRef;
        rec.face = lf.lfFaceName;
        rec.height = lf.lfHeight;
        rec.style = bold ? (italic ? 2 : 1) : (italic ? 3 : 0);
        rec.text = asked;
        rec.page = PageTextMarked();
        if (!shown.empty() && lf.lfEscapement == 0) {
            const RECT& ink = Measure(face, shown).ink;
            if (ink.right > ink.left) {
                rec.inkLeft = x + ink.left;
                rec.inkTop = y + ink.top;
                rec.inkRight = x + ink.right;
                rec.inkBottom = y + ink.bottom;
            }
        }
        ReportText(dc, rec);
    }
    if (shown.empty()) return true;
    if (font->log.lfEscapement != 0) return DrawTurnedText(dc, x, y, face, shown);

    const TextMeasure& m = Measure(face, shown);
    Framebuffer* fb = dc->fb;
    const PangoRectangle& logical = m.logical;
    if (dc->bkMode == OPAQUE) {
        for (int64_t yy = int64_t(y) + logical.y; yy < int64_t(y) + logical.y + logical.height; ++yy)
            PutSpan(dc, yy, int64_t(x) + logical.x, int64_t(x) + logical.x + logical.width - 1, dc->bkColour);
    }
    if (m.ink.right <= m.ink.left) return true;
    // The inked box, with two pixels of room, on the surface.
    const int64_t bx0 = std::max<int64_t>(int64_t(x) + m.ink.left - 2, 0);
    const int64_t by0 = std::max<int64_t>(int64_t(y) + m.ink.top - 2, 0);
    const int64_t bx1 = std::min<int64_t>(int64_t(x) + m.ink.right + 2, fb->width);
    const int64_t by1 = std::min<int64_t>(int64_t(y) + m.ink.bottom + 2, fb->height);
    if (bx0 >= bx1 || by0 >= by1) return true;
    const uint32_t colour = dc->textColour;
    SettleBox(fb, bx0, by0, bx1 - 1, by1 - 1);

    if (m.byGlyphs) {
        // Glyph by glyph from the rendered glyphs' runs: the same pixels as
        // the layout composited with a one-bit mask, where each pixel either
        // takes the text colour or keeps its own.
        const int64_t W = fb->width, H = fb->height;
        for (const PlacedGlyph& p : m.glyphs) {
            const int64_t ox = int64_t(x) + p.x, oy = int64_t(y) + p.y;
            for (const GlyphRun& r : p.ink->runs) {
                const int64_t yy = oy + r.y;
                if (yy < 0 || yy >= H) continue;
                const int64_t a = std::max<int64_t>(ox + r.x0, 0), b = std::min<int64_t>(ox + r.x1, W);
                if (a >= b) continue;
                uint32_t* row = fb->pixels + static_cast<size_t>(yy) * fb->stride;
                if (!dc->hasClip) {
                    std::fill(row + a, row + b, colour);
                    continue;
                }
                const uint8_t* clip = dc->clip.data() + static_cast<size_t>(yy) * fb->width;
                for (int64_t i = a; i < b; ++i)
                    if (clip[i]) row[i] = colour;
            }
        }
        return true;
    }

    if (!dc->hasClip) {
        // Straight onto the surface: the glyphs are one-bit masks, so each
        // pixel either takes the text colour or keeps its own, as through
        // the clip below.
        cairo_surface_t* target = static_cast<cairo_surface_t*>(fb->cairoSurface);
        cairo_surface_mark_dirty(target);
        cairo_t* cr = cairo_create(target);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_translate(cr, x, int64_t(y) + m.shift);
        cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                             (colour & 0xFF) / 255.0);
        pango_cairo_show_layout(cr, m.layout);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        // Compositing sets the unused top byte: pixels stay 0x00RRGGBB.
        for (int64_t yy = by0; yy < by1; ++yy) {
            uint32_t* row = fb->pixels + static_cast<size_t>(yy) * fb->stride;
            for (int64_t xx = bx0; xx < bx1; ++xx) row[xx] &= 0xFFFFFF;
        }
        return true;
    }

    // Through the clip: the glyphs into a mask of the visible inked box,
    // then the pixels both the mask and the clip let through.
    const int w = static_cast<int>(bx1 - bx0), h = static_cast<int>(by1 - by0);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, double(int64_t(x) - bx0), double(int64_t(y) + m.shift - by0));
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    pango_cairo_show_layout(cr, m.layout);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int j = 0; j < h; ++j) {
        const unsigned char* row = data + static_cast<size_t>(j) * stride;
        const size_t at = static_cast<size_t>(by0 + j) * fb->width + static_cast<size_t>(bx0);
        const uint8_t* clip = dc->clip.data() + at;
        uint32_t* out = fb->pixels + static_cast<size_t>(by0 + j) * fb->stride + static_cast<size_t>(bx0);
        for (int i = 0; i < w; ++i)
            if (row[i] >= 128 && clip[i]) out[i] = colour;
    }
    cairo_surface_destroy(mask);
    return true;
}

int CellModelMismatches(const LOGFONTA& lf, double fromPx, double toPx, double step, std::string* first) {
    FontFace* f = Resolve(lf);
    bool symbol = false;
    const char* family = FamilyFor(lf.lfFaceName, &symbol);
    const std::string style = std::string(family) + "|" + (lf.lfWeight >= 600 ? "b" : "") + (lf.lfItalic ? "i" : "");
    const CellModel& model = ModelFor(f, style);
    if (!model.face) return -1;
    // A face of its own, so that the one in use keeps its size.
    PangoLayout* layout = pango_layout_copy(f->layout);
    PangoFontDescription* desc = pango_font_description_copy(f->desc);
    int mismatches = 0;
    for (double px = fromPx; px <= toPx; px += step) {
        pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        const int laid = CellHeight(layout), modelled = ModelCell(model.face, px);
        if (laid != modelled && mismatches++ == 0 && first)
            *first = std::to_string(px) + " px: laid out " + std::to_string(laid) + ", model " +
                     std::to_string(modelled);
    }
    pango_font_description_free(desc);
    g_object_unref(layout);
    SetLayoutSize(f, pango_font_description_get_size(f->desc) / double(PANGO_SCALE));
    return mismatches;
}

int DirectGlyphMismatches(const LOGFONTA& lf, const char* text, int* direct, std::string* first) {
    FontFace* f = Resolve(lf);
    const std::string shown = f->symbol ? SymbolText(text) : std::string(text);
    PangoLayout* layout = pango_layout_copy(f->layout);
    pango_layout_set_text(layout, shown.c_str(), -1);
    int mismatches = 0;
    *direct = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run || !run->item->analysis.font) continue;
        PangoFont* font = run->item->analysis.font;
        if (!DirectRaster(font)) continue;
        for (int k = 0; k < run->glyphs->num_glyphs; ++k) {
            const PangoGlyph glyph = run->glyphs->glyphs[k].glyph;
            if (glyph == PANGO_GLYPH_EMPTY || (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) continue;
            GlyphInk mine;
            if (!RenderGlyphDirect(font, glyph, &mine)) continue;
            ++*direct;
            const GlyphInk theirs = RenderGlyphInk(font, glyph);
            auto key = [](const GlyphInk& g) {
                std::vector<std::tuple<int, int, int>> runs;
                for (const GlyphRun& r : g.runs) runs.emplace_back(r.y, r.x0, r.x1);
                std::sort(runs.begin(), runs.end());
                return runs;
            };
            if (key(mine) != key(theirs) || mine.any != theirs.any ||
                (mine.any &&
                 (mine.x0 != theirs.x0 || mine.y0 != theirs.y0 || mine.x1 != theirs.x1 || mine.y1 != theirs.y1))) {
                if (mismatches++ == 0 && first) {
                    // The glyph, then the pixel runs (row: columns) of each side.
                    std::string text = "glyph " + std::to_string(glyph);
                    for (const GlyphInk* side : std::initializer_list<const GlyphInk*>{&mine, &theirs}) {
                        text += side == &mine ? "; direct" : "; cairo";
                        for (const GlyphRun& r : side->runs) {
                            char run[48];
                            std::snprintf(run, sizeof run, " %d:%d-%d", r.y, r.x0, r.x1);
                            text += run;
                        }
                    }
                    *first = text;
                }
            }
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    g_object_unref(layout);
    return mismatches;
}

int ShapedMeasureMismatches(const LOGFONTA& lf, const std::vector<std::string>& texts, int* shaped,
                            std::string* first) {
    FontFace* f = Resolve(lf);
    int mismatches = 0;
    *shaped = 0;
    for (const std::string& text : texts) {
        const std::string shown = f->symbol ? SymbolText(text) : text;
        TextMeasure mine;
        if (!MeasureByShaping(f, shown, &mine)) continue;
        ++*shaped;
        TextMeasure theirs = MeasureByLayout(f, shown);
        auto same = [&] {
            if (mine.width != theirs.width || mine.shift != theirs.shift || mine.byGlyphs != theirs.byGlyphs)
                return false;
            const PangoRectangle &a = mine.logical, &b = theirs.logical;
            if (a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height) return false;
            if (mine.ink.left != theirs.ink.left || mine.ink.top != theirs.ink.top ||
                mine.ink.right != theirs.ink.right || mine.ink.bottom != theirs.ink.bottom)
                return false;
            if (mine.glyphs.size() != theirs.glyphs.size()) return false;
            for (size_t k = 0; k < mine.glyphs.size(); ++k)
                if (mine.glyphs[k].x != theirs.glyphs[k].x || mine.glyphs[k].y != theirs.glyphs[k].y ||
                    mine.glyphs[k].ink != theirs.glyphs[k].ink)
                    return false;
            return true;
        };
        if (!same() && mismatches++ == 0 && first)
            *first = "\"" + text + "\": width " + std::to_string(mine.width) + " / " + std::to_string(theirs.width) +
                     ", cell " + std::to_string(mine.logical.y) + "+" + std::to_string(mine.logical.height) + " / " +
                     std::to_string(theirs.logical.y) + "+" + std::to_string(theirs.logical.height) + ", glyphs " +
                     std::to_string(mine.glyphs.size()) + " / " + std::to_string(theirs.glyphs.size());
        if (theirs.layout) g_object_unref(theirs.layout);
    }
    return mismatches;
}

bool TextCellHeight(HDC hdc, int* height) {
    FontFace* face = SelectedFace(LookupDC(hdc));
    if (!face || !height) return false;
    *height = face->cell;
    return true;
}

// Measures text as DrawText would show it in the DC's font.
const TextMeasure* MeasureText(HDC hdc, const char* text, int length, int* cell) {
    FontFace* face = SelectedFace(LookupDC(hdc));
    if (!face || !text || length < 0) return nullptr;
    std::string asked = TakeText(text, length);
    *cell = face->cell;
    return &Measure(face, face->symbol ? SymbolText(asked) : asked);
}

}  // namespace plat

#if defined(MORLIN_CHECKED)
// Fontconfig keeps its configuration and caches until the process ends and
// never frees them; the leak checker of sanitised builds is told so,
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// and prints no table of the suppressions it used when the program ends,
// so that what the programs write on stderr stays their own messages.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

using namespace plat;

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size) {
    int cell = 0;
    const TextMeasure* m = MeasureText(hdc, text, length, &cell);
    if (!m || !size) return FALSE;
    size->cx = m->width;
    size->cy = cell;
    return TRUE;
}

BOOL GetTextInkExtent(HDC hdc, LPCSTR text, int length, LPRECT ink) {
    int cell = 0;
    const TextMeasure* m = MeasureText(hdc, text, length, &cell);
    if (!m || !ink) return FALSE;
    *ink = m->ink;
    return TRUE;
}

BOOL MarkPageSign(HDC hdc, int x, int y, const char* sign, const RECT* ink) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->font || !sign || !ink) return FALSE;
    if (!dc->owner) return TRUE;
    const LOGFONTA& lf = dc->font->log;
    const bool bold = lf.lfWeight >= 600, italic = lf.lfItalic != 0;
    headless::TextRecord rec;
    rec.x = x;
    rec.y = y;
    rec.colour = dc->textColorRef;
    rec.face = "sign";
    rec.height = lf.lfHeight;
    rec.style = bold ? (italic ? 2 : 1) : (italic ? 3 : 0);
    rec.text = sign;
    rec.page = true;
    if (ink->right > ink->left && ink->bottom > ink->top) {
        rec.inkLeft = ink->left;
        rec.inkTop = ink->top;
        rec.inkRight = ink->right;
        rec.inkBottom = ink->bottom;
    }
    ReportText(dc, rec);
    return TRUE;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->fb || !text || length < 0) return FALSE;
    ++dc->fb->serial;
    if (!Recording(dc)) return DrawText(dc, x, y, text, length) ? TRUE : FALSE;
    RecordTextBegin(dc, x, y, text, length);
    bool drawn = DrawText(dc, x, y, text, length);
    RecordTextEnd(dc, x, y, text, length);
    return drawn ? TRUE : FALSE;
}
