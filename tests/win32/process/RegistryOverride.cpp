/*
 * Sets one string value for the object's lifetime and undoes it in the destructor. The constructor
 * first looks for the outermost key on the path that is missing. When one is missing, the
 * destructor deletes that key's whole tree. Otherwise it writes back the value read before the
 * change, or deletes the value if there was none before.
 */
#include "RegistryOverride.h"

#include <stdexcept>

namespace {

bool KeyExists(HKEY root, const std::wstring& subKey) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// The first call asks only for the size in bytes, which includes the terminating null; "ab" gives
// 6 bytes, a buffer of 3 wide characters, resized to 2.
std::optional<std::wstring> ReadText(HKEY root, const std::wstring& subKey,
                                     const std::wstring& name) {
    DWORD size = 0;
    if (RegGetValueW(root, subKey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring text(size / sizeof(wchar_t), L'\0');
    RegGetValueW(root, subKey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size);
    text.resize(size / sizeof(wchar_t) > 0 ? size / sizeof(wchar_t) - 1 : 0);
    return text;
}

} // namespace

RegistryOverride::RegistryOverride(HKEY root, std::wstring subKey, std::wstring name,
                                   const std::wstring& value)
    : root_(root), subKey_(std::move(subKey)), name_(std::move(name)) {
    // The outermost key of the path that is not there yet.
    for (size_t end = 0; end != std::wstring::npos;) {
        // With end at 0, the search starts at 1, so for "A\\B\\C" the prefixes are "A", "A\\B"
        // and, once find returns npos, the whole path, which ends the loop.
        end = subKey_.find(L'\\', end + 1);
        const std::wstring prefix = subKey_.substr(0, end);
        if (!KeyExists(root_, prefix)) {
            madeKey_ = prefix;
            break;
        }
    }
    // A previous value can exist only when every key on the path was already there.
    if (madeKey_.empty()) {
        previous_ = ReadText(root_, subKey_, name_);
    }
    // The size passed counts the terminating null.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    // An empty name passes nullptr, which selects the key's default value; RegSetKeyValueW makes
    // the missing keys on the path.
    if (RegSetKeyValueW(root_, subKey_.c_str(), name_.empty() ? nullptr : name_.c_str(), REG_SZ,
                        value.c_str(), bytes) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot set a registry value for the test");
    }
}

RegistryOverride::~RegistryOverride() {
    if (!madeKey_.empty()) {
        // Deleting the tree takes with it the value set here and every key made for it.
        RegDeleteTreeW(root_, madeKey_.c_str());
        return;
    }
    if (previous_) {
        const auto bytes = static_cast<DWORD>((previous_->size() + 1) * sizeof(wchar_t));
        RegSetKeyValueW(root_, subKey_.c_str(), name_.empty() ? nullptr : name_.c_str(), REG_SZ,
                        previous_->c_str(), bytes);
    } else {
        RegDeleteKeyValueW(root_, subKey_.c_str(), name_.empty() ? nullptr : name_.c_str());
    }
}
