#include <gtest/gtest.h>
#include "console/console.hpp"
#include "console/scripted_device.hpp"
