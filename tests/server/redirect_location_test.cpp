// The Location of a redirect: where a browser's URL parser would take the address `open`
// receives, in printable ASCII alone.

#include "generator/server/redirect_location.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_names.h"

namespace generator::server {
namespace {

// Checks `redirectLocation` against a table: each case names an address as received and the exact
// Location expected, and the parameterised test compares the two. The cases show spaces and
// control bytes trimmed from both ends, and tabs and line breaks dropped anywhere. Spaces, other
// controls, quotes and angle brackets inside are percent-encoded. Bytes above 0x7F are read as the
// code page and sent as UTF-8 escapes. Characters a URL keeps, an existing `%41` among them, pass
// through unchanged.
struct LocationCase {
    std::string name;
    std::string address;
    std::string location;
};

class RedirectLocationTest : public testing::TestWithParam<LocationCase> {};

TEST_P(RedirectLocationTest, IsTheAddressAsABrowserReadsIt) {
    EXPECT_EQ(redirectLocation(GetParam().address), GetParam().location);
}

// The last case is nothing but controls and spaces, and it trims to an empty Location.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RedirectLocationTest,
    testing::Values(
        LocationCase{"plain", "http://www.example.org/dir/page.html",
                     "http://www.example.org/dir/page.html"},
        LocationCase{"cr lf line end", "http://site/page.html\r", "http://site/page.html"},
        LocationCase{"tabs and line breaks inside", "http://site/a\tb\rc\nd", "http://site/abcd"},
        LocationCase{"spaces and controls at the ends", "  http://site/p \x01\x1f ",
                     "http://site/p"},
        LocationCase{"spaces and controls inside",
                     "http://site/a b\x01\x7f"
                     "c",
                     "http://site/a%20b%01%7Fc"},
        LocationCase{"quotes and angle brackets", "http://site/\"<x>\"",
                     "http://site/%22%3Cx%3E%22"},
        LocationCase{"letters of the code page", "http://caf\xe9.example/\x80\xff",
                     "http://caf%C3%A9.example/%E2%82%AC%C3%BF"},
        LocationCase{"unassigned bytes are controls", "http://site/\x81\x9d",
                     "http://site/%C2%81%C2%9D"},
        LocationCase{"what a URL keeps as it stands", "http://site/a;b{c}$d%41'e\\f?g=h#i",
                     "http://site/a;b{c}$d%41'e\\f?g=h#i"},
        LocationCase{"nothing but controls", "\r\t ", ""}),
    navisift_test::NamedAfterCase{});

}  // namespace
}  // namespace generator::server
