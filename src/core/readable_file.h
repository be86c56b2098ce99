#pragma once
// Whether a path names a file that can be read as an information file.
#include <string>

// Why the file at a path cannot be read, or empty when it can: the system's reason
// ("No such file or directory", "Is a directory", ...), or "Not a regular file" for a
// pipe, a socket or a device, which would block a reader or never end.
std::string WhyNotReadableFile(const std::string& path);

// Whether nothing at all stands at a path in a folder that exists: the name of a file
// yet to be made, as an open dialog that offers to create the file gives.
bool IsFreeFileName(const std::string& path);
