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
    {Operation::Multiply, 0xB7793DA4913BFB26},   {Operation::Divide, 0x5E4604D43AC594C9},
    {Operation::Add, 0xDB8069D9E301C032},        {Operation::ToDouble, 0xCDC77D8CF61D7003},
    {Operation::FromDouble, 0x4AD78ACD69573CB1}, {Operation::FromUint64, 0x9FB6BB178F191BF1},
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
