#pragma once
// The value types most streams of the game carry. The rx templates of these types are compiled
// once, in engine/rx/CommonTypes*.cpp; every other file only calls them (each header declares its
// templates of these types extern, right after defining them).
#include <cstdint>
#include <string>

#include "engine/rx/Unit.h"

// THAW_RX_COMMON_TYPES(M) expands M(type) once per common type.
#define THAW_RX_COMMON_TYPES(M)                                                                              \
    M(bool)                                                                                                  \
    M(int)                                                                                                   \
    M(float)                                                                                                 \
    M(uint32_t)                                                                                              \
    M(int64_t)                                                                                               \
    M(std::string)                                                                                           \
    M(::eng::rx::Unit)
