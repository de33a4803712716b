// The arithmetic and the conversions under a caller's x87 control word other
// than Linux's default: each case gives what it gives under the default word,
// and the caller gets its own word back, with no unmasked exception pending.
// Each case's comment names the words that changed it when the run time
// computed on the x87; the two that throw everywhere are there for the word
// given back by an exception.

#include "rtl/Exception.h"
#include "rtl/ExtendedMath.h"
#include "rtl/FloatText.h"
#include "rtl/PowerOfTen.h"

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

using rtl::Extended;

constexpr std::uint16_t kDefaultWord = 0x037F;
constexpr std::uint16_t kExceptionBits = 0x003F;

std::uint16_t ControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

std::uint16_t StatusWord() {
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=m"(word) : : "memory");
    return word;
}

// Clears the flags first: the earlier arithmetic's inexact flag would trap
// under a word that unmasks it.
void LoadControlWord(std::uint16_t word) {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}

using Result = std::variant<Extended, double, std::string>;

std::string Describe(const Result& result) {
    char text[64];
    if (const auto* extended = std::get_if<Extended>(&result))
        std::snprintf(text, sizeof text, "%04X:%016llX", extended->signExponent,
                      static_cast<unsigned long long>(extended->significand));
    else if (const auto* stored = std::get_if<double>(&result))
        std::snprintf(text, sizeof text, "%a", *stored);
    else
        return '"' + std::get<std::string>(result) + '"';
    return text;
}

struct Outcome {
    std::string result; // or the exception's class
    std::uint16_t wordAfter = 0;
    std::uint16_t statusAfter = 0;
};

// Calls under `word`, reads the word and the status it left, and loads the
// default word before anything else computes.
Outcome CallUnder(std::uint16_t word, Result (*call)()) {
    Outcome outcome;
    LoadControlWord(word);
    try {
        const Result result = call();
        outcome.wordAfter = ControlWord();
        outcome.statusAfter = StatusWord();
        LoadControlWord(kDefaultWord);
        outcome.result = Describe(result);
    } catch (const rtl::Exception& e) {
        outcome.wordAfter = ControlWord();
        outcome.statusAfter = StatusWord();
        LoadControlWord(kDefaultWord);
        outcome.result = std::string("throws ") + e.ClassName();
    }
    return outcome;
}

struct Word {
    std::uint16_t bits;
    const char* what;
};

const Word kCallerWords[] = {
    {0x027F, "53-bit precision, as Windows starts a program"},
    {0x007F, "24-bit precision"},
    {0x0F7F, "rounding toward zero"},
    {0x0B7F, "rounding upward"},
    {0x077F, "rounding downward"},
    {0x127F, "53-bit precision and the unused infinity control bit"},
    {0x0340, "every exception unmasked"},
    {0x0372, "invalid operation, division by zero and overflow unmasked"},
};

struct Case {
    const char* what;
    Result (*call)();
};

const Case kCases[] = {
    {"TextToFloat 0,303626207733555324055642", // 53, 24 bits, upward
     []() -> Result {
         return rtl::TextToFloat("0,303626207733555324055642", ',');
     }},
    {"TextToFloat 0,48275576881889369625918", // 53, 24 bits, toward zero, downward
     []() -> Result {
         return rtl::TextToFloat("0,48275576881889369625918", ',');
     }},
    {"TextToFloat 99,227", // 24 bits, toward zero, downward
     []() -> Result {
         return rtl::TextToFloat("99,227", ',');
     }},
    {"TextToFloat 18446744073709551615", // toward zero, downward: 2^64 - 1 stays below 2^64
     []() -> Result {
         return rtl::TextToFloat("18446744073709551615", ',');
     }},
    {"TextToFloat 1,2E4932", // toward zero, downward: LDBL_MAX, then EOverflow
     []() -> Result {
         return rtl::TextToFloat("1,2E4932", ',');
     }},
    {"TextToFloat 1E400", // EOverflow from the store, inside two guards
     []() -> Result {
         return rtl::TextToFloat("1E400", ',');
     }},
    {"FloatToText 1/3", // 53 bits: "0,333333333333334"
     []() -> Result {
         return rtl::FloatToText(1.0 / 3, ',');
     }},
    {"FloatToText 0.1", // 24 bits
     []() -> Result {
         return rtl::FloatToText(0.1, ',');
     }},
    {"FloatToText 0x1.c4a9d68b40609p-340", // 53, 24 bits, toward zero, downward
     []() -> Result {
         return rtl::FloatToText(0x1.c4a9d68b40609p-340, ',');
     }},
    {"Divide 1 / 3", // all but upward
     []() -> Result {
         return rtl::Divide(1, 3);
     }},
    {"StoreDouble Divide 63859 / 33639", // 53 bits: one rounding where the default has two
     []() -> Result {
         return rtl::StoreDouble(rtl::Divide(63859, 33639));
     }},
    {"StoreDouble Multiply 5838.48 * 68300", // 53 bits: 398768183.99999994, not 398768184
     []() -> Result {
         return rtl::StoreDouble(rtl::Multiply(5838.48, 68300));
     }},
    {"Multiply LDBL_MAX * 2", // toward zero, downward: LDBL_MAX, no EOverflow
     []() -> Result {
         return rtl::Multiply(Extended{UINT64_MAX, 0x7FFE}, 2);
     }},
    {"Divide 1 / 0",
     []() -> Result {
         return rtl::Divide(1, 0);
     }},
    {"StoreDouble 0x1.0000000000000ffp0", // toward zero, downward
     []() -> Result {
         return rtl::StoreDouble(Extended{0x80000000000007F8, Extended::kBias});
     }},
    {"InexactPowerOfTen 300", // 53, 24 bits, upward
     []() -> Result {
         return rtl::InexactPowerOfTen(300);
     }},
};

// Gives back the word the test found, whatever a failing case left.
class CallersControlWord : public ::testing::Test {
protected:
    void SetUp() override { saved_ = ControlWord(); }
    void TearDown() override { LoadControlWord(saved_); }

private:
    std::uint16_t saved_ = 0;
};

TEST_F(CallersControlWord, ChangesNoResultAndComesBack) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string expected = CallUnder(kDefaultWord, c.call).result;
        for (const auto& word : kCallerWords) {
            SCOPED_TRACE(word.what);
            const Outcome outcome = CallUnder(word.bits, c.call);
            EXPECT_EQ(outcome.result, expected);
            EXPECT_EQ(outcome.wordAfter, word.bits);
            const auto unmasked = static_cast<std::uint16_t>(~word.bits & kExceptionBits);
            EXPECT_EQ(outcome.statusAfter & unmasked, 0) << "an exception is pending";
        }
    }
}

} // namespace
