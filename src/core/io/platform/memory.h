#pragma once
// Memory advice that differs between systems.
#include <cstddef>

namespace kvt::platform {

// A large buffer (aligned to 2 MiB) about to be filled whole: huge pages,
// where the system gives them on request, make its first touch cheap.
void AdviseLargeBuffer(void* p, std::size_t bytes);

// Memory about to be filled whole, a table's next block: its pages are made
// present in one call rather than one fault at a time as they are first
// written. Advice only; nothing changes where the system has no such call.
void PrepareForFilling(void* p, std::size_t bytes);

// The heap's free top made `bytes` deep, its pages present, for the small
// blocks a stage is about to take: they are then carved from memory that is
// there, not faulted in a page at a time. It pays in a process set up by
// KeepFreedMemoryForReuse, whose heap keeps its free top; elsewhere the
// room may go straight back. Where the heap cannot be asked, nothing
// changes.
void PrepareHeapTop(std::size_t bytes);

// For a process that runs updates: they build large tables stage after
// stage, and memory a stage hands back serves the next one (and the next
// run) instead of going back to the system to be faulted in and cleared anew.
void KeepFreedMemoryForReuse();

}  // namespace kvt::platform
