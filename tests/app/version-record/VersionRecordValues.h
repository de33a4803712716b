#pragma once
// What the Windows executable's version record holds: checked here against the
// compiled resource script, and by the Windows tests against the built .exe.
// The company name comes from the build (PALIWEX_COMPANY_NAME).

#include <cstddef>
#include <cstdint>
#include <string_view>

#ifndef PALIWEX_COMPANY_NAME
#error "PALIWEX_COMPANY_NAME: the version record's company name comes from the build"
#endif

namespace version_record {

inline constexpr std::uint16_t kLanguage = 0x0415; // Polish
inline constexpr std::uint16_t kCodePage = 1250;
inline constexpr std::u16string_view kStringTable = u"041504E2";

// The fixed part (VS_FIXEDFILEINFO), by byte offset.
struct FixedField {
    const char* name;
    std::size_t offset;
    std::uint32_t value;
};
inline constexpr FixedField kFixedFields[] = {
    {"signature", 0, 0xFEEF04BD},
    {"file version, high", 8, 0x0001'0000},
    {"file version, low", 12, 0x0000'0006},
    {"product version, high", 16, 0x0001'0000},
    {"product version, low", 20, 0x0000'0006},
    {"flags", 28, 0},
    {"OS: 32-bit Windows", 32, 0x4},
    {"type: application", 36, 0x1},
};
inline constexpr std::size_t kFixedSize = 52;

// Every standard text entry, in ASCII.
struct TextEntry {
    std::u16string_view key;
    std::string_view value;
};
inline constexpr TextEntry kTextEntries[] = {
    {u"CompanyName", PALIWEX_COMPANY_NAME},
    {u"FileDescription", ""},
    {u"FileVersion", "1.0.0.6"},
    {u"InternalName", "paliwex"},
    {u"LegalCopyright", ""},
    {u"LegalTrademarks", ""},
    {u"OriginalFilename", ""},
    {u"ProductName", ""},
    {u"ProductVersion", "1.0.0.0"},
    {u"Comments", ""},
};

} // namespace version_record
