#pragma once
// Finds a menu's entries the way a user sees them: by the action an entry is bound to.

#include "controls/menu_item.h"

#include <QList>

namespace vntest {

// The entry of the items (or of their sub-menus) bound to the action; nullptr for none.
inline TvnMenuItem* F_Menu_Entry(const QList<TvnMenuItem*>& xcItems, const QAction* xcAction)
{
    for (TvnMenuItem* item : xcItems) {
        if (item->aAction() == xcAction) {
            return item;
        }
        if (TvnMenuItem* found = F_Menu_Entry(item->F_Items(), xcAction)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace vntest
