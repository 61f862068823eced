#pragma once
// What the icon theme's folders hold, told by the icon caches the desktop keeps in them (icon-theme.cache). A theme
// look-up of a name that no theme holds walks every theme the current one inherits (hicolor's large index
// included); asked first, these caches tell such a name apart without that walk.

#include <QString>

// True only when every folder of the current theme's look-up (the theme, the themes it inherits, the fallback
// theme and hicolor, in every search path) holds a current icon cache that lacks the name and each shorter form of
// it cut at a dash (a picture the look-up reads: a PNG file, or an SVG file where Qt has an SVG icon engine), and no
// fallback folder holds a picture file of those names. False whenever that cannot be told:
// a theme folder without a cache, a cache older than the folders it lists, a damaged cache.
bool F_Is_Surely_Missing_From_Theme(const QString& xcName);
