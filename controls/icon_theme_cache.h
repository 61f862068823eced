#pragma once
// What the icon theme's folders hold, told by the icon caches the desktop keeps in them (icon-theme.cache). A theme
// look-up of a name that no theme holds walks every theme the current one inherits (hicolor's large index
// included); asked first, these caches tell such a name apart without that walk.

#include <QIcon>
#include <QString>

// Notes that the program named the icon theme (QIcon::setThemeName): Qt's own loader then looks names up in the
// theme's folders (a desktop's theme may come with the desktop's own loader, which the caches do not tell of).
// Until then no name is told missing.
void P_Note_Icon_Theme_Named();

// True only when the program named the theme and every folder of the current theme's look-up (the theme, the
// themes it inherits, the fallback theme and hicolor, in every search path) holds a current icon cache that lacks the
// name and each shorter form of it cut at a dash (a picture the look-up reads: a PNG file, or an SVG file where Qt
// has an SVG icon engine), and no fallback folder holds a picture file of those names. False whenever that cannot
// be told: a theme folder without a cache, a cache older than the folders it lists, a damaged cache.
bool F_Is_Surely_Missing_From_Theme(const QString& xcName);

// The theme's icon of the name, as QIcon::fromTheme gives it; a null icon, without the look-up, for a name the
// caches surely lack.
QIcon F_Icon_From_Theme(const QString& xcName);
