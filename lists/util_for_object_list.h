#pragma once
// TvnUtil_For_ObjectList: the companion of one object list that registers the list's standard keys with the
// program-wide key bindings (gvnKey_Event): F5 refreshes, Insert adds, F2 edits, each through the panel view's
// action, and only while the companion's tab sheet (as it was when the keys were registered) is the active page.
// The bindings outlive the companion; once it is gone they do nothing. It also registers the list's import and
// export entries with the program's import/export menu (gvnImport_n_Export).

#include <QPointer>
#include <QWidget>
#include <memory>

class IObjectList_Panel_View;

class TvnUtil_For_ObjectList
{
public:
    TvnUtil_For_ObjectList() = default;
    TvnUtil_For_ObjectList(const TvnUtil_For_ObjectList&) = delete;
    TvnUtil_For_ObjectList& operator=(const TvnUtil_For_ObjectList&) = delete;

    // Does nothing.
    void P_Prepare() {}

    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    QWidget* aParent() const { return fParent; }
    void P_Set_Parent(QWidget* xcParent) { fParent = xcParent; }
    // The object list's panel view; not owned, and nullptr once its form has freed it.
    IObjectList_Panel_View* avnPV() const { return fvnPV_Widget ? fvnPV : nullptr; }
    void P_Set_vnPV(IObjectList_Panel_View* xcPanel_View);
    QWidget* aTabSheet() const { return fTabSheet; }
    void P_Set_TabSheet(QWidget* xcTabSheet) { fTabSheet = xcTabSheet; }
    bool aIs_Use_Key_Event() const { return fIs_Use_Key_Event; }
    // True registers the three standard keys with gvnKey_Event (nothing when it has not been made).
    void P_Set_Is_Use_Key_Event(bool xcValue);
    bool aIs_Use_Import_n_Export() const { return fIs_Use_Import_n_Export; }
    // True adds two entries to gvnImport_n_Export (nothing when it has not been made), each prepared: an import
    // entry tied to the tab sheet, then an export entry that runs P_on_Export; both choose a folder, propose XML
    // files, and carry the panel view's data name as caption and default name, and aImageIndex_For_This.
    void P_Set_Is_Use_Import_n_Export(bool xcValue);
    int aImageIndex_For_This() const { return fImageIndex_For_This; }
    void P_Set_ImageIndex_For_This(int xcImageIndex) { fImageIndex_For_This = xcImageIndex; }

    // Each runs the panel view's action, when there is one.
    void P_on_Key_Refresh();
    void P_on_Key_Add();
    void P_on_Key_Edit();
    // Runs the panel view's refresh.
    void P_on_Export(const QString& xcPath);

private:
    QPointer<QWidget> fForm;
    QPointer<QWidget> fParent;
    IObjectList_Panel_View* fvnPV = nullptr;
    QPointer<QWidget> fvnPV_Widget;
    QPointer<QWidget> fTabSheet;
    bool fIs_Use_Key_Event = false;
    bool fIs_Use_Import_n_Export = false;
    int fImageIndex_For_This = -1;
    // The registered bindings reach the companion only while this lives.
    std::shared_ptr<TvnUtil_For_ObjectList*> fSelf = std::make_shared<TvnUtil_For_ObjectList*>(this);
};
