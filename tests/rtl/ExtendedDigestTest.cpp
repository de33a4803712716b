// The extended operations give the same bits on every target: a digest of
// their results and flags on a fixed set of cases, the edge pairs and a
// million random ones per operation. On x86-64 the differential test checks
// the same cases against the x87 itself, so this digest is the x87's too.

#include "ExtendedCases.h"

#include <gtest/gtest.h>

namespace {

using namespace extended_cases;

struct DigestCase {
    Operation operation;
    std::uint64_t digest;
};

// Update only together with a passing differential test on x86-64.
const DigestCase kDigests[] = {
    {Operation::Multiply, 0x5E92FF6B0E1876BA},   {Operation::Divide, 0x463A6514F5473EB1},
    {Operation::Add, 0x4905F76FF41119DE},        {Operation::ToDouble, 0xCDFFCA978099BB8D},
    {Operation::FromDouble, 0x45FF37950AB437E3}, {Operation::FromUint64, 0xA8BFD00C13DA49D7},
};

TEST(ExtendedDigest, EveryTargetComputesTheSameBits) {
    for (const DigestCase& c : kDigests) {
        SCOPED_TRACE(Name(c.operation));
        Digest digest;
        ForEachCase(c.operation, 1'000'000, [&](const Extended& a, const Extended& b) {
            digest.Add(Compute(c.operation, a, b));
        });
        EXPECT_EQ(digest.Value(), c.digest) << std::hex << "0x" << digest.Value();
    }
}

} // namespace
