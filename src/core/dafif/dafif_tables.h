#pragma once
// Tables of the DAFIF update.
namespace kvt::dafif {

struct DafifTables {};

}  // namespace kvt::dafif
