#include "shared/text.h"

#include "shared/values.h"

namespace shared {

std::string whole(double v) { return std::to_string(to_int(v)); }

std::string pad_left(std::string text, std::size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    return text;
}

}  // namespace shared
