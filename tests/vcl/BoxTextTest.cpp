// A message box's text as the box shows it: a long text keeps its start and
// its end, and its lines break where they would grow wider than the backend's
// measure allows, evenly. A fixed measure stands in for a font.

#include "vcl/BoxText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// One pixel per character (code point), "W" three.
int Width(std::string_view line) {
    int width = 0;
    for (const char c : line) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            width += c == 'W' ? 3 : 1;
        }
    }
    return width;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        lines.push_back(text.substr(from, end - from));
    }
    lines.push_back(text.substr(from));
    return lines;
}

// Appended piece by piece (GCC 12 warns falsely of overlapping copies in
// chains of operator+ on strings).
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(BoxText, ALongTextKeepsWholeCharactersAtBothEnds) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {Repeated("x", 301), Repeated("x", 301)},
        {Joined({Repeated("x", 150), "MN", Repeated("y", 150)}),
         Joined({Repeated("x", 150), "\u2026", Repeated("y", 150)})},
        // Two-byte and four-byte characters count as one each, never split.
        {Repeated("ż", 400), Joined({Repeated("ż", 150), "\u2026", Repeated("ż", 150)})},
        {Joined({"'", Repeated("😀", 5000), "'"}),
         Joined({"'", Repeated("😀", 149), "\u2026", Repeated("😀", 149), "'"})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vcl::ShortenedBoxText(c.text), c.shown) << c.text.substr(0, 40);
    }
}

TEST(BoxText, LinesBreakAtBlanksOrBetweenCharactersAndComeOutEven) {
    struct Case {
        const char* text;
        int maxWidth;
        const char* broken;
    };
    const Case cases[] = {
        {"short", 10, "short"},
        // Even: three lines are needed at 4, and 3 is enough for three.
        {"aaaaaaaaa", 4, "aaa\naaa\naaa"},
        {"aaaaaaaaaa", 4, "aaaa\naaaa\naa"},
        // At blanks, which stay at the ends of their lines.
        {"one two three four", 9, "one two \nthree \nfour"},
        {"one two three four", 100, "one two three four"},
        // A word wider than a line breaks inside; the blanks before it stay.
        {"ab cdefghij", 4, "ab \ncdef\nghij"},
        // Measured as drawn: "W" is wide.
        {"WWaWW", 7, "WWa\nWW"},
        // A line break of the text stays; each paragraph breaks on its own.
        {"aaaaaa\nbb", 3, "aaa\naaa\nbb"},
        // A character wider than the line still takes one.
        {"WW", 2, "W\nW"},
        {"", 5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vcl::BrokenBoxText(c.text, c.maxWidth, Width), c.broken)
            << c.text << " at " << c.maxWidth;
    }
}

// The error of a 5,000-character field: within half the work area, in even
// lines, and nothing but line breaks added to the shortened text.
TEST(BoxText, AFiveThousandCharacterErrorFitsInEvenLines) {
    const std::string message =
        Joined({"'1", Repeated("a", 5000), "' is not a valid floating point value."});
    const int workArea = 400;
    const std::string shown = vcl::ShownBoxText(message, workArea, Width);
    std::string joined = shown;
    std::erase(joined, '\n');
    EXPECT_EQ(joined, vcl::ShortenedBoxText(message));
    EXPECT_TRUE(joined.starts_with("'1aaa"));
    EXPECT_TRUE(joined.ends_with("aaa' is not a valid floating point value."));
    const std::vector<std::string> lines = Lines(shown);
    ASSERT_GT(lines.size(), 1u);
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, Width(line));
    }
    EXPECT_LE(widest, workArea / 2);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_GE(Width(lines[i]), widest - 6) << "ragged line " << i << ": " << lines[i];
    }
}

} // namespace
