#pragma once
// The lines a whole DAFIF update writes to its run log after the dated
// first one, in the order of its stages.
#include <string>
#include <vector>

namespace kvt::test {

inline const std::vector<std::string> kDafifRunLogLines{"CreateAirspaceFile successfull",
                                                        "MakeMSAFile successfull",
                                                        "ReadNavaid successfull",
                                                        "ReadDafifInterFile successfull",
                                                        "ReadDafifAwyFileWithOneWays successfull",
                                                        "SeparateIntersectionFromFixes successfull",
                                                        "AssignAirways2Intersections successfull",
                                                        "MakeDijkstraFile successfull",
                                                        "MakeFixFile successfull",
                                                        "GetDrawAirways successfull",
                                                        "ReadNavaid successfull",
                                                        "WriteVorNdbFiles successfull",
                                                        "ReadDafifInterFile successfull",
                                                        "ReadSidStarFile successfull",
                                                        "RearrangeStars successfull",
                                                        "RearrangeSids successfull",
                                                        "WriteSidStarFiles successfull"};

}  // namespace kvt::test
