// A result longer than the result field, as the screen shows it: drawn from
// its first character, the caret before it, on whichever backend draws it.

#include "MainWindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace mixture_cases;
using vcl::testing::ShownImage;
using vcl::testing::TShownImage;

// Whether two images of one control differ in column x.
bool ColumnDiffers(const TShownImage& a, const TShownImage& b, int x) {
    for (int y = 0; y < a.Height; ++y) {
        if (a.At(x, y) != b.At(x, y)) {
            return true;
        }
    }
    return false;
}

// The last column in which two images of one control differ; -1: none.
int LastDifferingColumn(const TShownImage& a, const TShownImage& b) {
    int x = a.Width - 1;
    while (x >= 0 && !ColumnDiffers(a, b, x)) {
        --x;
    }
    return x;
}

// The first column left of `end` in which two images differ; -1: none.
int FirstDifferingColumn(const TShownImage& a, const TShownImage& b, int end) {
    for (int x = 0; x < end; ++x) {
        if (ColumnDiffers(a, b, x)) {
            return x;
        }
    }
    return -1;
}

TEST_F(MainWindow, ALongResultIsDrawnFromItsFirstCharacter) {
    vcl::TEdit& field = *form->EWynik;
    std::vector<std::string> longResults;
    for (const Case& c : kCases) {
        if (c.result.empty() ||
            vcl::testing::ShownTextExtent(field, c.result).Width <= field.Width()) {
            continue;
        }
        longResults.push_back(c.result);
        Fill(c.ratio, c.amount);
        Choose(c);
        vcl::testing::PressKey(vcl::TKey::Return);
        ASSERT_EQ(field.Text(), c.result);
        EXPECT_EQ(vcl::testing::CursorPosition(field), 0) << c.result;
        const TShownImage shown = ShownImage(field);

        // The longest start of the text that fits well inside the field, drawn
        // there alone: from the field's start whatever the edit's scrolling.
        std::string prefix = c.result;
        while (vcl::testing::ShownTextExtent(field, prefix).Width > field.Width() - 12) {
            prefix.pop_back();
        }
        ASSERT_GE(prefix.size(), 2u) << c.result;
        field.SetText("");
        const TShownImage empty = ShownImage(field);
        field.SetText(prefix.substr(0, prefix.size() - 1));
        const TShownImage shorter = ShownImage(field);
        field.SetText(prefix);
        const TShownImage alone = ShownImage(field);
        ASSERT_EQ(shown.Width, alone.Width);
        ASSERT_EQ(shown.Height, alone.Height);

        // Compared up to where the prefix less its last character ends, so
        // that the long text's next character is a whole character away.
        const int inkEnd = LastDifferingColumn(shorter, empty);
        ASSERT_GT(inkEnd, 0) << "nothing drawn of '" << prefix << "'";
        EXPECT_EQ(FirstDifferingColumn(shown, alone, inkEnd + 1), -1)
            << "'" << c.result << "' is not drawn from its start '" << prefix << "'";
    }
    EXPECT_FALSE(longResults.empty()) << "no result of the case table is longer than the field";
}

} // namespace
