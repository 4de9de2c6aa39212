/*
 * Only when `NAVISIFT_TEST_LOOK` is exactly "pixels" is a pixel setup returned: a 640 by 480
 * canvas and a PixelPainter factory. Otherwise the result is empty.
 */
#include "tests/support/look_for_tests.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "ui/looks/pixels/pixel_look.h"
#include "ui/looks/pixels/pixel_painter.h"

namespace navisift_testing {

std::optional<ui::ToolkitScript::PixelLookSetup> lookForTests() {
    const char* wanted = std::getenv("NAVISIFT_TEST_LOOK");
    if (wanted == nullptr || std::string_view(wanted) != "pixels")
        return std::nullopt;
    // Static, so the pointer and the lambda's reference stay valid after return.
    static const ui::PixelLook look;
    return ui::ToolkitScript::PixelLookSetup{
        {640, 480}, &look, [](ui::PixelCanvas& canvas) -> std::unique_ptr<ui::Painter> {
            return std::make_unique<ui::PixelPainter>(canvas, look);
        }};
}

}  // namespace navisift_testing
