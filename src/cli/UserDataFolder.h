#pragma once
// The user's own data folder, for a program started from the desktop menu:
// there the working directory is the home folder or "/", so the data files
// live in the XDG data home instead ($XDG_DATA_HOME/mirvane/data, by default
// ~/.local/share/mirvane/data). The desktop entry asks for it with the
// option below; started without it, the program keeps its data in "data"
// below the working directory, as it always has.

#include <string>
#include <string_view>

namespace userdata {

inline constexpr std::string_view kOption = "--user-data";

// The folder's path. Nothing is created.
std::string FolderPath();

// Makes the user's folder the data folder and creates it (with its parents)
// when missing, so that the window's options and custom units persist. The
// folders it creates are 0700; those already there are left as they are.
// False when it cannot be created; the folder is set all the same.
bool UseForWindow();

}  // namespace userdata
