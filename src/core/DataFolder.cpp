#include "core/DataFolder.h"

namespace datafolder {
namespace {
std::string& Current() {
    static std::string folder = "data";
    return folder;
}
}  // namespace

const std::string& Folder() { return Current(); }

void SetFolder(std::string folder) { Current() = std::move(folder); }

std::string PathOf(std::string_view fileName) {
    std::string path = Current();
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(fileName);
    return path;
}

}  // namespace datafolder
