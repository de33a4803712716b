/*
 * Gives an object's class name as its demangled dynamic type with namespaces stripped, or the raw
 * type name when demangling fails.
 */
#include "vcl/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace vcl {

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the part after the last "::" stays, so "vcl::TForm" becomes "TForm".
    if (const auto colons = name.rfind("::"); colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

std::string TObject::ClassName() const {
    return ClassNameOf(typeid(*this));
}

} // namespace vcl
