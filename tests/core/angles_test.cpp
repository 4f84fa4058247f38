#include "astronomy/angles.h"

#include <gtest/gtest.h>

namespace velmorix::astronomy {
namespace {

TEST(Angles, Placeholder) { EXPECT_EQ(Norm360(0.0), 360.0); }

}  // namespace
}  // namespace velmorix::astronomy
