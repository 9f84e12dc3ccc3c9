#pragma once
// Reads any of the databases into decoded records.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "readback/database_kind.h"
#include "readback/decoded_record.h"

namespace kvt::readback {

// Decodes a file image; `graph` serves the airway drawing databases. Keys
// that repeat get "#2", "#3" ... in file order. Throws DecodeError.
DecodedFile DecodeDatabase(DatabaseKind kind, const std::string& database, std::span<const std::uint8_t> bytes,
                           const DecodedFile* graph = nullptr);

// Reads the file named by `path`. An airway drawing database is read with the
// route graph beside it (dijinter.kvt, or its backup for a backup), when there
// is one. Throws DecodeError for a file that is not recognised, cannot be read
// or is not what its name says.
DecodedFile ReadDatabase(const std::string& path);

// Reads the file as ReadDatabase does, but hands its records to `take` in
// file order, a few at a time, instead of keeping them; their keys are as
// the file gives them, repeats not yet numbered. Gives the canonical name.
// Throws DecodeError as ReadDatabase does, possibly after records were handed over.
std::string StreamDatabase(const std::string& path, const std::function<void(std::vector<Record>&)>& take);

// For an airway drawing database: the nodes of the route graph beside it
// (their kind, key, number and position), as StreamDatabase reads them;
// nothing for another file or where there is no graph. Throws DecodeError.
std::optional<DecodedFile> RouteNodesFor(const std::string& path);
// StreamDatabase with those nodes read once for both drawings.
std::string StreamDatabase(const std::string& path, const std::function<void(std::vector<Record>&)>& take,
                           const DecodedFile* route_nodes);

}  // namespace kvt::readback
