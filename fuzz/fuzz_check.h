#pragma once

// The fuzz targets' own assertion: it holds in every build type (NDEBUG or not) and ends the run
// with an abort, which libFuzzer reports as a crash and keeps the input for.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
