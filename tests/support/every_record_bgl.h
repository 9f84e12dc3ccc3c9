#pragma once
// A BGL file with one of every record and subrecord the reader decodes, two
// airports, ILSs and VORs with their subrecords and markers last: what the
// damaged-file tests and the fuzz seeds start from.
#include "support/bgl_builder.h"

namespace kvt::test {

BglFileDesc EveryRecordBgl();

}  // namespace kvt::test
