#pragma once

#include <filesystem>
#include <string>

#include "ui/image/byte_reader.h"
#include "ui/image/image.h"
#include "ui/image/read_result.h"

// PNG files, through libpng: the installed icons, screenshots of the pixel
// look in tests. A picture with a transparent pixel is written with an alpha
// channel (0 or 255), any other without one; reading turns an alpha below half
// into a transparent pixel.

namespace ui::image {

struct WriteResult {
    std::string error;  // empty when the whole file was written and closed
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// Writes the picture to `path`, replacing what was there. A write that fails
// (a full disk, a folder in the way) says why, and a regular file it had begun
// is removed rather than left half written.
WriteResult writePng(const std::filesystem::path& path, const Image& picture);

// Decodes a whole PNG file held in memory, or read from `path`. Damaged or
// truncated data, and pictures larger than the readers take, are refused.
ReadResult<Image> readPng(Bytes file);
ReadResult<Image> readPngFile(const std::filesystem::path& path);

}  // namespace ui::image
