#pragma once
// Where the two data files live: the folder "data" below the working
// directory unless the program was told otherwise at start.

#include <string>
#include <string_view>

namespace datafolder {

// The folder, as set; "data" by default.
const std::string& Folder();
void SetFolder(std::string folder);

// The path of a file in the folder.
std::string PathOf(std::string_view fileName);

}  // namespace datafolder
