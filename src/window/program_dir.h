#pragma once
// Where the program lies, and the uploader profile beside it.
#include <string>

// The directory of the running program's file, with its trailing separator.
std::string ProgramDir();

// The uploader profile's path: the program directory followed by "uploader.ini".
std::string UploaderProfilePath();

// Whether a file (not a folder) exists at a path.
bool FileExists(const std::string& path);
