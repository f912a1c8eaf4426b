/*
 * Fixed 32-bit codes for how a modal dialog ended, zero meaning no result.
 */
#pragma once

#include <cstdint>

using TModalResult = std::int32_t;

constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 0x8032;
constexpr TModalResult mrCancel = 0x8033;
constexpr TModalResult mrYes = 0x8035;
constexpr TModalResult mrNo = 0x8036;
