#pragma once
// Colours as the forms give them: Windows colour values with blue in the high byte (0x00BBGGRR), and the named
// colours of the class library. The system colours (clBtnFace, clWindow, ...) are the high-byte 0xFF values of
// the class library with the colour index in the low byte; they give the standard desktop colours of the original
// platform, so every skin looks the same on every desktop.

#include <QColor>
#include <QtGlobal>

using TColor = quint32;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clInactiveCaption = 0xFF000003;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clGrayText = 0xFF000011;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clHighlightText = 0xFF00000E;

// "No colour of its own": the control keeps the colour it would have anyway.
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clNone = 0x1FFFFFFF;

// The colour of a 0x00BBGGRR value or of a named system colour; an invalid QColor for clDefault, clNone and
// unknown system colours.
QColor F_Color_From_BGR(TColor xcColor);
// Its "#rrggbb" name, as style sheets write it.
QString F_Color_Name(TColor xcColor);
