// Reads screenshots (binary PPM, 8 bits a channel) for the window tests.
//
//   ppm_probe count FILE X0 Y0 X1 Y1 CLASS   pixels of CLASS in [X0,X1) x [Y0,Y1)
//   ppm_probe diff FILE1 FILE2 X0 Y0 X1 Y1   pixels that differ in the rectangle
//
// CLASS: white, red, green, blue, black, nonblack. Colours are classed with
// some slack, since multisampling blends thin lines into their neighbours.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct image {
    int width = 0;                    // pixels per row
    int height = 0;                   // rows
    std::vector<unsigned char> rgb;   // row after row, three bytes a pixel
};

// Skips white space and # comments between header fields.
int readHeaderNumber(std::istream& in) {
    int c = in.peek();
    while (c == '#' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        if (c == '#') {
            std::string line;
            std::getline(in, line);
        } else {
            in.get();
        }
        c = in.peek();
    }
    int value = -1;
    in >> value;
    return value;
}

bool load(const char* path, image& img) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic;
    if (!in || magic != "P6") {
        std::cerr << "ppm_probe: " << path << " is not a binary PPM\n";
        return false;
    }
    img.width = readHeaderNumber(in);
    img.height = readHeaderNumber(in);
    const int maxValue = readHeaderNumber(in);
    in.get();  // the single white space before the pixels
    if (img.width <= 0 || img.height <= 0 || maxValue != 255) {
        std::cerr << "ppm_probe: " << path << ": unsupported header\n";
        return false;
    }
    img.rgb.resize(static_cast<std::size_t>(img.width) * img.height * 3);
    in.read(reinterpret_cast<char*>(img.rgb.data()), static_cast<std::streamsize>(img.rgb.size()));
    if (!in) {
        std::cerr << "ppm_probe: " << path << " is truncated\n";
        return false;
    }
    return true;
}

// A line on a pixel boundary lights two rows at half strength, so a colour
// is told by its leading channel, not by its full value.
bool leads(int lead, int other1, int other2) { return lead >= 100 && 2 * other1 <= lead && 2 * other2 <= lead; }

bool inClass(const std::string& name, int r, int g, int b) {
    if (name == "white") return r >= 100 && g >= 100 && b >= 100 && std::abs(r - g) <= 30 && std::abs(g - b) <= 30;
    if (name == "red") return leads(r, g, b);
    if (name == "green") return leads(g, r, b);
    if (name == "blue") return leads(b, r, g);
    if (name == "black") return r + g + b <= 30;
    return r + g + b > 30;  // nonblack
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool count = command == "count" && argc == 8;
    const bool diff = command == "diff" && argc == 8;
    if (!count && !diff) {
        std::cerr << "usage: ppm_probe count FILE X0 Y0 X1 Y1 CLASS | diff FILE1 FILE2 X0 Y0 X1 Y1\n";
        return 2;
    }
    image a;
    image b;
    if (!load(argv[2], a) || (diff && !load(argv[3], b))) return 2;
    if (diff && (a.width != b.width || a.height != b.height)) {
        std::cerr << "ppm_probe: the two images differ in size\n";
        return 2;
    }
    const int first = count ? 3 : 4;
    int x0 = std::atoi(argv[first]);
    int y0 = std::atoi(argv[first + 1]);
    int x1 = std::atoi(argv[first + 2]);
    int y1 = std::atoi(argv[first + 3]);
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > a.width) x1 = a.width;
    if (y1 > a.height) y1 = a.height;

    long found = 0;
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3;
            if (count) {
                found += inClass(argv[7], a.rgb[i], a.rgb[i + 1], a.rgb[i + 2]) ? 1 : 0;
            } else {
                found += (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) ? 1 : 0;
            }
        }
    }
    std::cout << found << "\n";
    return 0;
}
