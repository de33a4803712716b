#pragma once
// Reads a compiled Windows resource file (.res) and the tree of a version
// record, enough to check what the executable will carry.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

struct Resource {
    std::uint16_t typeId = 0; // 0 when the type is named
    std::u16string typeName;
    std::uint16_t nameId = 0; // 0 when the resource is named
    std::u16string name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

// Every resource in the file, the empty leading entry left out. Throws
// std::runtime_error when the file is cut short.
std::vector<Resource> ReadResourceFile(const std::filesystem::path& path);

// One node of a version record: VS_VERSIONINFO, StringFileInfo, a string
// table, a string, VarFileInfo, Var.
struct VersionNode {
    std::u16string key;
    bool isText = false;
    std::vector<std::uint8_t> value; // a text value without its terminating zeros
    std::vector<VersionNode> children;

    std::u16string Text() const;
    const VersionNode* Child(std::u16string_view childKey) const;
};

VersionNode ReadVersionNode(std::span<const std::uint8_t> bytes);

std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t DoubleWord(std::span<const std::uint8_t> bytes, std::size_t offset);
