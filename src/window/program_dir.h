#pragma once
// Where the program lies, as the window's services name it, and where its uploader
// profile lives (see core/profile_location.h).
#include <string>

#include "core/profile_location.h"

// The directory of the running program's file, with its trailing separator.
std::string ProgramDir();

// Everything in the window that reads or writes the profile, or asks whether one
// exists, asks here.
ProfileLocation UploaderProfileLocation();
