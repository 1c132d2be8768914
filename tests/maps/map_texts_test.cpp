#include "maps/maps.h"

#include <gtest/gtest.h>
