#include "maps/maps.h"

namespace maps {

}  // namespace maps
