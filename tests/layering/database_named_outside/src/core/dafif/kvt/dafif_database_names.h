#pragma once
// The format names its database; "vor.kvt" here is no fault.
inline constexpr const char* kVorDatabase = "vor.kvt";
