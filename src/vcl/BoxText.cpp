#include "vcl/BoxText.h"

#include <vector>

namespace vcl {

namespace {

bool Continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte offsets where characters start, and the text's end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!Continues(text[i])) {
            starts.push_back(i);
        }
    }
    starts.push_back(text.size());
    return starts;
}

// Where each line of one paragraph (no "\n" in it) ends, as byte offsets,
// filling lines up to `maxWidth`: after a blank where the line can still
// take the word that follows, inside a word only when the word alone is
// wider than a line.
std::vector<std::size_t> LineEnds(std::string_view paragraph,
                                  const std::vector<std::size_t>& starts, int maxWidth,
                                  const TTextWidth& width) {
    std::vector<std::size_t> ends;
    std::size_t lineStart = 0;
    std::size_t k = 0; // index into starts of the next character to place
    const std::size_t count = starts.size() - 1;
    while (k < count) {
        // Extend the line character by character while it fits; remember the
        // last blank it can end after. The blanks at its end take no room.
        std::size_t lastFit = k;
        std::size_t afterBlank = 0;
        std::size_t j = k;
        for (; j < count; ++j) {
            const std::size_t end = starts[j + 1];
            if (paragraph[starts[j]] == ' ') {
                afterBlank = j + 1;
                lastFit = j + 1;
                continue;
            }
            if (width(paragraph.substr(lineStart, end - lineStart)) > maxWidth && j > k) {
                break;
            }
            lastFit = j + 1;
        }
        std::size_t next = lastFit;
        if (j < count && afterBlank > k) {
            next = afterBlank; // the word that did not fit starts the next line
        }
        ends.push_back(starts[next]);
        lineStart = starts[next];
        k = next;
    }
    return ends;
}

std::string BrokenParagraph(std::string_view paragraph, int maxWidth, const TTextWidth& width) {
    const std::vector<std::size_t> starts = CharacterStarts(paragraph);
    std::vector<std::size_t> ends = LineEnds(paragraph, starts, maxWidth, width);
    if (ends.size() > 1) {
        // Even lines: the narrowest width that needs no more lines.
        int low = 1;
        int high = maxWidth;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (LineEnds(paragraph, starts, middle, width).size() <= ends.size()) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        ends = LineEnds(paragraph, starts, high, width);
    }
    std::string broken;
    std::size_t from = 0;
    for (const std::size_t end : ends) {
        if (from != 0) {
            broken += '\n';
        }
        broken.append(paragraph.substr(from, end - from));
        from = end;
    }
    return broken;
}

} // namespace

std::string ShortenedBoxText(std::string_view text) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    const std::size_t count = starts.size() - 1;
    if (count <= 2 * kBoxTextKept + 1) {
        return std::string(text);
    }
    return std::string(text.substr(0, starts[kBoxTextKept])) + "\u2026" +
           std::string(text.substr(starts[count - kBoxTextKept]));
}

std::string BrokenBoxText(std::string_view text, int maxWidth, const TTextWidth& width) {
    std::string broken;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        broken += BrokenParagraph(text.substr(from, end - from), maxWidth, width);
        if (end == std::string_view::npos) {
            return broken;
        }
        broken += '\n';
        from = end + 1;
    }
}

std::string ShownBoxText(std::string_view text, int workAreaWidth, const TTextWidth& width) {
    return BrokenBoxText(ShortenedBoxText(text), workAreaWidth / 2, width);
}

} // namespace vcl
