// A .gz file through the inflater the X-Plane update reads with, kept to a
// small output: a failure leaves nothing, a success a bounded text.
#include <span>
#include <vector>

#include "fuzz_target.h"
#include "xplane/xp_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> out;
  const std::string error = kvt::xplane::Gunzip(std::span<const std::uint8_t>(data, size), out, 1 << 20);
  if (!error.empty() && !out.empty()) __builtin_trap();
  if (out.size() > (1u << 20)) __builtin_trap();
  return 0;
}
