// RLE8 decoding, code by code, and the generator's encoder against the decoder.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tools/pictures/encoders.h"
#include "ui/image/rle8.h"

namespace {

using namespace ui::image;

// Lets the cases below write RLE8 data as plain integers.
std::vector<std::byte> bytes(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (int v : values)
        out.push_back(static_cast<std::byte>(v));
    return out;
}

// A 4 x 2 picture filled with 9, written as text rows from the top.
IndexedImage canvas() {
    // Indices run row by row from the top: 0 to 3 are the upper row, 4 to 7 the lower one.
    return {4, 2, std::vector<std::uint8_t>(8, 9)};
}

struct DecodeCase {
    const char* name;
    std::vector<std::byte> data;
    std::vector<std::uint8_t> expected;  // empty: decoding fails
};

// Codes are pairs: a count of 1 or more repeats the next byte; 0 then 0 ends the line, 0 then 1
// ends the bitmap, 0 then 2 moves right and up by the next two bytes, 0 then 3 or more copies that
// many bytes, padded to an even length. For {2, 1, 0, 0, 3, 2, 0, 1}: two 1s at indices 4 and 5,
// up to the top row, three 2s at 0 to 2, end.
TEST(Rle8Decoding, FollowsEveryCodeAndRefusesWhatLeavesTheBitmap) {
    // Rows are stored from the bottom: the first row decoded is the lower one.
    const std::vector<DecodeCase> cases{
        {"run fills the bottom row", bytes({4, 1, 0, 1}), {9, 9, 9, 9, 1, 1, 1, 1}},
        {"end of line moves up", bytes({2, 1, 0, 0, 3, 2, 0, 1}), {2, 2, 2, 9, 1, 1, 9, 9}},
        {"delta skips pixels, keeping them",
         bytes({0, 2, 1, 1, 2, 5, 0, 1}),
         {9, 5, 5, 9, 9, 9, 9, 9}},
        {"literal run, odd length padded",
         bytes({0, 3, 7, 8, 6, 0, 1, 4, 0, 1}),
         {9, 9, 9, 9, 7, 8, 6, 4}},
        {"literal run of even length", bytes({0, 4, 1, 2, 3, 4, 0, 1}), {9, 9, 9, 9, 1, 2, 3, 4}},
        {"end of bitmap stops early", bytes({1, 3, 0, 1, 4, 4}), {9, 9, 9, 9, 3, 9, 9, 9}},
        {"data may end between codes", bytes({2, 3}), {9, 9, 9, 9, 3, 3, 9, 9}},
        {"end of line after the last row", bytes({0, 0, 0, 0, 0, 1}), {9, 9, 9, 9, 9, 9, 9, 9}},
        {"delta to the end of a line", bytes({0, 2, 4, 0, 0, 1}), {9, 9, 9, 9, 9, 9, 9, 9}},
        {"run past the line", bytes({5, 1, 0, 1}), {}},
        {"run after a delta past the line", bytes({0, 2, 3, 0, 2, 1}), {}},
        {"literal past the line", bytes({0, 5, 1, 2, 3, 4, 5, 0}), {}},
        {"delta out of the bitmap", bytes({0, 2, 0, 3}), {}},
        {"delta beyond the line's end", bytes({0, 2, 5, 0}), {}},
        {"run above the last row", bytes({0, 0, 0, 0, 1, 1}), {}},
        {"one line too many", bytes({0, 0, 0, 0, 0, 0}), {}},
        {"code cut short", bytes({4}), {}},
        {"delta cut short", bytes({0, 2, 1}), {}},
        {"literal cut short", bytes({0, 4, 1, 2}), {}},
        {"literal padding missing", bytes({0, 3, 1, 2, 3}), {}},
    };
    // Each case starts from a fresh canvas, and a failing one must come with a non-empty message.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        IndexedImage target = canvas();
        const auto result = decodeRle8(c.data, target);
        if (c.expected.empty()) {
            EXPECT_FALSE(result);
            EXPECT_FALSE(result.error().empty());
        } else {
            ASSERT_TRUE(result) << result.error();
            EXPECT_EQ(target.indices, c.expected);
        }
    }
}

TEST(Rle8Decoding, RefusesATargetWithoutRoom) {
    // Three indices where 4 x 2 needs eight: the target is refused even though {0, 1} alone would
    // just end the bitmap.
    IndexedImage target{4, 2, std::vector<std::uint8_t>(3)};
    EXPECT_FALSE(decodeRle8(bytes({0, 1}), target));
}

// Fills the picture row by row in stretches of 1 to 12 pixels of one random colour, the last
// stretch cut to fit; colours must be at least 1, and with 1 every pixel is 0.
IndexedImage randomPicture(std::mt19937& random, int width, int height, int colours) {
    IndexedImage image{width, height, {}};
    std::uniform_int_distribution<int> colour(0, colours - 1);
    std::uniform_int_distribution<int> stretch(1, 12);
    // Stretches of one colour, so that runs and literals both occur.
    const std::size_t total = static_cast<std::size_t>(width) * height;
    while (image.indices.size() < total) {
        const auto value = static_cast<std::uint8_t>(colour(random));
        const std::size_t length = static_cast<std::size_t>(stretch(random));
        image.indices.insert(image.indices.end(), std::min(length, total - image.indices.size()),
                             value);
    }
    return image;
}

// Sets 40 randomly chosen pixels to random indices; a pixel can be hit twice or keep its value, so
// fewer than 40 may differ. The picture is taken by value and needs at least one pixel.
IndexedImage changedPicture(std::mt19937& random, IndexedImage picture) {
    std::uniform_int_distribution<std::size_t> at(0, picture.indices.size() - 1);
    std::uniform_int_distribution<int> colour(0, 255);
    for (int n = 0; n < 40; ++n)
        picture.indices[at(random)] = static_cast<std::uint8_t>(colour(random));
    return picture;
}

TEST(Rle8Encoding, KeyAndChangeFramesDecodeToTheFramesEncoded) {
    struct Shape {
        int width;
        int height;
        int colours;
    };
    // Widths past 255 need runs and moves split; one row and one column are edges.
    const Shape shapes[] = {{142, 64, 4}, {300, 3, 2}, {1, 9, 3}, {17, 1, 256}, {520, 2, 1}};
    // A fixed seed draws the same pictures on every run, so a failure repeats.
    std::mt19937 random(202);
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        const IndexedImage first = randomPicture(random, shape.width, shape.height, shape.colours);
        const IndexedImage second = changedPicture(random, first);

        // Starts all 0, so the key frame must paint every pixel; the change frames are then
        // decoded onto the previous result, and a change from a frame to itself must decode and
        // leave it as it was.
        IndexedImage decoded{shape.width, shape.height,
                             std::vector<std::uint8_t>(first.indices.size(), 0)};
        ASSERT_TRUE(decodeRle8(pictures::encodeRle8Key(first), decoded));
        EXPECT_EQ(decoded, first);
        ASSERT_TRUE(decodeRle8(pictures::encodeRle8Change(first, second), decoded));
        EXPECT_EQ(decoded, second);
        ASSERT_TRUE(decodeRle8(pictures::encodeRle8Change(second, second), decoded));
        EXPECT_EQ(decoded, second);
    }
}

}  // namespace
