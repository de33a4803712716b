/*
 * Parses a compiled resource file into a list of resources and turns a version resource's bytes
 * into a tree of nodes. ReadResourceFile loads the whole file, then walks entries that each start
 * on a 4-byte boundary: two 32-bit sizes, a type and a name given as a number or a string, a
 * language word, then the data. ReadVersionNode reads one node's length, value length, kind, key
 * and value, then recurses into its children until its length runs out. Every read is
 * bounds-checked through Need, so truncated input throws std::runtime_error. All numbers are
 * little-endian.
 */
#include "ResourceFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Rounds up to the next multiple of 4. For example, 9 becomes 12 and 12 stays 12. Entry headers,
// entry data and version nodes all start on such boundaries.
std::size_t Align4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// end is one past the last byte the caller needs. Throwing here keeps every later index inside the
// span.
void Need(std::span<const std::uint8_t> bytes, std::size_t end) {
    if (end > bytes.size()) {
        throw std::runtime_error("resource data cut short");
    }
}

// A zero-terminated UTF-16 string starting at offset; offset moves past it.
std::u16string String(std::span<const std::uint8_t> bytes, std::size_t& offset) {
    std::u16string text;
    for (;;) {
        const char16_t c = Word(bytes, offset);
        // The terminator is stepped over too, so offset ends on the first byte after the string. A
        // string with no terminator ends in Need's exception.
        offset += 2;
        if (c == 0) {
            return text;
        }
        text.push_back(c);
    }
}

// A resource's type or name: 0xFFFF and a number, or a string.
void IdOrName(std::span<const std::uint8_t> bytes, std::size_t& offset, std::uint16_t& id,
              std::u16string& name) {
    // A first word of 0xFFFF means a number follows. Anything else is the first character of a
    // string. Only the matching output is written, so the other one keeps its default.
    if (Word(bytes, offset) == 0xFFFF) {
        id = Word(bytes, offset + 2);
        offset += 4;
    } else {
        name = String(bytes, offset);
    }
}

} // namespace

std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t offset) {
    Need(bytes, offset + 2);
    // The low byte comes first. For example, bytes 10 00 give 16.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t DoubleWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The low word comes first. For example, bytes BD 04 EF FE give 0xFEEF04BD.
    return Word(bytes, offset) | static_cast<std::uint32_t>(Word(bytes, offset + 2)) << 16;
}

std::vector<Resource> ReadResourceFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const std::span<const std::uint8_t> bytes(file);

    std::vector<Resource> resources;
    for (std::size_t entry = 0; entry < bytes.size();) {
        // HeaderSize counts from the entry's start, so the data begins at entry + headerSize
        // whatever the name lengths were.
        const std::uint32_t dataSize = DoubleWord(bytes, entry);
        const std::uint32_t headerSize = DoubleWord(bytes, entry + 4);
        Resource resource;
        std::size_t offset = entry + 8;
        IdOrName(bytes, offset, resource.typeId, resource.typeName);
        IdOrName(bytes, offset, resource.nameId, resource.name);
        offset = Align4(offset);
        // After the aligned names come DataVersion (4 bytes) and MemoryFlags (2 bytes), so the
        // language word sits 6 bytes further on.
        resource.language = Word(bytes, offset + 6); // after DataVersion and MemoryFlags
        const std::size_t data = entry + headerSize;
        Need(bytes, data + dataSize);
        resource.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(data),
                             bytes.begin() + static_cast<std::ptrdiff_t>(data + dataSize));
        // The file opens with an empty entry that only marks the format.
        if (!(resource.typeId == 0 && resource.typeName.empty() && dataSize == 0)) {
            resources.push_back(std::move(resource));
        }
        // The next entry starts at the aligned end of this one's data. For example, 5 data bytes
        // at offset 32 put the next entry at 40.
        entry = Align4(data + dataSize);
    }
    return resources;
}

VersionNode ReadVersionNode(std::span<const std::uint8_t> bytes) {
    const std::size_t length = Word(bytes, 0);
    const std::size_t valueLength = Word(bytes, 2);
    Need(bytes, length);
    // Trimming to the node's own length keeps its children from reading into the bytes of its
    // siblings.
    bytes = bytes.first(length);

    VersionNode node;
    // Kind 1 marks text. Any other value is treated as binary.
    node.isText = Word(bytes, 4) == 1;
    std::size_t offset = 6;
    node.key = String(bytes, offset);
    offset = Align4(offset);
    // A text value counts its length in UTF-16 units, a binary one in bytes.
    const std::size_t valueBytes = node.isText ? valueLength * 2 : valueLength;
    Need(bytes, offset + valueBytes);
    node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      bytes.begin() + static_cast<std::ptrdiff_t>(offset + valueBytes));
    if (node.isText) {
        // Whole zero UTF-16 units are dropped from the end. For example, bytes 31 00 00 00 become
        // 31 00.
        while (node.value.size() >= 2 && node.value[node.value.size() - 1] == 0 &&
               node.value[node.value.size() - 2] == 0) {
            node.value.resize(node.value.size() - 2);
        }
    }
    // A child needs at least 6 bytes for its header. A child length of 0 would never advance the
    // offset, so it throws instead.
    for (offset = Align4(offset + valueBytes); offset + 6 <= length;) {
        const std::size_t childLength = Word(bytes, offset);
        if (childLength == 0) {
            throw std::runtime_error("version node of length 0");
        }
        node.children.push_back(ReadVersionNode(bytes.subspan(offset)));
        offset = Align4(offset + childLength);
    }
    return node;
}

std::u16string VersionNode::Text() const {
    std::u16string text;
    // Pairs bytes low byte first. An odd trailing byte is ignored.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        text.push_back(static_cast<char16_t>(value[i] | value[i + 1] << 8));
    }
    return text;
}

const VersionNode* VersionNode::Child(std::u16string_view childKey) const {
    // Returns the first child with the key, or nullptr if there is none. The pointer stays valid
    // only while children is unchanged.
    for (const VersionNode& child : children) {
        if (child.key == childKey) {
            return &child;
        }
    }
    return nullptr;
}
