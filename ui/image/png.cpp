/*
 * Writes and reads PNG pictures through libpng's simplified png_image interface. writePng checks
 * the picture, flattens its pixels into RGB bytes, or RGBA bytes when some pixel is transparent,
 * and hands them to libpng on a stdio stream. It then flushes and closes the stream itself so that
 * late disk errors are seen, and removes a half-written regular file on any failure. readPng
 * refuses oversized pictures from the header alone, before allocating, then decodes to RGBA and
 * turns alpha into each pixel's opaque flag. readPngFile loads the whole file into memory and
 * passes it to readPng. PngImage and OpenFile release libpng's state and the FILE on every return
 * path.
 */
#include "ui/image/png.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

namespace ui::image {

namespace {

// libpng's simplified interface keeps its own structures behind a png_image;
// this frees them however the function that made it returns.
class PngImage {
  public:
    // libpng's simplified calls check this version field, so it is set before the structure
    // reaches any of them.
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    // Runs on every way out of the function that owns it, so whatever a begin-read or write
    // allocated is released even after a failure.
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* operator->() { return &image_; }
    png_image* get() { return &image_; }
    // libpng leaves its last error text in a character array inside the png_image, and this copies
    // it out.
    std::string message() const { return image_.message; }

  private:
    // Zero-initialised, so the opaque pointer and every other field start empty before libpng
    // fills them in.
    png_image image_{};
};

// This deleter ignores fclose's result, so writePng releases the pointer and calls fclose itself
// when the result matters.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::string systemMessage(int error) {
    return std::generic_category().message(error);
}

// A single transparent pixel is enough to make writePng add an alpha channel for the whole
// picture.
bool hasTransparency(const Image& picture) {
    return std::any_of(picture.pixels.begin(), picture.pixels.end(),
                       [](const Pixel& p) { return !p.opaque; });
}

// Three bytes per pixel, plus a fourth when withAlpha is set, in the order libpng's RGB and RGBA
// formats expect. An opaque red pixel gives 255, 0, 0, 255, and a transparent one ends in 0.
std::vector<std::uint8_t> channelsOf(const Image& picture, bool withAlpha) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(picture.pixels.size() * (withAlpha ? 4 : 3));
    for (const Pixel& p : picture.pixels) {
        bytes.insert(bytes.end(), {p.color.r, p.color.g, p.color.b});
        if (withAlpha)
            bytes.push_back(p.opaque ? 255 : 0);
    }
    return bytes;
}

// Whether the failed write left a file of its own that is better removed than
// kept half written. A device, or a link, named by the caller is never removed.
bool isRegularFile(const std::filesystem::path& path) {
    // Any error in reading the status is ignored, and the status then tests as not a regular file,
    // so nothing is removed.
    std::error_code ignored;
    // symlink_status does not follow a link, so a path that names a symlink reports a symlink and
    // is kept.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored));
}

// Used only after the file has been opened, so whatever stands at the path is what this write made
// or truncated.
WriteResult failedWrite(const std::filesystem::path& path, const std::string& why) {
    if (isRegularFile(path)) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return {"cannot write " + path.string() + ": " + why};
}

}  // namespace

WriteResult writePng(const std::filesystem::path& path, const Image& picture) {
    // channelsOf turns whatever pixels exist into bytes, so the count must equal width times
    // height for libpng to read full rows. A 3 x 2 picture needs exactly 6 pixels.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
        return {"cannot write " + path.string() + ": the picture has no pixels or a wrong size"};

    const bool withAlpha = hasTransparency(picture);
    const std::vector<std::uint8_t> bytes = channelsOf(picture, withAlpha);

    // Mode "wb" truncates an existing file, which is how the old contents are replaced.
    OpenFile file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return {"cannot create " + path.string() + ": " + systemMessage(errno)};

    PngImage png;
    png->width = static_cast<png_uint_32>(picture.width);
    png->height = static_cast<png_uint_32>(picture.height);
    png->format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A row stride of 0 lets libpng derive tightly packed rows from the width and format, which
    // matches channelsOf's layout. A result of 0 means failure.
    if (png_image_write_to_stdio(png.get(), file.get(), 0, bytes.data(), 0, nullptr) == 0)
        return failedWrite(path, png.message());

    // The data may still sit in the stream's buffer: a full disk shows here or at the close.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()) != 0) {
        // errno is saved first because the close on the next line may change it.
        const int error = errno;
        // The stream is closed before failedWrite tries to remove the file.
        file.reset();
        return failedWrite(path, systemMessage(error));
    }
    // release() hands the FILE over to this fclose so the deleter cannot close it a second time.
    // fclose writes out what is still buffered, so it can fail too.
    if (std::fclose(file.release()) != 0)
        return failedWrite(path, systemMessage(errno));
    return {};
}

// Decodes in two steps: the header first, to check the size, then the pixels into a buffer sized
// for RGBA.
ReadResult<Image> readPng(Bytes file) {
    PngImage png;
    if (png_image_begin_read_from_memory(png.get(), file.data(), file.size()) == 0)
        return fail("not a readable PNG: " + png.message());
    // Held as long long so that width * height cannot overflow. A 4096 x 4096 header passes the
    // side check, but at 16,777,216 pixels it is over maximumPixels and is refused.
    const long long width = png->width;
    const long long height = png->height;
    if (width > maximumSide || height > maximumSide || width * height > maximumPixels)
        return fail("a PNG of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is larger than pictures may be");

    // RGBA is requested whatever the file stores, so every pixel comes back as four bytes.
    png->format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE sizes the buffer from the width, height and the format just set.
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(*png.get()));
    if (png_image_finish_read(png.get(), nullptr, bytes.data(), 0, nullptr) == 0)
        return fail("a damaged PNG: " + png.message());

    Image picture{static_cast<int>(width), static_cast<int>(height), {}};
    picture.pixels.reserve(static_cast<std::size_t>(width * height));
    // Four bytes make one pixel. An alpha of 128 or more is opaque, so 127 becomes transparent.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        picture.pixels.push_back({{bytes[i], bytes[i + 1], bytes[i + 2]}, bytes[i + 3] >= 128});
    return picture;
}

// Reads the whole file into memory, then decodes it with readPng.
ReadResult<Image> readPngFile(const std::filesystem::path& path) {
    OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return fail("cannot open " + path.string() + ": " + systemMessage(errno));
    std::vector<std::byte> bytes;
    std::byte buffer[65536];
    std::size_t got = 0;
    // fread returns 0 both at the end of the file and on an error, so ferror below tells the two
    // apart.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    if (std::ferror(file.get()))
        return fail("cannot read " + path.string() + ": " + systemMessage(errno));
    auto picture = readPng(bytes);
    // readPng's message gains the path so the caller can tell which file failed.
    if (!picture)
        return fail(path.string() + ": " + picture.error());
    return picture;
}

}  // namespace ui::image
