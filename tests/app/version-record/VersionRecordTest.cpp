// The Windows build's icon and version record, read back from the compiled
// resource script: what Explorer's properties page and the taskbar will show.

#include "ResourceFile.h"
#include "VersionRecordValues.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// These are the numeric resource types as stored in typeId: 3 is an icon image, 14 a group icon
// and 16 a version record.
constexpr std::uint16_t kIconType = 3;
constexpr std::uint16_t kGroupIconType = 14;
constexpr std::uint16_t kVersionType = 16;

// Each char becomes one char16_t. This is correct only for ASCII, which the expected values are.
std::u16string Widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

class VersionRecordTest : public ::testing::Test {
protected:
    // The file is parsed once for the whole suite. PALIWEX_RES_FILE comes from the build.
    static void SetUpTestSuite() { resources_ = ReadResourceFile(PALIWEX_RES_FILE); }

    // The pointers refer into resources_, which stays unchanged once the suite is set up.
    static std::vector<const Resource*> OfType(std::uint16_t type) {
        std::vector<const Resource*> found;
        for (const Resource& r : resources_) {
            if (r.typeId == type) {
                found.push_back(&r);
            }
        }
        return found;
    }

    void SetUp() override {
        const auto versions = OfType(kVersionType);
        // An ASSERT in SetUp stops the test before its body runs, so version_ is never null in a
        // test.
        ASSERT_EQ(versions.size(), 1u);
        version_ = versions[0];
        record_ = ReadVersionNode(version_->data);
    }

    const Resource* version_ = nullptr;
    VersionNode record_;

private:
    static inline std::vector<Resource> resources_;
};

TEST_F(VersionRecordTest, FixedPartIsVersion1006OfAnApplicationFor32BitWindows) {
    EXPECT_EQ(version_->language, version_record::kLanguage);
    EXPECT_EQ(record_.key, u"VS_VERSION_INFO");
    // The root's binary value is the fixed part, and kFixedFields gives byte offsets into it.
    const std::span<const std::uint8_t> fixed(record_.value);
    ASSERT_EQ(fixed.size(), version_record::kFixedSize);
    for (const auto& f : version_record::kFixedFields) {
        EXPECT_EQ(DoubleWord(fixed, f.offset), f.value) << f.name;
    }
}

TEST_F(VersionRecordTest, StringsArePolishCodePage1250WithEveryStandardEntry) {
    const VersionNode* strings = record_.Child(u"StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    const VersionNode& table = strings->children[0];
    EXPECT_EQ(table.key, version_record::kStringTable);

    for (const auto& e : version_record::kTextEntries) {
        const std::string key(e.key.begin(), e.key.end());
        const VersionNode* entry = table.Child(e.key);
        ASSERT_NE(entry, nullptr) << key << " is missing";
        EXPECT_TRUE(entry->isText) << key;
        EXPECT_EQ(entry->Text(), Widen(e.value)) << key;
    }
    // Comparing the counts after the loop also rejects any entry beyond the standard ones.
    EXPECT_EQ(table.children.size(), std::size(version_record::kTextEntries));
}

TEST_F(VersionRecordTest, TranslationIsPolishCodePage1250) {
    const VersionNode* vars = record_.Child(u"VarFileInfo");
    ASSERT_NE(vars, nullptr);
    const VersionNode* translation = vars->Child(u"Translation");
    ASSERT_NE(translation, nullptr);
    // The value is one language word followed by one code page word.
    ASSERT_EQ(translation->value.size(), 4u);
    EXPECT_EQ(Word(translation->value, 0), version_record::kLanguage);
    EXPECT_EQ(Word(translation->value, 2), version_record::kCodePage);
}

TEST_F(VersionRecordTest, IconIsOneOpaque24Bit32x32Image) {
    const auto groups = OfType(kGroupIconType);
    ASSERT_EQ(groups.size(), 1u);
    const std::span<const std::uint8_t> group(groups[0]->data);
    ASSERT_EQ(Word(group, 4), 1u) << "images in the icon";
    // The group holds a 6-byte header, with the image count at byte 4, and then one 14-byte entry
    // per image. One image therefore gives 20 bytes.
    ASSERT_EQ(group.size(), 6u + 14u);
    EXPECT_EQ(group[6], 32) << "width";
    EXPECT_EQ(group[7], 32) << "height";
    EXPECT_EQ(Word(group, 12), 24u) << "bits per pixel";

    const auto images = OfType(kIconType);
    const auto image = std::find_if(images.begin(), images.end(), [&](const Resource* r) {
        // The entry's last word, at byte 18, is the nameId of the image resource.
        return r->nameId == Word(group, 18);
    });
    ASSERT_NE(image, images.end()) << "the image the icon names";
    const std::span<const std::uint8_t> bitmap((*image)->data);
    // A 40-byte header comes first. Next are 32×32 pixels of 3 bytes each; their 96-byte rows need
    // no padding. Last is a 1-bit mask whose rows pad to 4 bytes. The total is 40 + 3072 + 128 =
    // 3240.
    constexpr std::size_t kHeader = 40, kColours = 32 * 32 * 3, kMask = 32 * 4;
    ASSERT_EQ(bitmap.size(), kHeader + kColours + kMask);
    EXPECT_EQ(DoubleWord(bitmap, 4), 32u) << "bitmap width";
    // The stored height covers the colour rows and the mask rows, so 32 doubles to 64.
    EXPECT_EQ(DoubleWord(bitmap, 8), 64u) << "bitmap height, colours and mask";
    EXPECT_EQ(Word(bitmap, 14), 24u) << "bitmap bits per pixel";

    const auto mask = bitmap.subspan(kHeader + kColours);
    EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](std::uint8_t b) { return b == 0; }))
        << "a pixel is transparent";

    // Pixels are stored blue, green, red.
    const auto colours = bitmap.subspan(kHeader, kColours);
    auto count = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < colours.size(); i += 3) {
            // Each pixel adds 1 when all three of its bytes match.
            n += colours[i] == b && colours[i + 1] == g && colours[i + 2] == r;
        }
        return n;
    };
    // More than half of 1024 pixels means at least 513.
    EXPECT_GT(count(0, 0, 128), 32u * 32u / 2) << "the navy ground";
    EXPECT_GT(count(192, 192, 255), 0u) << "the lavender outline";
    EXPECT_GT(count(255, 255, 255), 0u) << "the white highlights";
    EXPECT_GT(count(249, 219, 117), 0u) << "the yellow liquid";
}

} // namespace
