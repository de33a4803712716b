#pragma once

// The text of a message box as the box shows it, so that the box fits the
// screen whatever the text: a very long one (a conversion error quoting a
// megabyte) keeps its start and its end with "…" between them, and its lines
// are broken where the backend's measure says they would grow too wide, at
// blanks where there are any and between characters where a run has none,
// all about as wide as each other. The hook and the error keep the whole
// text.

#include <functional>
#include <string>
#include <string_view>

namespace vcl {

// The width of a line of text in the box's font, in pixels.
using TTextWidth = std::function<int(std::string_view line)>;

// Texts longer than this many characters (code points) are shortened to
// this many at each end with "…" between.
inline constexpr std::size_t kBoxTextKept = 150;

// The start and the end of a long text, whole characters.
std::string ShortenedBoxText(std::string_view text);

// The text with a line break ("\n") added wherever a line would be wider
// than `maxWidth`: each paragraph in as few lines as at `maxWidth`, but no
// wider than that number of lines needs. A blank at a break stays at the
// end of its line, so the text without the added breaks is the text given.
std::string BrokenBoxText(std::string_view text, int maxWidth, const TTextWidth& width);

// Both: what the box shows on a screen whose work area (the screen less
// the desktop's panels) is `workAreaWidth` wide. Its lines take at most half
// of it, which leaves room for the box's icon, margins and frame.
std::string ShownBoxText(std::string_view text, int workAreaWidth, const TTextWidth& width);

} // namespace vcl
