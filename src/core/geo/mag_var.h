#pragma once
// Magnetic variation grid magvar.swf: an 8-byte header, then signed 16-bit
// values, 360 columns of longitude, each 181 latitudes from -90 to 90.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kvt {
class PathLayer;
}

namespace kvt::geo {

class MagVarGrid {
 public:
  // Reads the file once; a missing or short file gives 0 where it has no
  // value. False when the file is there but cannot be read.
  bool Load(const PathLayer& paths, std::string_view file_text);
  void LoadBytes(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }
  // lat, lon: whole degrees (callers pass the floor of a position).
  double GetMagVar(int lat, int lon) const;

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace kvt::geo
