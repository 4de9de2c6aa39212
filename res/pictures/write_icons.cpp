// navisift-write-icons FOLDER: decodes icon 128 built into the program and
// writes its 16, 32 and 48-pixel images as FOLDER/NxN/apps/navisift.png, the
// sizes a desktop's icon theme looks for. Run by the build; installed under
// share/icons/hicolor.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "res/pictures/pictures.h"
#include "ui/image/icon.h"
#include "ui/image/png.h"

namespace {

namespace fs = std::filesystem;
using namespace ui::image;

constexpr int themeSizes[] = {16, 32, 48};

// Each pixel of the result takes the source pixel it falls on, so the icon's
// hard edges and its mask stay as drawn.
Image scaledNearest(const Image& source, int side) {
    Image scaled{side, side, {}};
    scaled.pixels.reserve(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            scaled.pixels.push_back(source.at(x * source.width / side, y * source.height / side));
    }
    return scaled;
}

// The icon's own image of that size in its deepest colours, else the nearest
// larger one scaled down (said on stderr, since the icon should carry it).
ReadResult<Image> iconOfSize(Bytes file, const std::vector<IconEntry>& entries, int side) {
    const IconEntry* entry = chooseIconEntry(entries, {side, 32});
    if (entry == nullptr)
        return fail("the icon holds no image");
    auto image = readIconImage(file, *entry);
    if (!image || (image->width == side && image->height == side))
        return image;
    std::cerr << "navisift-write-icons: icon " << res::programIcon << " has no " << side << "x"
              << side << " image; scaling its " << image->width << "x" << image->height << " one\n";
    return scaledNearest(*image, side);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: navisift-write-icons FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const Bytes file = res::icon(res::programIcon);
    const auto entries = readIconDirectory(file);
    if (!entries) {
        std::cerr << "navisift-write-icons: icon " << res::programIcon << ": " << entries.error()
                  << "\n";
        return 1;
    }
    for (const int side : themeSizes) {
        const auto image = iconOfSize(file, *entries, side);
        if (!image) {
            std::cerr << "navisift-write-icons: icon " << res::programIcon << " at " << side
                      << " pixels: " << image.error() << "\n";
            return 1;
        }
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const fs::path apps = folder / size / "apps";
        std::error_code error;
        fs::create_directories(apps, error);
        if (error) {
            std::cerr << "navisift-write-icons: cannot create " << apps.string() << ": "
                      << error.message() << "\n";
            return 1;
        }
        if (const WriteResult written = writePng(apps / "navisift.png", *image); !written) {
            std::cerr << "navisift-write-icons: " << written.error << "\n";
            return 1;
        }
    }
    return 0;
}
