#pragma once
// Small helpers for a file's bytes, a file's permission bits and the names in a folder.
#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>

// The whole file, byte for byte; empty when it cannot be read.
std::string ReadBytes(const std::string& path);

// Replaces the file's bytes with these.
void WriteBytes(const std::string& path, const std::string& bytes);

// A file's permission bits.
mode_t ModeOf(const std::string& path);

// The names in a folder.
std::set<std::string> NamesIn(const std::filesystem::path& folder);
