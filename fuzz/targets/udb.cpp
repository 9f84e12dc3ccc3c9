// A user waypoint file through the reader that loading and merging share.
// What was read must come back unchanged from the image a merge writes.
#include <span>
#include <vector>

#include "fuzz_target.h"
#include "userwp/user_waypoint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt::userwp;
  auto records = ReadUserWaypointFile(std::span<const std::uint8_t>(data, size));
  if (!records) return 0;
  // The image a merge writes: the magic, then the records as kept.
  std::vector<std::uint8_t> image(kUserWpMagic.begin(), kUserWpMagic.end());
  image.insert(image.end(), records->bytes.begin(), records->bytes.end());
  auto again = ReadUserWaypointFile(image);
  if (!again || again->size() != records->size()) __builtin_trap();
  for (std::size_t i = 0; i < records->size(); ++i) {
    const UserWaypoint& a = (*records)[i];
    const UserWaypoint& b = (*again)[i];
    if (a.Identifier != b.Identifier || a.Text != b.Text || a.Data != b.Data) __builtin_trap();
  }
  return 0;
}
