#pragma once
// Screen readers see a TvnRow_View as a table of its column headers and the cells of the rows in sight. Installed
// once, by the first view made; later calls do nothing.
void P_Install_Row_View_Accessible();
