// The file tree's hand-over of dropped or added paths to the installed file inserter.

#include "controls/views/tree_view.h"

#include "controls/control_hooks.h"

void TvnTreeView::P_Insert_Files(const QStringList& xcsList, bool xcIs_Clear, bool xcIs_Message)
{
    F_Insert_Files_With_Report(TRecord_Insert_Files{._sList = xcsList,
                                                    ._Is_Just_Extension = fIs_Just_Extension,
                                                    ._Is_Clear = xcIs_Clear,
                                                    ._Is_Message = xcIs_Message,
                                                    ._View = this});
}
