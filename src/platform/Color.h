#pragma once

#include <cstdint>

// A 24-bit colour. The game names its colours the way the old form library
// did (clSilver, clBtnFace...), so the same names are kept here.
struct TColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(TColor, TColor) = default;
};

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return TColor{r, g, b}; }

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clMaroon = RGB(128, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clOlive = RGB(128, 128, 0);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clYellow = RGB(255, 255, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clNavy = RGB(0, 0, 128);
inline constexpr TColor clTeal = RGB(0, 128, 128);

// System colours, fixed to the classic desktop scheme the game was drawn for,
// so that the panel and the board look the same under every desktop theme.
inline constexpr TColor clBtnFace = clSilver;
inline constexpr TColor clBtnHighlight = clWhite;
inline constexpr TColor clBtnShadow = clGray;
inline constexpr TColor clWindowText = clBlack;
