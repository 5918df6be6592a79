// SPDX-License-Identifier: MIT
// The command line every sweep takes: --sample N (one pattern in N; 1 for all) and --threads N.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace sweep {

struct Options {
    std::uint32_t sample = 1;
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
};

inline Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const unsigned long value = std::strtoul(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--sample") == 0)
            options.sample = static_cast<std::uint32_t>(value);
        else if (std::strcmp(argv[i], "--threads") == 0)
            options.threads = std::max(1U, static_cast<unsigned>(value));
    }
    return options;
}

} // namespace sweep
