// The read-back spells the name of a format's database, in another letter
// case: the layering check must refuse it. This comment's "vor.kvt" and the
// text below, which only mentions it, do not count.
#include "dafif/kvt/dafif_database_names.h"

const char* kMention = "such as vor.kvt";
const char* kNamed = kVorDatabase;
const char* kSpelt = "VOR.kvt";
