// A format that words its own messages through the window port: the
// layering check must refuse it.
#include "io/ui.h"
