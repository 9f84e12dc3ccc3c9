#pragma once
// For the kill tests: the process stops where it is, its files as they are,
// until the test kills it.
namespace kvt::platform {

[[noreturn]] void WaitToBeKilled();

}  // namespace kvt::platform
