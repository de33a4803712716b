// The version record as the system reads it from the built paliwex.exe: the
// same values the resource script's own test checks.

#include "RunningProgram.h"
#include "VersionRecordValues.h"

#include <cstring>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace {

// Reads the built executable's whole version record into record_ before each test, so each test
// queries the same bytes with VerQueryValueW.
class VersionRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::wstring path = RunningProgram::ExecutablePath();
        DWORD ignored = 0;
        // Zero means the file has no record or cannot be read; the second argument is only an
        // out-parameter the call requires.
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "no version record in " << Utf8(path);
        record_.resize(size);
        // A fatal failure here ends SetUp, and the test body is then skipped.
        ASSERT_NE(GetFileVersionInfoW(path.c_str(), 0, size, record_.data()), 0);
    }

    // The value at `path` in the record, empty when there is none.
    std::span<const std::uint8_t> Value(const std::wstring& path) {
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(record_.data(), path.c_str(), &value, &length) == 0 ||
            value == nullptr) {
            return {};
        }
        // The span points into record_ and is valid only while the fixture lives. Its length is
        // the one VerQueryValueW reports, which counts bytes for the fixed part and the
        // translation table.
        return {static_cast<const std::uint8_t*>(value), length};
    }

    std::vector<std::uint8_t> record_;
};

// memcpy reads the four bytes at any alignment, in the machine's byte order; offset plus four must
// lie within bytes.
std::uint32_t DoubleWordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

TEST_F(VersionRecordTest, FixedPartIsVersion1006OfAnApplicationFor32BitWindows) {
    const auto fixed = Value(L"\\");
    // Both sizes must match, so the offsets in kFixedFields describe the same layout as the
    // system's structure.
    ASSERT_EQ(fixed.size(), sizeof(VS_FIXEDFILEINFO));
    ASSERT_EQ(fixed.size(), version_record::kFixedSize);
    for (const auto& field : version_record::kFixedFields) {
        EXPECT_EQ(DoubleWordAt(fixed, field.offset), field.value) << field.name;
    }
}

TEST_F(VersionRecordTest, TranslationIsPolishCodePage1250) {
    const auto translation = Value(L"\\VarFileInfo\\Translation");
    // One language and code page pair of two 16-bit words each, language first.
    ASSERT_EQ(translation.size(), 4u);
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    std::memcpy(&language, translation.data(), 2);
    std::memcpy(&codePage, translation.data() + 2, 2);
    EXPECT_EQ(language, version_record::kLanguage);
    EXPECT_EQ(codePage, version_record::kCodePage);
}

TEST_F(VersionRecordTest, EveryStandardTextEntryHasItsValue) {
    // Keys are widened one char at a time, so the table name and keys must be ASCII; the path has
    // the form \StringFileInfo\TABLE\KEY.
    const std::wstring table =
        L"\\StringFileInfo\\" +
        std::wstring(version_record::kStringTable.begin(), version_record::kStringTable.end()) +
        L"\\";
    for (const auto& entry : version_record::kTextEntries) {
        const std::wstring key(entry.key.begin(), entry.key.end());
        SCOPED_TRACE(Utf8(key));
        void* value = nullptr;
        UINT length = 0;
        // String values are read here rather than through Value(), because their length counts
        // characters, not bytes.
        ASSERT_NE(VerQueryValueW(record_.data(), (table + key).c_str(), &value, &length), 0)
            << "missing";
        // A length in characters, its terminating zero counted when there is one.
        const auto* text = static_cast<const wchar_t*>(value);
        // wcsnlen makes both kinds of length give the same text: "abc" reported as 4 with its zero
        // or 3 without yields 3 characters either way.
        EXPECT_EQ(Utf8(std::wstring(text, wcsnlen(text, length))), entry.value);
    }
}

} // namespace
