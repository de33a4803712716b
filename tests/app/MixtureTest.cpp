// The calculation on its own: the cases the window offers, with both
// separators, and the checked states the window never shows (none or both
// of a pair), read as the handler reads them.

#include "app/Mixture.h"

#include "MixtureCases.h"

#include "rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

using namespace mixture_cases;

TMixtureChoice ChoiceOf(const Case& c) {
    return {c.known == Petrol,   c.known == Oil,  c.in == Litres,
            c.in == Millilitres, c.out == Litres, c.out == Millilitres};
}

TEST(Mixture, EveryCaseWithEitherSeparator) {
    for (const char separator : {',', '.'}) {
        for (const Case& c : kCases) {
            const std::string ratio = WithSeparator(c.ratio, separator);
            const std::string amount = WithSeparator(c.amount, separator);
            SCOPED_TRACE(ratio.substr(0, 12) + " : " + amount.substr(0, 12) + " with " + separator);
            try {
                const TMixtureResult result =
                    CalculateMixture(ratio, amount, ChoiceOf(c), separator);
                EXPECT_EQ(result.Text, WithSeparator(c.result, separator));
                EXPECT_EQ(result.Word, c.word);
                EXPECT_TRUE(c.error.empty()) << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.ClassName(), c.errorClass);
                EXPECT_EQ(e.Message() + ".", WithSeparator(c.error, separator));
            }
        }
    }
}

struct ChoiceCase {
    const char* what;
    TMixtureChoice choice;
    const char* text;
    const char* word; // empty: LWynik keeps its caption
};

TEST(Mixture, NoneOrBothOfAPairCheckedAsTheHandlerReadsThem) {
    const ChoiceCase cases[] = {
        {"no kind", {false, false, true, false, true, false}, "0", ""},
        {"both kinds: the oil's product",
         {true, true, true, false, true, false},
         "250",
         "benzyny."},
        {"no amount unit", {true, false, false, false, false, true}, "0,1", "oleju."},
        {"no result unit", {true, false, true, false, false, false}, "0,1", "oleju."},
        {"both amount units to millilitres",
         {true, false, true, true, false, true},
         "100",
         "oleju."},
        {"both amount units to litres", {true, false, true, true, true, false}, "0,0001", "oleju."},
        {"all four: to millilitres and back",
         {true, false, true, true, true, true},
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
