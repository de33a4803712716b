/*
 * Reads a 'gasp' table straight from its big-endian bytes. A 4-byte header's second word counts
 * the ranges, and 4-byte ranges follow it. The first range whose largest size reaches ppem decides
 * the answer.
 */
#include "vcl/qt/GaspTable.h"

namespace vcl::qt {

namespace {

constexpr unsigned kDoGray = 0x0002;
constexpr unsigned kSymmetricSmoothing = 0x0008;
constexpr qsizetype kHeaderSize = 4; // version, number of ranges
constexpr qsizetype kRangeSize = 4;  // largest ppem, behaviour

// The big-endian 16-bit word at `at`.
unsigned WordAt(QByteArrayView bytes, qsizetype at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 8) |
           static_cast<unsigned char>(bytes[at + 1]);
}

} // namespace

bool GaspSmoothsAt(QByteArrayView gasp, int ppem) {
    if (gasp.size() < kHeaderSize) {
        return true;
    }
    const qsizetype ranges = WordAt(gasp, 2);
    // A count whose ranges run past the bytes is read as no table at all: a count of 3 needs 4 + 3
    // * 4 = 16 bytes.
    if (gasp.size() < kHeaderSize + ranges * kRangeSize) {
        return true;
    }
    for (qsizetype i = 0; i < ranges; ++i) {
        const qsizetype at = kHeaderSize + i * kRangeSize;
        // The ranges ascend, so the first one not below ppem holds it; a size past every range
        // falls through to true.
        if (ppem <= static_cast<int>(WordAt(gasp, at))) {
            return (WordAt(gasp, at + 2) & (kDoGray | kSymmetricSmoothing)) != 0;
        }
    }
    return true;
}

} // namespace vcl::qt
