// Every dialog template of the program: well formed, and laid out so that
// nothing is cut or off the screen.

#include <map>
#include <set>
#include <utility>

#include "tests/ui/dialog/toolkit_fixture.h"
#include "ui/controls/static_text.h"
#include "ui/looks/cells/cell_units.h"
#include "ui/text/text_layout.h"

namespace {

// Each listed number must look up the template that carries the same number. An unknown number
// throws std::out_of_range. The total of 18 equals the length of the list, so the program has no
// template beyond these.
TEST(Templates, EveryNumberOfTheProgramIsThere) {
    for (int number :
         {102, 204, 129, 130, 140, 131, 132, 133, 217, 134, 135, 138, 137, 136, 141, 142, 152, 100})
        EXPECT_EQ(res::dialogTemplate(number).number, number);
    EXPECT_THROW(res::dialogTemplate(999), std::out_of_range);
    EXPECT_EQ(res::dialogTemplates().size(), 18u);
}

// Controls with IDC_STATIC may share that id, so only other ids go into the set, and a false from
// insert marks a repeat within one template. The low four style bits of a push button hold its
// button type, so masking with 0x0F picks out BS_DEFPUSHBUTTON from other style flags.
TEST(Templates, IdsAreUniqueAndAtMostOneButtonIsTheDefault) {
    for (const ui::DialogTemplate* t : res::dialogTemplates()) {
        std::set<int> ids;
        int defaults = 0;
        for (const ui::ControlTemplate& c : t->controls) {
            if (c.id != ui::IDC_STATIC) {
                EXPECT_TRUE(ids.insert(c.id).second) << t->number << " " << c.id;
            }
            if (c.kind == ui::ControlKind::pushButton && (c.style & 0x0F) == ui::BS_DEFPUSHBUTTON)
                ++defaults;
        }
        EXPECT_LE(defaults, 1) << t->number;
    }
}

TEST(Templates, EveryControlLiesInsideItsDialogAndEveryDialogFitsTheScreen) {
    for (const ui::DialogTemplate* t : res::dialogTemplates()) {
        // Converts only the dialog's size, taken from origin 0,0, so the result is the client area
        // in cells. Two cells are added on each axis before checking against an 80 x 24 screen.
        const ui::Rect client = ui::units::toCells({0, 0, t->rect.width, t->rect.height});
        EXPECT_LE(client.width + 2, 80) << t->number;
        EXPECT_LE(client.height + 2, 24) << t->number;
        for (const ui::ControlTemplate& c : t->controls) {
            const ui::Rect r = ui::cellsOf(c);
            // Rounding units down to cells must not shrink a control to nothing.
            EXPECT_FALSE(r.isEmpty()) << t->number << " " << c.text;
            // A control lies inside the client exactly when intersecting its cell rectangle with
            // the client gives the same rectangle back. A control that sticks out would come back
            // smaller.
            EXPECT_EQ(r.intersected(client), r) << t->number << " " << c.text;
        }
    }
}

TEST(Templates, PushButtonsOfOneSizeHaveOneSizeInCells) {
    // Buttons of 50 x 14 units stand at rows whose rounding differs (y 7, 101, 125).
    std::map<std::pair<int, int>, std::set<std::pair<int, int>>> cellSizes;
    for (const ui::DialogTemplate* t : res::dialogTemplates())
        for (const ui::ControlTemplate& c : t->controls)
            if (c.kind == ui::ControlKind::pushButton) {
                const ui::Rect r = ui::cellsOf(c);
                cellSizes[{c.rect.width, c.rect.height}].insert({r.width, r.height});
            }
    // Without buttons, the checks below would pass without testing anything.
    ASSERT_FALSE(cellSizes.empty());
    for (const auto& [units, cells] : cellSizes)
        EXPECT_EQ(cells.size(), 1u) << units.first << " x " << units.second << " units";
    const std::set<std::pair<int, int>> twoRowsHigh{{17, 2}};
    // Buttons of 50 x 14 units come out as 17 x 2 cells. operator[] inserts an empty set for a
    // missing key, so a template set without such buttons fails here too.
    EXPECT_EQ(cellSizes[std::make_pair(50, 14)], twoRowsHigh);
}

class TemplateLayout : public ToolkitTest {};

// Opens every template modally in turn. The scripted step runs while the dialog is on screen, then
// Escape ends it so the loop can go on to the next one.
TEST_F(TemplateLayout, EveryStaticTextFitsItsCells) {
    for (const ui::DialogTemplate* t : res::dialogTemplates()) {
        ui::Dialog dialog(*t);
        screen
            .then([&] {
                for (const auto& c : dialog.controls()) {
                    // Only static texts can report whether their text fits, so the dynamic_cast
                    // skips every other kind of control.
                    const auto* text = dynamic_cast<const ui::StaticText*>(c.get());
                    if (!text)
                        continue;
                    EXPECT_TRUE(text->fits()) << t->number << ": " << text->text();
                }
            })
            .key(ui::Key::escape);
        dialog.runModal();
    }
}

TEST(Templates, EveryLabelFitsItsControl) {
    for (const ui::DialogTemplate* t : res::dialogTemplates()) {
        for (const ui::ControlTemplate& c : t->controls) {
            const ui::Rect r = ui::cellsOf(c);
            // The width is that of the label after parseLabel, not of the raw template text. For a
            // push button labelled "OK", a width of 2 needs at least 4 cells.
            const auto width = static_cast<int>(ui::parseLabel(c.text).size());
            switch (c.kind) {
                case ui::ControlKind::pushButton:  // room for the default marks on both sides
                    EXPECT_LE(width + 2, r.width) << t->number << ": " << c.text;
                    break;
                case ui::ControlKind::groupBox:  // in the top edge, between its corners
                    EXPECT_LE(width + 4, r.width) << t->number << ": " << c.text;
                    break;
                case ui::ControlKind::checkBox:  // beside the box, wrapped
                    // The text is wrapped four cells narrower than the control, leaving room for
                    // the box. A 20-cell check box wraps at 16, and the number of wrapped lines
                    // must not exceed its height in rows.
                    EXPECT_LE(static_cast<int>(ui::layoutText(c.text, r.width - 4).size()),
                              r.height)
                        << t->number << ": " << c.text;
                    break;
                default:
                    break;
            }
        }
    }
}

// Template 152 is laid out on screen, and the lines of its static text taller than one row are
// compared with the six expected lines. The ampersands in those lines must come out as plain
// characters.
TEST_F(TemplateLayout, TheLegendShowsSixLinesWithSingleAmpersands) {
    ui::Dialog dialog(res::dialogTemplate(152));
    std::vector<std::string> lines;
    screen
        .then([&] {
            lines = dialog.controlAs<ui::StaticText>(-1) ? std::vector<std::string>{} : lines;
        })
        .then([&] {
            // If several static texts were taller than one row, the last one in control order
            // would win.
            for (const auto& c : dialog.controls())
                if (auto* text = dynamic_cast<const ui::StaticText*>(c.get());
                    text && text->rect().height > 1)
                    lines = text->lines();
        })
        .key(ui::Key::escape);
    dialog.runModal();
    // The leading spaces are part of the laid-out lines, so layout must keep them as they are.
    const std::vector<std::string> expected = {
        "                        LEGEND",
        "* = Never Tested.",
        "! = Cannot tell the difference between Netscape 4.01 &",
        "     4.01A.",
        "% = Cannot Tell the difference between Netscape 3.0 &",
        "       Opera 3.XX.",
    };
    EXPECT_EQ(lines, expected);
}

TEST(Strings, TheSystemMenuItemAndNothingElse) {
    // IconDialog below appends its system menu item only when string 101 is not empty, and the
    // system menu test expects this exact text.
    EXPECT_EQ(res::loadString(101), "&About Navisift?...");
    EXPECT_EQ(res::loadString(102), "");
}

}  // namespace
