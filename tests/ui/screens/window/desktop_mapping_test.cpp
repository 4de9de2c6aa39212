#include "ui/screens/window/desktop_mapping.h"

#include <gtest/gtest.h>

namespace ui::window {
namespace {

TEST(ScaleForDpi, IsAWholeNumberFromTheDisplaysDensity) {
    EXPECT_EQ(scaleForDpi(96), 1);
    EXPECT_EQ(scaleForDpi(191.9f), 1);
    EXPECT_EQ(scaleForDpi(192), 2);
    EXPECT_EQ(scaleForDpi(287), 2);
    EXPECT_EQ(scaleForDpi(288), 3);
    EXPECT_EQ(scaleForDpi(600), 3);
    EXPECT_EQ(scaleForDpi(0), 1);  // a display that does not say
}

TEST(DesktopMapping, PlacesWindowsOnTheUsableAreaAtTheScale) {
    // A panel of 30 pixels at the top of a 2560 x 1440 display, at twice the size.
    const DesktopMapping mapping{{0, 30, 2560, 1410}, 2};
    EXPECT_EQ(mapping.desktopSize(), (Size{1280, 705}));
    EXPECT_EQ(mapping.toReal({10, 20, 279, 154}), (Rect{20, 70, 558, 308}));
}

TEST(DesktopMapping, TurnsAPointInAWindowIntoTheToolkitsCoordinates) {
    const DesktopMapping mapping{{0, 30, 2560, 1410}, 2};
    const Rect window{10, 20, 279, 154};
    EXPECT_EQ(mapping.toToolkit(window, {0, 0}), (Point{10, 20}));
    EXPECT_EQ(mapping.toToolkit(window, {1, 1}), (Point{10, 20}));  // one unit is 2 x 2 pixels
    EXPECT_EQ(mapping.toToolkit(window, {2, 5}), (Point{11, 22}));
    // A drag that left the window on the left or above is left of or above it.
    EXPECT_EQ(mapping.toToolkit(window, {-1, -3}), (Point{9, 18}));
}

TEST(DesktopMapping, TurnsTheCornerOfADraggedWindowIntoTheToolkitsPlace) {
    const DesktopMapping mapping{{0, 30, 2560, 1410}, 2};
    EXPECT_EQ(mapping.toToolkitPlace({20, 70}), (Point{10, 20}));
    EXPECT_EQ(mapping.toToolkitPlace({21, 71}), (Point{10, 20}));  // within the unit
    // Dragged above the usable area (over the panel) or off the left edge.
    EXPECT_EQ(mapping.toToolkitPlace({-3, 29}), (Point{-2, -1}));
    EXPECT_EQ(mapping.toToolkitPlace(mapping.toReal({7, 9, 1, 1}).origin()), (Point{7, 9}));
}

}  // namespace
}  // namespace ui::window
