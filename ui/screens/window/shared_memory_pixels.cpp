#include "ui/screens/window/shared_memory_pixels.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ui/screens/window/wayland_connection.h"

namespace ui::window {

// One buffer of 32-bit pixels (0x00RRGGBB, the canvas' own packing) in memory both sides map.
struct SharedMemoryPixels::Buffer {
    Buffer(wl_shm* sharedMemory, Size real);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    Size size;
    std::size_t bytes = 0;
    std::uint32_t* pixels = nullptr;
    wl_buffer* buffer = nullptr;
    bool busy = false;  // the compositor may still read it
};

namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void released(void* data, wl_buffer*) {
    static_cast<SharedMemoryPixels::Buffer*>(data)->busy = false;
}

constexpr wl_buffer_listener bufferListener{released};

// The unused top byte of each pixel is set all the same: weston's pixman renderer takes a
// zero there as transparent, and shows the window white.
constexpr std::uint32_t opaque = 0xFF000000u;

// Each pixel of the canvas as a square of `scale` pixels of the buffer.
void copyScaled(const PixelCanvas& canvas, int scale, std::uint32_t* to) {
    const Size size = canvas.size();
    const std::span<const std::uint32_t> from = canvas.pixels();
    const std::size_t realWidth = static_cast<std::size_t>(size.width) * scale;
    for (int y = 0; y < size.height; ++y) {
        std::uint32_t* row = to + static_cast<std::size_t>(y) * scale * realWidth;
        const std::uint32_t* source = from.data() + static_cast<std::size_t>(y) * size.width;
        for (int x = 0; x < size.width; ++x)
            std::fill_n(row + static_cast<std::size_t>(x) * scale, scale, source[x] | opaque);
        for (int copy = 1; copy < scale; ++copy)
            std::copy_n(row, realWidth, row + copy * realWidth);
    }
}

}  // namespace

SharedMemoryPixels::Buffer::Buffer(wl_shm* sharedMemory, Size real) : size(real) {
    const int stride = real.width * 4;
    bytes = static_cast<std::size_t>(stride) * real.height;
    const int file = ::memfd_create("navisift-window", MFD_CLOEXEC);
    if (file < 0)
        fail("cannot make a window's picture");
    if (::ftruncate(file, static_cast<off_t>(bytes)) != 0) {
        ::close(file);
        fail("cannot make a window's picture");
    }
    void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (mapped == MAP_FAILED) {
        ::close(file);
        fail("cannot map a window's picture");
    }
    pixels = static_cast<std::uint32_t*>(mapped);
    wl_shm_pool* pool = wl_shm_create_pool(sharedMemory, file, static_cast<int32_t>(bytes));
    buffer =
        wl_shm_pool_create_buffer(pool, 0, real.width, real.height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);  // the buffer keeps what it needs of it
    ::close(file);
    wl_buffer_add_listener(buffer, &bufferListener, this);
}

SharedMemoryPixels::Buffer::~Buffer() {
    if (buffer != nullptr)
        wl_buffer_destroy(buffer);
    if (pixels != nullptr)
        ::munmap(pixels, bytes);
}

SharedMemoryPixels::SharedMemoryPixels(WaylandConnection& connection, SDL_Window* window, int scale)
    : connection_(connection), surface_(WaylandConnection::surfaceOf(window)), scale_(scale) {}

SharedMemoryPixels::~SharedMemoryPixels() = default;

void SharedMemoryPixels::show(const PixelCanvas& canvas) {
    last_ = canvas;
    const Size real{canvas.size().width * scale_, canvas.size().height * scale_};
    if (real.width <= 0 || real.height <= 0)
        return;
    Buffer& buffer = freeBufferOf(real);
    copyScaled(canvas, scale_, buffer.pixels);
    attach(buffer);
}

// SDL gives a window that is shown again a new role, without our buffer. The picture goes
// again in a buffer of its own: the compositor answers each attachment of a buffer with a
// release of its own, and one buffer attached twice would be given back while still shown.
void SharedMemoryPixels::redraw() {
    if (attached_ != nullptr)
        show(last_);
}

SharedMemoryPixels::Buffer& SharedMemoryPixels::freeBufferOf(Size real) {
    connection_.handleOwnEvents();  // buffers given back since
    std::erase_if(buffers_, [&](const std::unique_ptr<Buffer>& buffer) {
        return !buffer->busy && buffer->size != real && buffer.get() != attached_;
    });
    // The buffer shown last is never written, even once given back: the compositor may
    // still show it until the next one comes.
    for (const std::unique_ptr<Buffer>& buffer : buffers_)
        if (!buffer->busy && buffer->size == real && buffer.get() != attached_)
            return *buffer;
    return *buffers_.emplace_back(std::make_unique<Buffer>(connection_.sharedMemory(), real));
}

void SharedMemoryPixels::attach(Buffer& buffer) {
    buffer.busy = true;
    attached_ = &buffer;
    wl_surface_attach(surface_, buffer.buffer, 0, 0);
    wl_surface_damage(surface_, 0, 0, buffer.size.width, buffer.size.height);
    wl_surface_commit(surface_);
    connection_.flush();
}

}  // namespace ui::window
