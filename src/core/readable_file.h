#pragma once
// Whether a path names a file that can be read as an information file.
#include <string>

// Why the file at a path cannot be read, or empty when it can: the system's reason
// ("No such file or directory", "Is a directory", ...), or "Not a regular file" for a
// pipe, a socket or a device, which would block a reader or never end.
std::string WhyNotReadableFile(const std::string& path);
