#pragma once
// TvnHosts_File_Behind_Notice: the main status bar's note that the hosts file is behind the list. It stands on a
// panel of its own at the bar's right end (built on the main bar when first needed), so that neither the hint's
// clearing nor a borrowed bar type takes it away, from a failed rewrite of the entries until one succeeds.

#include "windows/statusbar/status_bar_panel.h"

#include <QPointer>

class TvnHosts_File_Behind_Notice
{
public:
    // Shows the note while the file is behind and hides it once it is not.
    void P_Set_Is_Behind(bool xcIs_Behind);
    bool aIs_Behind() const { return fIs_Behind; }
    // The note's panel on the main bar; nullptr before it was first needed or without a main bar.
    TvnStatusBar_Panel* avnPanel() const { return fvnPanel; }

private:
    bool fIs_Behind = false;
    QPointer<TvnStatusBar_Panel> fvnPanel;
};
