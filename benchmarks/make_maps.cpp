// SPDX-License-Identifier: MIT
// Writes a folder of made-up maps, the same the benchmarks use, for trying
// the program on a large folder by hand: make_maps FOLDER [COUNT [enabled|disabled|mixed|small]]
// ("small": the reads benchmarks' maps of about 1 KB, mixed).

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "map_generator.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s FOLDER [COUNT [enabled|disabled|mixed|small]]\n", argv[0]);
        return 2;
    }
    try {
        const std::size_t count = argc > 2 ? std::stoul(argv[2]) : 10'000;
        bench::GeneratedStatus status = bench::GeneratedStatus::Mixed;
        if (argc > 3 && std::strcmp(argv[3], "enabled") == 0) {
            status = bench::GeneratedStatus::Enabled;
        } else if (argc > 3 && std::strcmp(argv[3], "disabled") == 0) {
            status = bench::GeneratedStatus::Disabled;
        } else if (argc > 3 && std::strcmp(argv[3], "mixed") != 0 && std::strcmp(argv[3], "small") != 0) {
            std::fprintf(stderr, "unknown status %s\n", argv[3]);
            return 2;
        }
        std::filesystem::create_directories(argv[1]);
        if (argc > 3 && std::strcmp(argv[3], "small") == 0) {
            bench::GenerateSmallMapFolder(argv[1], count);
            return 0;
        }
        bench::GenerateMapFolder(argv[1], count, status);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
