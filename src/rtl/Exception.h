#pragma once

// The run time's error family. Handlers raise these and never catch them; the
// toolkit's event trap shows Message() and the start-up report prints
// ClassName().

#include <exception>
#include <string>

namespace rtl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const noexcept { return message_; }
    virtual const char* ClassName() const noexcept { return "Exception"; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

#define PALIWEX_RTL_EXCEPTION(Name, Base)                                                          \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
        const char* ClassName() const noexcept override { return #Name; }                          \
    }

PALIWEX_RTL_EXCEPTION(EConvertError, Exception);
PALIWEX_RTL_EXCEPTION(EMathError, Exception);
PALIWEX_RTL_EXCEPTION(EAbort, Exception);
PALIWEX_RTL_EXCEPTION(EResNotFound, Exception);

#undef PALIWEX_RTL_EXCEPTION

// The floating-point conditions carry fixed messages.
#define PALIWEX_RTL_MATH_ERROR(Name, Text)                                                         \
    class Name : public EMathError {                                                               \
    public:                                                                                        \
        Name() : EMathError(Text) {}                                                               \
        const char* ClassName() const noexcept override { return #Name; }                          \
    }

PALIWEX_RTL_MATH_ERROR(EInvalidOp, "Invalid floating point operation");
PALIWEX_RTL_MATH_ERROR(EZeroDivide, "Floating point division by zero");
PALIWEX_RTL_MATH_ERROR(EOverflow, "Floating point overflow");

#undef PALIWEX_RTL_MATH_ERROR

// "'<text>' is not a valid floating point value", quoting the whole text.
EConvertError InvalidFloatError(std::string_view text);

// "Resource <name> not found": a form's stored layout is missing.
EResNotFound ResourceNotFoundError(std::string_view name);

} // namespace rtl
