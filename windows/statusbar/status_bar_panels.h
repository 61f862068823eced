#pragma once
// TvnStatusBar_Panels: the ordered panels of a status bar (owned). Every change (add, delete, a panel's change)
// relays out the bar, once per outermost update bracket.

#include <QString>
#include <memory>
#include <vector>

class TvnCustom_StatusBar;
class TvnStatusBar_Panel;

class TvnStatusBar_Panels
{
public:
    explicit TvnStatusBar_Panels(TvnCustom_StatusBar* xcStatusBarControl);
    ~TvnStatusBar_Panels();
    TvnStatusBar_Panels(const TvnStatusBar_Panels&) = delete;
    TvnStatusBar_Panels& operator=(const TvnStatusBar_Panels&) = delete;

    TvnCustom_StatusBar* StatusBarControl() const { return fStatusBarControl; }

    int Count() const { return static_cast<int>(fItems.size()); }
    // A new panel (of the bar's panel class) at the end.
    TvnStatusBar_Panel* Add();
    // A new panel at the index, clamped to 0..Count.
    TvnStatusBar_Panel* Insert(int xcIndex);
    // The panel at the index; nullptr for an index outside the collection.
    TvnStatusBar_Panel* Items(int xcIndex) const;
    // The panel at the index copies the value (an index outside the collection changes nothing).
    void setItems(int xcIndex, const TvnStatusBar_Panel& xcValue);
    // Frees the panel at the index (an index outside the collection changes nothing).
    void Delete(int xcIndex);
    void Clear();
    // Copies the other collection's panels.
    void Assign(const TvnStatusBar_Panels& xcSource);
    int IndexOf(const TvnStatusBar_Panel* xcPanel) const;
    // Moves the panel at the index to the new index (both clamped).
    void Move(int xcFrom_Index, int xcTo_Index);

    void BeginUpdate();
    // Closing the outermost bracket runs one change notification.
    void EndUpdate();
    bool IsUpdating() const { return fUpdate_Count > 0; }
    // The change notification: the bar's UpdateLayout (held back while updating).
    void Changed();

    // The next panel id.
    int F_Next_ID() { return fNext_ID++; }

private:
    TvnCustom_StatusBar* fStatusBarControl;
    std::vector<std::unique_ptr<TvnStatusBar_Panel>> fItems;
    int fUpdate_Count = 0;
    bool fIs_Changed_While_Updating = false;
    int fNext_ID = 0;
};
