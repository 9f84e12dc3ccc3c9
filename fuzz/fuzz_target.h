#pragma once
// The entry point every fuzz target defines. libFuzzer calls it with each
// input it makes; the replay main calls it with each file of a corpus.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
