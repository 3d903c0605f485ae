#pragma once
#include "engine/core/InlineFunction.h"

namespace engine {

// A tween's completion or a sequence's callback: lambdas capturing a few references are
// stored without allocating.
using TweenCallback = InlineFunction<void(), 48>;

} // namespace engine
