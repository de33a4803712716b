#pragma once

// The operands of the extended format's tests, the same on every target:
// edge values whose pairs reach every branch of the rounding, and random
// operands from mt19937_64's raw output (its sequence is fixed by the
// standard; the distributions are not, so none is used).

#include "rtl/Extended.h"

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace extended_cases {

using rtl::Extended;

constexpr std::uint64_t kTop = Extended::kIntegerBit;
constexpr std::uint64_t kAllOnes = UINT64_MAX;
constexpr int kBias = Extended::kBias;

// The random cases per operation: a million, or PALIWEX_EXTENDED_CASES.
inline long CaseCount() {
    const char* text = std::getenv("PALIWEX_EXTENDED_CASES");
    return text != nullptr ? std::strtol(text, nullptr, 10) : 1'000'000;
}

inline Extended Make(std::uint64_t significand, int exponent, bool negative = false) {
    return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent)};
}

// Zeros, infinities, the extended format's subnormals and limits, binary64's
// limits and ties, small integers, all-ones significands; each with its
// neighbours a unit away and both signs.
inline std::vector<Extended> EdgeOperands() {
    std::vector<Extended> centres = {
        Make(1, 0),
        Make(kTop >> 1, 0),
        Make(kTop - 1, 0),
        Make(kTop, 1),
        Make(kAllOnes, 1),
        Make(kTop, 2),
        Make(kTop, 64),
        Make(kAllOnes, 0x7FFE),
        Make(kTop, 0x7FFE),
        Make(kAllOnes, 0x7FFD),
        Make(kTop, kBias),          // 1
        Make(kTop, kBias - 1),      // 0.5
        Make(kAllOnes, kBias),      // just below 2
        Make(kTop | 1, kBias),      // just above 1
        Make(kTop | 1, kBias - 63), // its last bit below the last place of the value just below 2
        Make(0xC000000000000000, kBias + 1), // 3
        Make(0xA000000000000000, kBias + 3), // 10
        Make(0xFA00000000000000, kBias + 9), // 1000
        Make(0xE000000000000000, kBias + 2), // 7
        Make(kTop | 0x400, kBias),           // a binary64 tie, even
        Make(kTop | 0xC00, kBias),           // a binary64 tie, odd
        Make(kTop | 0x401, kBias),
        Make(0xFFFFFFFFFFFFFC00, kBias + 1023), // half-way from DBL_MAX to 2^1024
        Make(0xFFFFFFFFFFFFF800, kBias + 1023), // DBL_MAX
        Make(kTop, kBias + 1024),
        Make(kTop, kBias - 1022),               // DBL_MIN
        Make(0xFFFFFFFFFFFFFC00, kBias - 1023), // DBL_MIN's tie from below
        Make(0xFFFFFFFFFFFFF800, kBias - 1023), // the largest binary64 subnormal
        Make(kTop, kBias - 1074),               // DBL_TRUE_MIN
        Make(kTop, kBias - 1075),               // half of it: a tie to 0
        Make(0xC000000000000000, kBias - 1075), // 1.5 times that half
        Make(kTop, kBias - 1076),
        Make(kTop, kBias - 1138),
    };
    std::vector<Extended> edges = {Make(0, 0), rtl::kExtendedInfinity};
    for (const Extended& c : centres) {
        for (const std::uint64_t delta : {std::uint64_t{0}, std::uint64_t{1}, kAllOnes}) {
            Extended e = Make(c.significand + delta, c.Exponent());
            // Keep the encoding canonical: the integer bit set exactly when the exponent is not 0.
            if ((e.Exponent() == 0) != ((e.significand & kTop) == 0) || e.significand == 0)
                continue;
            edges.push_back(e);
        }
    }
    const std::size_t positive = edges.size();
    for (std::size_t i = 0; i < positive; ++i)
        edges.push_back(-edges[i]);
    return edges;
}

// Pairs whose product is just below a power of two, so that rounding it
// carries into the next binade: (2^63 + k)(2^64 - 2k) = 2^127 - 2k^2. At
// `resultExponent` the rounding starts below the normal range (tininess
// after rounding differs from before) or just below the overflow threshold.
inline std::vector<std::pair<Extended, Extended>> CarryingProducts() {
    std::vector<std::pair<Extended, Extended>> pairs;
    for (const std::uint64_t k : {1ULL, 2ULL, 3ULL, 1000ULL, 1ULL << 20, 1ULL << 30})
        for (const int resultExponent : {0, 1, -1, 0x7FFE, 0x7FFD, kBias}) {
            const int a = kBias;
            const int b = resultExponent; // the product's exponent is a + b - bias
            if (b <= 0)
                pairs.emplace_back(Make(kTop + k, 1), Make(kAllOnes - 2 * k + 1, b + kBias - 1));
            else
                pairs.emplace_back(Make(kTop + k, a), Make(kAllOnes - 2 * k + 1, b));
        }
    return pairs;
}

// A canonical finite operand: exponents spread over the whole range, near
// binary64's and near 1; significands full, or short so that products are
// exact and ties occur.
inline Extended RandomOperand(std::mt19937_64& random) {
    const std::uint64_t choice = random();
    const bool negative = (choice & 1) != 0;
    int exponent = 0;
    switch ((choice >> 1) % 4) {
    case 0:
        exponent = static_cast<int>(random() % 0x7FFF);
        break;
    case 1:
        exponent = kBias - 1100 + static_cast<int>(random() % 2200);
        break;
    case 2:
        exponent = kBias - 70 + static_cast<int>(random() % 140);
        break;
    default:
        // Near either end of the range.
        exponent = (choice & 0x100) != 0 ? static_cast<int>(random() % 70)
                                         : 0x7FFE - static_cast<int>(random() % 70);
        break;
    }
    std::uint64_t significand = random();
    if (((choice >> 4) & 3) == 0) // a short significand: 1 to 40 leading bits
        significand &= ~(kAllOnes >> (1 + (choice >> 8) % 40));
    if (exponent != 0)
        significand |= kTop;
    else
        significand = (significand >> ((choice >> 16) % 64)) & ~kTop; // a subnormal, or 0
    return Make(significand, exponent, negative);
}

// The second operand of a pair: random, or chosen so that the result of a
// multiplication (or, with the exponent's sign turned, a division) lands
// near the ends of the extended range or of binary64's.
inline Extended RandomPartner(std::mt19937_64& random, const Extended& first, bool forDivision) {
    Extended second = RandomOperand(random);
    const std::uint64_t choice = random();
    if (choice % 3 != 0 || second.Exponent() == 0 || first.Exponent() == 0)
        return second;
    static constexpr int kTargets[] = {1, 0x7FFE, kBias - 1022, kBias - 1074, kBias + 1023, -63};
    const int target =
        kTargets[(choice >> 8) % std::size(kTargets)] + static_cast<int>((choice >> 16) % 5) - 2;
    const int exponent =
        forDivision ? first.Exponent() - target + kBias : target - first.Exponent() + kBias;
    if (exponent < 1 || exponent > 0x7FFE)
        return second;
    return Make(second.significand, exponent, second.Negative());
}

enum class Operation { Multiply, Divide, Add, ToDouble, FromDouble, FromUint64 };
constexpr Operation kOperations[] = {Operation::Multiply,   Operation::Divide,
                                     Operation::Add,        Operation::ToDouble,
                                     Operation::FromDouble, Operation::FromUint64};

inline const char* Name(Operation operation) {
    static constexpr const char* kNames[] = {"multiply",  "divide",      "add",
                                             "to double", "from double", "from uint64"};
    return kNames[static_cast<int>(operation)];
}

// Every case of one operation: (a, b) for the binary ones, a for ToDouble,
// raw 64 bits in a.significand for the two conversions into the format.
// The edge pairs first, then `randomCount` random ones. Add gets operands of
// one sign, as its contract asks.
template <class Visit> void ForEachCase(Operation operation, long randomCount, Visit visit) {
    std::mt19937_64 random(0x5EED + static_cast<unsigned>(operation));
    const std::vector<Extended> edges = EdgeOperands();
    const auto sameSign = [](const Extended& a, Extended b) {
        return a.Negative() == b.Negative() ? b : -b;
    };
    switch (operation) {
    case Operation::Multiply:
    case Operation::Divide:
    case Operation::Add:
        for (const Extended& a : edges)
            for (const Extended& b : edges)
                if (operation != Operation::Add || a.Negative() == b.Negative())
                    visit(a, b);
        if (operation == Operation::Multiply)
            for (const auto& [a, b] : CarryingProducts())
                visit(a, b);
        for (long i = 0; i < randomCount; ++i) {
            const Extended a = RandomOperand(random);
            const Extended b = RandomPartner(random, a, operation == Operation::Divide);
            visit(a, operation == Operation::Add ? sameSign(a, b) : b);
        }
        break;
    case Operation::ToDouble:
        for (const Extended& a : edges)
            visit(a, Extended{});
        for (long i = 0; i < randomCount; ++i) {
            Extended a = RandomOperand(random);
            if (random() % 2 != 0) // near binary64's range, where it rounds
                a = Make(a.significand | kTop, kBias - 1080 + static_cast<int>(random() % 2110),
                         a.Negative());
            visit(a, Extended{});
        }
        break;
    case Operation::FromDouble:
    case Operation::FromUint64:
        for (const Extended& a : edges)
            visit(Extended{a.significand, 0}, Extended{});
        for (long i = 0; i < randomCount; ++i) {
            std::uint64_t bits = random();
            if (random() % 2 != 0)
                bits >>= random() % 64; // small integers and binary64 subnormals
            visit(Extended{bits, 0}, Extended{});
        }
        break;
    }
}

// A result: the format's 80 bits (a binary64 result in `low`) and the flags.
struct Outcome {
    std::uint64_t low = 0;
    std::uint16_t high = 0;
    unsigned flags = 0;
    bool operator==(const Outcome&) const = default;
};

inline Outcome OutcomeOf(const Extended& value, unsigned flags) {
    return {value.significand, value.signExponent, flags};
}

inline double DoubleOf(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The run time's result of one case.
inline Outcome Compute(Operation operation, const Extended& a, const Extended& b) {
    unsigned flags = 0;
    Extended result;
    // The result first, then the flags: an argument list has no order.
    switch (operation) {
    case Operation::Multiply:
        result = rtl::ExtendedMultiply(a, b, flags);
        break;
    case Operation::Divide:
        result = rtl::ExtendedDivide(a, b, flags);
        break;
    case Operation::Add:
        result = rtl::ExtendedAdd(a, b, flags);
        break;
    case Operation::ToDouble: {
        const double stored = rtl::ExtendedToDouble(a, flags);
        Outcome outcome{0, 0, flags};
        std::memcpy(&outcome.low, &stored, sizeof stored);
        return outcome;
    }
    case Operation::FromDouble:
        result = Extended(DoubleOf(a.significand));
        break;
    case Operation::FromUint64:
        result = rtl::ExtendedFromUint64(a.significand);
        break;
    }
    return OutcomeOf(result, flags);
}

inline std::string Describe(const Outcome& outcome) {
    char text[64];
    std::snprintf(text, sizeof text, "%04X:%016llX flags %02X", outcome.high,
                  static_cast<unsigned long long>(outcome.low), outcome.flags);
    return text;
}

// FNV-1a over the bytes that the format defines, and the flags.
class Digest {
public:
    void Add(const Outcome& outcome) {
        Add(outcome.low, 8);
        Add(outcome.high, 2);
        Add(outcome.flags, 1);
    }
    void Add(std::uint64_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

inline std::string Describe(const Extended& value) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", value.signExponent,
                  static_cast<unsigned long long>(value.significand));
    return text;
}

} // namespace extended_cases
