#include "scenery/field_image.h"

#include "io/text.h"

namespace kvt::scenery {

std::string FieldImage(const OptText& text, std::size_t width) {
  if (!text) return std::string(width, '\0');
  return PadRight(*text, width);
}

std::string FieldKey(const OptText& text, std::size_t width) { return UpperCase(Trim(FieldImage(text, width))); }

}  // namespace kvt::scenery
