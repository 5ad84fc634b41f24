// Build-time tool: turns a fixed-width X11 bitmap font (PCF, usually gzipped)
// into a header with one bitmap per printable ASCII character, so the
// platform's text needs no font file at run time.
//
//   quillmoor_fontgen <font.pcf[.gz]> <output.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t tableAccelerators = 1u << 1;
constexpr std::uint32_t tableMetrics = 1u << 2;
constexpr std::uint32_t tableBitmaps = 1u << 3;
constexpr std::uint32_t tableEncodings = 1u << 5;
constexpr std::uint32_t tableBdfAccelerators = 1u << 8;

constexpr std::uint32_t formatCompressedMetrics = 0x100;
constexpr std::uint32_t formatByteMsb = 1u << 2;
constexpr std::uint32_t formatBitMsb = 1u << 3;

constexpr int firstChar = 32;   // ' '
constexpr int charCount = 95;   // ' ' .. '~'

std::vector<std::uint8_t> readGzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (f == nullptr) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[65536];
    int n;
    while ((n = gzread(f, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
    bool failed = n < 0;
    gzclose(f);
    if (failed) throw std::runtime_error("cannot decompress " + path);
    return data;
}

// Bounds-checked reads in the byte order a table declares.
struct Reader {
    const std::vector<std::uint8_t>& data;  // the whole file
    std::size_t pos = 0;                    // next byte to read
    bool msb = false;                       // big-endian table

    std::uint8_t u8() {
        if (pos >= data.size()) throw std::runtime_error("font file truncated");
        return data[pos++];
    }
    std::uint32_t u16() {
        std::uint32_t a = u8(), b = u8();
        return msb ? (a << 8 | b) : (b << 8 | a);
    }
    std::uint32_t u32() {
        std::uint32_t a = u8(), b = u8(), c = u8(), d = u8();
        return msb ? (a << 24 | b << 16 | c << 8 | d) : (d << 24 | c << 16 | b << 8 | a);
    }
    int s16() { return static_cast<std::int16_t>(u16()); }
    int s32() { return static_cast<std::int32_t>(u32()); }
};

struct Table {
    std::uint32_t type = 0;    // which table
    std::uint32_t format = 0;  // its format word
    std::size_t offset = 0;    // where it starts in the file
};

struct Metric {
    int left = 0, right = 0, width = 0, ascent = 0, descent = 0;  // as in the PCF metrics
};

struct Font {
    std::vector<std::uint8_t> data;  // the decompressed file
    std::vector<Table> tables;       // its table of contents
};

// Positions a reader after the format word of a table, in its byte order.
Reader openTable(const Font& font, std::uint32_t type, std::uint32_t& format) {
    for (const Table& t : font.tables) {
        if (t.type != type) continue;
        Reader r{font.data, t.offset, false};
        format = r.u32();
        r.msb = (format & formatByteMsb) != 0;
        return r;
    }
    throw std::runtime_error("font has no table " + std::to_string(type));
}

Font load(const std::string& path) {
    Font font;
    font.data = readGzip(path);
    Reader r{font.data, 0, false};
    if (r.u32() != 0x70636601u) throw std::runtime_error(path + " is not a PCF font");
    std::uint32_t count = r.u32();
    if (count > 64) throw std::runtime_error("implausible table count");
    for (std::uint32_t i = 0; i < count; ++i) {
        Table t;
        t.type = r.u32();
        t.format = r.u32();
        r.u32();  // size
        t.offset = r.u32();
        font.tables.push_back(t);
    }
    return font;
}

Metric readMetric(Reader& r, bool compressed) {
    Metric m;
    if (compressed) {
        m.left = r.u8() - 0x80;
        m.right = r.u8() - 0x80;
        m.width = r.u8() - 0x80;
        m.ascent = r.u8() - 0x80;
        m.descent = r.u8() - 0x80;
    } else {
        m.left = r.s16();
        m.right = r.s16();
        m.width = r.s16();
        m.ascent = r.s16();
        m.descent = r.s16();
        r.u16();  // attributes
    }
    return m;
}

int run(const std::string& in, const std::string& out) {
    Font font = load(in);
    std::uint32_t format = 0;

    bool bdf = false;
    for (const Table& t : font.tables) bdf = bdf || t.type == tableBdfAccelerators;
    Reader acc = openTable(font, bdf ? tableBdfAccelerators : tableAccelerators, format);
    for (int i = 0; i < 8; ++i) acc.u8();  // flags
    int ascent = acc.s32();
    int descent = acc.s32();

    Reader met = openTable(font, tableMetrics, format);
    bool compressed = (format & formatCompressedMetrics) != 0;
    std::size_t metricCount = compressed ? met.u16() : met.u32();
    std::vector<Metric> metrics;
    for (std::size_t i = 0; i < metricCount; ++i) metrics.push_back(readMetric(met, compressed));

    Reader bm = openTable(font, tableBitmaps, format);
    std::uint32_t bitmapFormat = format;
    std::size_t glyphCount = bm.u32();
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < glyphCount; ++i) offsets.push_back(bm.u32());
    for (int i = 0; i < 4; ++i) bm.u32();  // sizes for each padding
    std::size_t bitmapStart = bm.pos;
    int pad = 1 << (bitmapFormat & 3);
    int unit = 1 << ((bitmapFormat >> 4) & 3);
    bool bitMsb = (bitmapFormat & formatBitMsb) != 0;
    bool byteMsb = (bitmapFormat & formatByteMsb) != 0;

    Reader enc = openTable(font, tableEncodings, format);
    int min2 = enc.s16(), max2 = enc.s16(), min1 = enc.s16(), max1 = enc.s16();
    enc.s16();  // default character
    std::size_t encodingStart = enc.pos;

    int cellWidth = 0;
    for (const Metric& m : metrics) cellWidth = std::max(cellWidth, m.width);
    int cellHeight = ascent + descent;
    if (cellWidth < 1 || cellWidth > 8 || cellHeight < 1 || cellHeight > 64) {
        throw std::runtime_error("font must be at most 8 pixels wide");
    }

    std::vector<std::vector<unsigned>> rows(charCount, std::vector<unsigned>(cellHeight, 0u));
    for (int c = 0; c < charCount; ++c) {
        int code = firstChar + c;
        if (min1 != 0 || code < min2 || code > max2 || max1 < 0) continue;
        Reader idx{font.data, encodingStart + 2 * static_cast<std::size_t>(code - min2), enc.msb};
        std::uint32_t glyph = idx.u16();
        if (glyph == 0xffff || glyph >= glyphCount || glyph >= metrics.size()) continue;
        const Metric& m = metrics[glyph];
        int w = m.right - m.left;
        int h = m.ascent + m.descent;
        int bytesPerRow = (w + pad * 8 - 1) / (pad * 8) * pad;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int b = x / 8;
                if (byteMsb != bitMsb && unit > 1) b = b - b % unit + (unit - 1 - b % unit);
                Reader px{font.data, bitmapStart + offsets[glyph] +
                                         static_cast<std::size_t>(y * bytesPerRow + b), false};
                std::uint8_t byte = px.u8();
                bool on = bitMsb ? (byte >> (7 - x % 8)) & 1 : (byte >> (x % 8)) & 1;
                int cx = m.left + x;
                int cy = ascent - m.ascent + y;
                if (on && cx >= 0 && cx < cellWidth && cy >= 0 && cy < cellHeight) {
                    rows[c][cy] |= 0x80u >> cx;
                }
            }
        }
    }

    std::ofstream o(out);
    o << "// Generated at build time from " << in << "; do not edit.\n"
      << "#pragma once\n\nnamespace ofBitmapFontData {\n"
      << "constexpr int cellWidth = " << cellWidth << ";\n"
      << "constexpr int cellHeight = " << cellHeight << ";\n"
      << "constexpr int ascent = " << ascent << ";\n"
      << "// ' ' to '~', top row first; bit 7 is the leftmost pixel.\n"
      << "constexpr unsigned char glyphs[" << charCount << "][" << cellHeight << "] = {\n";
    for (int c = 0; c < charCount; ++c) {
        o << "    {";
        for (int y = 0; y < cellHeight; ++y) o << (y ? ", " : "") << rows[c][y];
        o << "},\n";
    }
    o << "};\n}  // namespace ofBitmapFontData\n";
    if (!o) throw std::runtime_error("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <font.pcf[.gz]> <output.h>\n", argv[0]);
        return 2;
    }
    try {
        return run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmoor_fontgen: %s\n", e.what());
        return 1;
    }
}
