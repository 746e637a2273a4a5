#pragma once

#define LUM_JOIN(a, b) LUM_JOIN_NOW(a, b)
#define LUM_JOIN_NOW(a, b) a##b

/// Evaluates a registering call while the program is loaded, before `main`.
#define LUM_AT_LOAD(...)                                                                           \
    [[maybe_unused]] static const bool LUM_JOIN(IsRegistered, __COUNTER__) = __VA_ARGS__;
