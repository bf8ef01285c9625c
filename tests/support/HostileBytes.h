#pragma once
// What the tests of hostile files share: bytes of every kind, and what a
// reading costs, counted in bytes whatever the machine's speed.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

// Bytes of every value, NUL and white space among them, the same each run.
inline std::string Junk(std::size_t size, std::uint32_t seed) {
    std::string junk(size, '\0');
    std::minstd_rand random(seed);
    for (char& c : junk) c = static_cast<char>(random() & 0xff);
    return junk;
}

// Bytes this process has read through read() and its kind so far.
inline std::int64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::string value;
    while (io >> key >> value) {
        std::int64_t count = 0;
        if (key == "rchar:" && std::from_chars(value.data(), value.data() + value.size(), count).ec == std::errc()) {
            return count;
        }
    }
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}
