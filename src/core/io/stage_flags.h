#pragma once

namespace kvt {

// True while a stage or group of a run is in progress; a confirmed cancel
// clears them through their cancel actions.
struct StageFlags {
  bool AirportInProgress = false;
  bool AirspaceInProgress = false;
  bool MsaInProgress = false;
  bool AirwayGroupInProgress = false;
  bool VorNdbGroupInProgress = false;
  bool SidStarGroupInProgress = false;

  bool Any() const {
    return AirportInProgress || AirspaceInProgress || MsaInProgress || AirwayGroupInProgress || VorNdbGroupInProgress ||
           SidStarGroupInProgress;
  }
  void ClearAll() { *this = StageFlags{}; }
};

}  // namespace kvt
