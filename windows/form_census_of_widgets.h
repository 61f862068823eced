#pragma once
// Installs the census of forms that the core counts: every top-level widget of the application.

void P_Install_Widget_Form_Census();
