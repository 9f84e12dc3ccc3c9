#include "scenery/field_image.h"

#include <string_view>

#include "io/text.h"

namespace kvt::scenery {

std::string FieldImage(const OptText& text, std::size_t width) {
  if (!text) return std::string(width, '\0');
  return PadRight(*text, width);
}

// The image's padding is trimmed away again, so the key is made from the
// text cut to the width, without the padded image in between (a name field's
// image is too long for a string's own room, so it took a heap block).
std::string FieldKey(const OptText& text, std::size_t width) {
  if (!text) return std::string(width, '\0');
  return UpperCase(Trim(std::string_view(*text).substr(0, width)));
}

}  // namespace kvt::scenery
