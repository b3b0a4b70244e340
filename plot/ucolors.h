#pragma once

// The kit's colour type and the named colours that drawers, panels and tests share.

#include <cstdint>

// 0x00BBGGRR: red in the low byte; the top byte carries nothing.
using TColor = uint32_t;

// The sixteen colours of the classic desktop palette, by their usual names. Green is the
// pure green (the palette's "lime"); the darker one is DarkGreen.
inline constexpr TColor Black = 0x000000;
inline constexpr TColor Maroon = 0x000080;
inline constexpr TColor DarkGreen = 0x008000;
inline constexpr TColor Olive = 0x008080;
inline constexpr TColor Navy = 0x800000;
inline constexpr TColor Purple = 0x800080;
inline constexpr TColor Teal = 0x808000;
inline constexpr TColor Grey = 0x808080;
inline constexpr TColor Silver = 0xC0C0C0;
inline constexpr TColor Red = 0x0000FF;
inline constexpr TColor Green = 0x00FF00;
inline constexpr TColor Yellow = 0x00FFFF;
inline constexpr TColor Blue = 0xFF0000;
inline constexpr TColor Magenta = 0xFF00FF;
inline constexpr TColor Cyan = 0xFFFF00;
inline constexpr TColor White = 0xFFFFFF;
