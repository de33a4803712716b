#pragma once
// A registry value set for a test's duration: the value it had (or its
// absence, and every key made for it) comes back when the test ends.

#include <optional>
#include <string>
#include <windows.h>

class RegistryOverride {
public:
    // `name` empty: the key's default value. Throws when the value cannot be set.
    RegistryOverride(HKEY root, std::wstring subKey, std::wstring name, const std::wstring& value);
    RegistryOverride(const RegistryOverride&) = delete;
    RegistryOverride& operator=(const RegistryOverride&) = delete;
    ~RegistryOverride();

private:
    HKEY root_;
    std::wstring subKey_;
    std::wstring name_;
    std::wstring madeKey_; // the outermost key made here, deleted with all below it
    std::optional<std::wstring> previous_;
};
