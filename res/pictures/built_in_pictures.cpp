/*
 * Supplies the toolkit's pictures. Each request looks first in the pre-rendered half-block tables
 * from renderedBitmaps and renderedClips, and only on a miss decodes the embedded resource,
 * caching the result in the instance's mutable maps. decodedOnce stores a failed read as an empty
 * optional, so a bad resource is tried once and then answers null every time. Painting turns each
 * pair of pixel rows into upper-half-block cells carrying a top colour and a bottom colour.
 * installBuiltInPictures hands a function-local static instance to the toolkit, so the caches last
 * for the rest of the run.
 */
#include "res/pictures/built_in_pictures.h"

#include "res/pictures/pictures.h"
#include "res/pictures/rendered_pictures.h"
#include "ui/image/bitmap.h"
#include "ui/image/icon.h"
#include "ui/looks/cells/cell_canvas.h"
#include "ui/looks/cells/cell_units.h"

namespace res {

namespace {

// The standard icon of a 256-colour screen.
constexpr ui::image::IconWish standardIcon{32, 8};

// On a miss, calls read once and stores either its value or nullopt, so a later call never reads
// the same resource again. The returned pointer aims into a std::map node, which stays put when
// other entries are inserted, so it remains valid as the cache grows.
template <typename T, typename Read>
const T* decodedOnce(std::map<int, std::optional<T>>& cache, int resource, Read read) {
    auto found = cache.find(resource);
    if (found == cache.end()) {
        auto result = read(resource);
        std::optional<T> value;
        if (result)
            value = std::move(result).value();
        found = cache.emplace(resource, std::move(value)).first;
    }
    return found->second ? &*found->second : nullptr;
}

// Without cells, the first rendering of the resource matches whatever its size. With cells, only a
// table rendered at exactly that size matches. bitmapCells and bitmapPixels use the first form;
// paintBitmap uses the second.
const RenderedBitmap* renderedBitmap(int resource, std::optional<ui::Size> cells = {}) {
    for (const RenderedBitmap& rendered : renderedBitmaps())
        if (rendered.resource == resource && (!cells || rendered.cells == *cells))
            return &rendered;
    return nullptr;
}

const RenderedClip* renderedClip(int resource) {
    for (const RenderedClip& rendered : renderedClips())
        if (rendered.resource == resource)
            return &rendered;
    return nullptr;
}

// Blocks row by row, as many as the cells hold.
void paintBlocks(std::span<const ui::image::HalfBlock> blocks, ui::CellCanvas& canvas,
                 ui::Rect cells) {
    // Blocks are read row-major as row × width + column, so the span must hold at least width ×
    // height entries. For example, 10×4 cells read blocks 0 to 39.
    for (int row = 0; row < cells.height; ++row) {
        for (int column = 0; column < cells.width; ++column) {
            const ui::image::HalfBlock& block =
                blocks[static_cast<std::size_t>(row) * cells.width + column];
            canvas.set({cells.x + column, cells.y + row},
                       ui::Cell{ui::image::upperHalfBlock, block.top, block.bottom});
        }
    }
}

}  // namespace

void paintHalfBlocks(const ui::image::Image& image, ui::CellCanvas& canvas, ui::Rect cells) {
    // Returns before reading the canvas, because an empty rectangle has no origin cell to sample.
    if (cells.isEmpty())
        return;
    // One background, taken from the top-left cell only, fills every transparent pixel of the
    // picture.
    const ui::Color background = canvas.at(cells.origin()).bg;
    paintBlocks(ui::image::toHalfBlocks(image, cells.size(), background).blocks, canvas, cells);
}

const ui::image::Image* BuiltInPictures::bitmap(int resource) const {
    return decodedOnce(bitmaps_, resource,
                       [](int number) { return ui::image::readBitmapFile(res::bitmap(number)); });
}

// Icons come from the 32-pixel, 8-bit image of the icon file. iconImage reads other sizes
// separately.
const ui::image::Image* BuiltInPictures::icon(int resource) const {
    return decodedOnce(icons_, resource, [](int number) {
        return ui::image::readIcon(res::icon(number), standardIcon);
    });
}

const ui::image::Clip* BuiltInPictures::clip(int resource) const {
    return decodedOnce(clips_, resource,
                       [](int number) { return ui::image::readClip(res::clip(number)); });
}

std::optional<ui::Size> BuiltInPictures::bitmapCells(int resource) const {
    // A rendered table already records the bitmap's pixel size, so no decoding is needed to
    // measure it.
    if (const RenderedBitmap* rendered = renderedBitmap(resource))
        return ui::units::pictureCells(rendered->pixels.width, rendered->pixels.height);
    const ui::image::Image* image = bitmap(resource);
    if (image == nullptr)
        return std::nullopt;
    return ui::units::pictureCells(image->width, image->height);
}

std::optional<ui::Size> BuiltInPictures::bitmapPixels(int resource) const {
    if (const RenderedBitmap* rendered = renderedBitmap(resource))
        return rendered->pixels;
    const ui::image::Image* image = bitmap(resource);
    if (image == nullptr)
        return std::nullopt;
    return ui::Size{image->width, image->height};
}

bool BuiltInPictures::paintBitmap(int resource, ui::CellCanvas& canvas, ui::Rect cells) const {
    // The table is used only when it was rendered at exactly this cell size. Any other size
    // decodes the bitmap and scales it while painting. The method returns false only when neither
    // a table nor a readable bitmap exists.
    if (const RenderedBitmap* rendered = renderedBitmap(resource, cells.size())) {
        paintBlocks(rendered->blocks, canvas, cells);
        return true;
    }
    const ui::image::Image* image = bitmap(resource);
    if (image == nullptr)
        return false;
    paintHalfBlocks(*image, canvas, cells);
    return true;
}

bool BuiltInPictures::paintIcon(int resource, ui::CellCanvas& canvas, ui::Rect cells) const {
    const ui::image::Image* image = icon(resource);
    if (image == nullptr)
        return false;
    paintHalfBlocks(*image, canvas, cells);
    return true;
}

std::optional<ui::ClipInfo> BuiltInPictures::openClip(int resource) const {
    if (const RenderedClip* rendered = renderedClip(resource))
        return ui::ClipInfo{rendered->frameCount,
                            std::chrono::microseconds(rendered->microsecondsPerFrame)};
    const ui::image::Clip* opened = clip(resource);
    if (opened == nullptr)
        return std::nullopt;
    return ui::ClipInfo{opened->frameCount(),
                        std::chrono::microseconds(opened->microsecondsPerFrame)};
}

bool BuiltInPictures::paintClipFrame(int resource, int frame, ui::CellCanvas& canvas,
                                     ui::Rect cells) const {
    // The clip is decoded only when there is no rendered table for it. When neither exists,
    // frameCount stays 0, so every frame is refused.
    const RenderedClip* rendered = renderedClip(resource);
    const ui::image::Clip* opened = rendered == nullptr ? clip(resource) : nullptr;
    const int frameCount = rendered != nullptr ? rendered->frameCount
                           : opened != nullptr ? opened->frameCount()
                                               : 0;
    if (frame < 0 || frame >= frameCount)
        return false;
    // Centred at its own size, not stretched; what does not fit is cut off.
    const ui::Size own = rendered != nullptr
                             ? rendered->cells
                             : ui::units::pictureCells(opened->width, opened->height);
    // Centring can go negative. For cells 20 wide holding a picture 24 wide, x is offset by -2,
    // and the clip below cuts off the two columns on each side.
    const ui::Rect at{cells.x + (cells.width - own.width) / 2,
                      cells.y + (cells.height - own.height) / 2, own.width, own.height};
    const ui::Rect saved = canvas.clip();
    // Intersecting with the current clip keeps any narrower clip that is already set. The saved
    // clip is restored afterwards, so painting one frame leaves the canvas as it was.
    canvas.setClip(cells.intersected(saved));
    if (rendered != nullptr)
        paintBlocks(rendered->frame(frame), canvas, at);
    else
        paintHalfBlocks(opened->frameImage(frame), canvas, at);
    canvas.setClip(saved);
    return true;
}

namespace {

// A square icon image scaled to another size, pixel by pixel (only for a size
// the file does not hold).
ui::image::Image scaledTo(const ui::image::Image& image, int size) {
    // Nearest-neighbour scaling: scaling from 32 to 16, output x 5 reads source x 10. The pixel
    // vector starts empty and is filled row by row.
    ui::image::Image scaled{size, size, {}};
    scaled.pixels.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            scaled.pixels.push_back(image.at(x * image.width / size, y * image.height / size));
    return scaled;
}

}  // namespace

const ui::image::Image* BuiltInPictures::iconImage(int resource, int size) const {
    // A size outside 1 to maximumSide is refused before anything is cached.
    if (size <= 0 || size > ui::image::maximumSide)
        return nullptr;
    auto found = sizedIcons_.find({resource, size});
    if (found == sizedIcons_.end()) {
        std::optional<ui::image::Image> image;
        if (auto read = ui::image::readIcon(res::icon(resource), {size, standardIcon.bitCount}))
            image = std::move(read).value();
        // An image read at a size other than the one asked for is scaled to a square of that size.
        // A zero-sized image is kept as read, and a failed read is cached as nullopt.
        if (image && (image->width != size || image->height != size) && image->width > 0 &&
            image->height > 0)
            image = scaledTo(*image, size);
        found = sizedIcons_.emplace(std::pair{resource, size}, std::move(image)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const ui::image::Image* BuiltInPictures::clipFrameImage(int resource, int frame) const {
    // Frame images always come from the decoded clip, never from the rendered tables. A frame is
    // checked against the range first, so only valid frames are cached, keyed by resource and
    // frame.
    const ui::image::Clip* opened = clip(resource);
    if (opened == nullptr || frame < 0 || frame >= opened->frameCount())
        return nullptr;
    auto found = clipFrames_.find({resource, frame});
    if (found == clipFrames_.end())
        found = clipFrames_.emplace(std::pair{resource, frame}, opened->frameImage(frame)).first;
    return &found->second;
}

void installBuiltInPictures() {
    // The static is built on the first call and lives until exit. Calling again installs the same
    // instance, with its caches intact.
    static BuiltInPictures pictures;
    ui::setPictureSource(&pictures);
}

}  // namespace res
