// The calculation on its own: the cases the window offers, with both
// separators, and the checked states the window never shows (none or both
// of a pair), read as the handler reads them.

#include "app/Mixture.h"

#include "MixtureCases.h"

#include "rtl/Exception.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using namespace mixture_cases;

TMixtureChoice ChoiceOf(const Case& c) {
    return {.KnownIsPetrol = c.known == Petrol,
            .KnownIsOil = c.known == Oil,
            .AmountInLitres = c.in == Litres,
            .AmountInMillilitres = c.in == Millilitres,
            .ResultInLitres = c.out == Litres,
            .ResultInMillilitres = c.out == Millilitres};
}

// One row of the table, read with the separator, against what it gives.
void ExpectCase(const Case& c, char separator) {
    const std::string ratio = WithSeparator(c.ratio, separator);
    const std::string amount = WithSeparator(c.amount, separator);
    SCOPED_TRACE(ratio.substr(0, 12) + " : " + amount.substr(0, 12) + " with " + separator);
    try {
        const TMixtureResult result = CalculateMixture(ratio, amount, ChoiceOf(c), separator);
        EXPECT_EQ(result.Text, WithSeparator(c.result, separator));
        EXPECT_EQ(result.Word, c.word);
        EXPECT_TRUE(c.error.empty()) << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.ClassName(), c.errorClass);
        EXPECT_EQ(e.Message() + ".", WithSeparator(c.error, separator));
    }
}

TEST(Mixture, EveryCaseWithEitherSeparator) {
    for (const char separator : {',', '.'}) {
        for (const Case& c : kCases) {
            ExpectCase(c, separator);
        }
    }
}

#if defined(__x86_64__) || defined(__i386__)
// A caller's x87 control word other than the default: Windows starts many
// programs with 53-bit precision, and a library may change the rounding.
// The calculation computes as it does under the default word all the same.
class CallersControlWord : public testing::TestWithParam<std::uint16_t> {
protected:
    void SetUp() override {
        asm volatile("fnstcw %0" : "=m"(saved_) : : "memory");
        const std::uint16_t word = GetParam();
        asm volatile("fldcw %0" : : "m"(word) : "memory");
    }
    void TearDown() override { asm volatile("fldcw %0" : : "m"(saved_) : "memory"); }

private:
    std::uint16_t saved_ = 0;
};

TEST_P(CallersControlWord, EveryCaseAsUnderTheDefaultWord) {
    for (const Case& c : kCases) {
        ExpectCase(c, ',');
    }
}

// 53-bit and 24-bit precision, rounding to nearest, every exception masked.
INSTANTIATE_TEST_SUITE_P(Mixture, CallersControlWord,
                         testing::Values(std::uint16_t{0x027F}, std::uint16_t{0x007F}));
#endif // the x87

struct ChoiceCase {
    const char* what;
    TMixtureChoice choice;
    const char* text;
    const char* word; // empty: LWynik keeps its caption
};

TEST(Mixture, NoneOrBothOfAPairCheckedAsTheHandlerReadsThem) {
    const ChoiceCase cases[] = {
        {"no kind", {.AmountInLitres = true, .ResultInLitres = true}, "0", ""},
        {"both kinds: the oil's product",
         {.KnownIsPetrol = true,
          .KnownIsOil = true,
          .AmountInLitres = true,
          .ResultInLitres = true},
         "250",
         "benzyny."},
        {"no amount unit", {.KnownIsPetrol = true, .ResultInMillilitres = true}, "0,1", "oleju."},
        {"no result unit", {.KnownIsPetrol = true, .AmountInLitres = true}, "0,1", "oleju."},
        {"both amount units to millilitres",
         {.KnownIsPetrol = true,
          .AmountInLitres = true,
          .AmountInMillilitres = true,
          .ResultInMillilitres = true},
         "100",
         "oleju."},
        {"both amount units to litres",
         {.KnownIsPetrol = true,
          .AmountInLitres = true,
          .AmountInMillilitres = true,
          .ResultInLitres = true},
         "0,0001",
         "oleju."},
        {"all four: to millilitres and back",
         {.KnownIsPetrol = true,
          .AmountInLitres = true,
          .AmountInMillilitres = true,
          .ResultInLitres = true,
          .ResultInMillilitres = true},
         "0,1",
         "oleju."},
        {"nothing checked", {}, "0", ""},
    };
    for (const ChoiceCase& c : cases) {
        const TMixtureResult result = CalculateMixture("50", "5", c.choice, ',');
        EXPECT_EQ(result.Text, c.text) << c.what;
        EXPECT_EQ(result.Word, c.word) << c.what;
    }
}

} // namespace
