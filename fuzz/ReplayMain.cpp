// Runs a fuzz target over the files of the folders given (its seed corpus
// and the inputs that once failed), so every build checks them without a
// fuzzer. Prints one line per folder and fails when there was nothing to run.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char* argv[]) {
    namespace fs = std::filesystem;
    int total = 0;
    for (int i = 1; i < argc; ++i) {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(argv[i])) {
            if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
        std::printf("%s: %d inputs replayed\n", argv[i], count);
        total += count;
    }
    return total > 0 ? 0 : 1;
}
