/*
 * Checks that each rtl error type, thrown and then caught as rtl::Exception, still reports its own
 * class name and message, gives what() the same text, and derives from EMathError exactly when
 * expected. A second test checks that a conversion message quotes a long text whole, with its
 * blanks intact.
 */
#include "rtl/Exception.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using rtl::Exception;

// raise throws the case's error; isMathError says whether the dynamic_cast to EMathError must
// succeed.
struct ErrorCase {
    std::function<void()> raise;
    const char* className;
    const char* message;
    bool isMathError;
};

// Only the three arithmetic errors are EMathError. An empty conversion text still yields the
// quotes "''", and EAbort carries an empty message.
const ErrorCase kErrors[] = {
    {[] { throw rtl::EInvalidOp(); }, "EInvalidOp", "Invalid floating point operation", true},
    {[] { throw rtl::EZeroDivide(); }, "EZeroDivide", "Floating point division by zero", true},
    {[] { throw rtl::EOverflow(); }, "EOverflow", "Floating point overflow", true},
    {[] { throw rtl::InvalidFloatError("1 2"); }, "EConvertError",
     "'1 2' is not a valid floating point value", false},
    {[] { throw rtl::InvalidFloatError(""); }, "EConvertError",
     "'' is not a valid floating point value", false},
    {[] { throw rtl::ResourceNotFoundError("TFORM1"); }, "EResNotFound",
     "Resource TFORM1 not found", false},
    {[] { throw rtl::EAbort(""); }, "EAbort", "", false},
    {[] { throw rtl::Exception("plain"); }, "Exception", "plain", false},
};

// The start-up report prints ClassName() through an Exception reference, and
// the error display prints Message(): both must survive catching as the base.
TEST(Exception, EachErrorKnowsItsClassAndMessageThroughTheBase) {
    for (const auto& c : kErrors) {
        SCOPED_TRACE(c.className);
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.message);
            // what() must match Message(), so a handler for std::exception sees the same text.
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(dynamic_cast<const rtl::EMathError*>(&e) != nullptr, c.isMathError);
        }
    }
}

TEST(Exception, ConversionMessageQuotesTheWholeTextWithoutLimit) {
    // Leading and trailing blanks and a tab around 5,000 characters must appear unshortened and
    // untrimmed in the quote.
    const std::string text = "  " + std::string(5000, 'x') + "\t ";
    EXPECT_EQ(rtl::InvalidFloatError(text).Message(),
              "'" + text + "' is not a valid floating point value");
}

} // namespace
