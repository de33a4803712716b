// Which addresses the web backend's opener refuses: those whose scheme would
// run in the page that opens them, however a browser would still read the
// scheme (case, leading blanks and controls, tabs and line breaks within).

#include "vcl/web/PageAddress.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct AddressCase {
    std::string Address;
    bool RunsInPage;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.Address) << (c.RunsInPage ? " runs in the page" : " opens");
}

class PageAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(PageAddressTest, RefusesOnlySchemesThatRunInThePage) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(vcl::web::RunsInPage(c.Address), c.RunsInPage) << '"' << c.Address << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PageAddressTest,
    testing::Values(
        // Run in the page: refused.
        AddressCase{"javascript:alert(1)", true}, AddressCase{"JavaScript:alert(1)", true},
        AddressCase{"JAVASCRIPT:x", true}, AddressCase{"data:text/html,<b>x</b>", true},
        AddressCase{"vbscript:msgbox", true}, AddressCase{" javascript:x", true},
        AddressCase{std::string("\x01\x1f javascript:x"), true},
        AddressCase{"java\tscript:x", true}, AddressCase{"java\nscr\ript:x", true},
        AddressCase{"\tdata:,x", true}, AddressCase{"javascript:", true},
        // Open in a tab of their own.
        AddressCase{"http://paliwex.github.io", false},
        AddressCase{"https://paliwex.github.io/javascript:x", false},
        AddressCase{"paliwex.github.io", false}, AddressCase{"mailto:a@b.pl", false},
        AddressCase{"ftp://data:x@host", false}, AddressCase{"javascripts:x", false},
        AddressCase{"xjavascript:x", false}, AddressCase{"java script:x", false},
        AddressCase{"1data:x", false}, AddressCase{"", false}, AddressCase{"data", false},
        AddressCase{"http://x/?q=javascript:y", false}));

} // namespace
