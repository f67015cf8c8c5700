// What the fuzz targets share: a failed property ends the run the way a crash does, so that
// libFuzzer keeps the input (and the replay driver fails), with a line saying what failed.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                                    \
    do {                                                                                                                         \
        if (!(condition)) {                                                                                                      \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                                   \
            std::abort();                                                                                                        \
        }                                                                                                                        \
    } while (false)
